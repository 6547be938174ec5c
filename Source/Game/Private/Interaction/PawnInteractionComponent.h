#pragma once

// UPawnInteractionComponent: the interactions a pawn carries out with interactive objects. The
// health model only asks whether an interaction is going on (an interacting AI cannot faint unless
// the faint is forced).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PawnInteractionComponent.generated.h"

class UInteractiveComponent;

class ABaseCharacter;
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnStartPawnInteraction, ABaseCharacter*, Character);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UPawnInteractionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnInteractionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Set while the pawn is in the middle of an interaction.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bIsInteracting = false;

	// Raised and lowered by the player's weapon component while its actions hold interaction off.
	int32 InteractionBlockerCount = 0;

	// What the pawn would interact with now.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	TWeakObjectPtr<UInteractiveComponent> CurrentInteractionCandidate;

	// The pawn begins an interaction of its own (planting, using an object): with bDisableInput
	// its player's input is off until StopInteraction. Hiding and unequipping are not asked of
	// this holder yet.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void StartInteraction(bool bDisableInput, bool bHideMe, bool bUnequip, AActor* InteractingActor, UInteractiveComponent* InteractingComponent);

	// Ends the interaction StartInteraction began and gives the input back.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void StopInteraction();

	bool IsInputDisabledByInteraction() const { return bInputDisabledByInteraction; }

	// A pawn interaction started, with the character interacted with.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnStartPawnInteraction OnStartPawnInteraction;

private:
	bool bInputDisabledByInteraction = false;
};
