#pragma once

// FInteractionCandidate: one interactive object the player could use now, as the player's search
// lists it and the prompt widget receives it.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "InteractionCandidate.generated.h"

class UInteractiveComponent;

USTRUCT(BlueprintType)
struct FInteractionCandidate
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TWeakObjectPtr<UInteractiveComponent> InteractiveComponent;

	// Close enough to be triggered.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bIsInActivationRange = false;

	// Close enough for the prompt to count it as detected.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bIsInDetectionRange = false;
};
