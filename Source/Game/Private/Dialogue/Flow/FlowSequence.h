#pragma once

// FFlowSequence: what a flow node offers as one option or plays as one sequence.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

#include "FlowSequence.generated.h"

class AInteractiveDialogueData;

// How an option whose connection carries a condition is offered.
UENUM(BlueprintType)
enum class EDialogueOptionAvailability : uint8
{
	Visible = 0,
	VisibleNotInteractable = 1,
	NotVisible = 2
};

USTRUCT(BlueprintType)
struct FFlowSequence
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Flow")
	FText DialogueOptionName;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Flow")
	TSubclassOf<AInteractiveDialogueData> SequenceFile;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Flow")
	FName SequenceName;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Flow")
	bool bIsRecommended = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Flow")
	bool bIsAvailable = false;
};
