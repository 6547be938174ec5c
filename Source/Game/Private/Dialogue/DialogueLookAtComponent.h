#pragma once

// UDialogueLookAtComponent: the look-at of characters that take part in dialogues. It turns the head toward what a dialogue points it at.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtComponent.h"

#include "DialogueLookAtComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueLookAtComponent : public ULookAtComponent
{
	GENERATED_BODY()

public:
	UDialogueLookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A dialogue's look ends: at DefaultTarget when given, else back to the default look (zero
	// DefaultLocation), else one look at DefaultLocation.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void EndLookAtInDialogue(AActor* DefaultTarget, FVector DefaultLocation);

	// Held by an animation window in which the head keeps its current aim.
	bool bFreezeHeadRotation = false;
};
