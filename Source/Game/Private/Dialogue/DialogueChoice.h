#pragma once

// FDialogueChoice: one option of a dialogue and what choosing it plays.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

#include "DialogueChoice.generated.h"

class AInteractiveDialogueData;

USTRUCT(BlueprintType)
struct FDialogueChoice
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FName ChoiceSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueData> NextDialogue;
};
