/*
 * Holds plain data without logic, open to Blueprints, and refers to its dialogue by class, not by
 * instance.
 */
#pragma once

// FDialogueTopic: one topic a topic dialogue offers.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

#include "DialogueTopic.generated.h"

class AInteractiveDialogueData;

USTRUCT(BlueprintType)
struct FDialogueTopic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FText DisplayedText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TSubclassOf<AInteractiveDialogueData> Dialogue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bIsRecommended = false;

	// Starts false, so a new topic counts as unavailable until something sets it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bIsAvailable = false;
};
