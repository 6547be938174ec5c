#pragma once

// UFPPPawnInteractionComponent: the player's pawn interaction. It keeps the candidate the player
// would interact with, whether it is in reach, and what currently blocks interacting.

#include "CoreMinimal.h"
#include "Interaction/PawnInteractionComponent.h"

#include "FPPPawnInteractionComponent.generated.h"

class AFPPCharacter;
class AMyPlayerController;
class UFPPHudWidget;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFPPPawnInteractionComponent : public UPawnInteractionComponent
{
	GENERATED_BODY()

public:
	UFPPPawnInteractionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bInteractionCandidateInActivationRange = false;

	// Whatever holds interaction off; empty means the player may interact.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	TArray<TWeakObjectPtr<UObject>> InteractionBlockers;

	// The owner was possessed: remembers the player character, its HUD widget and its controller
	// (forgets them when the owner is not the player character).
	virtual void OnNewCharacterPossessed();

	// The owner was unpossessed: whatever it was about to interact with is let go of.
	void ForgetInteraction();

	AFPPCharacter* GetCachedCharacter() const { return CachedCharacter.Get(); }
	AMyPlayerController* GetCachedController() const { return CachedController.Get(); }
	UFPPHudWidget* GetCachedHUDWidget() const { return CachedHUDWidget.Get(); }

	// ---- The player's interaction inputs ----

	virtual void OnInteractionPressed() {}
	virtual void OnInteractionReleased() {}
	// The shoot key, for interactions that use it (aiming a held object, a minigame).
	virtual void OnShootPressed() {}
	virtual void OnShootReleased() {}
	// Starts the interaction with a grab-type candidate; otherwise the throwing abilities.
	virtual void OnGrabPressed() {}

private:
	TWeakObjectPtr<AFPPCharacter> CachedCharacter;
	TWeakObjectPtr<AMyPlayerController> CachedController;
	TWeakObjectPtr<UFPPHudWidget> CachedHUDWidget;

public:
	// While set the interaction prompt text is not shown (the cutscene frame sets it).
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bInteractionTextHidden = false;
};
