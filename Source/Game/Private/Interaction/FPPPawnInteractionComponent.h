#pragma once

// UFPPPawnInteractionComponent: the player's pawn interaction. It keeps the candidate the player
// would interact with, whether it is in reach, and what currently blocks interacting.

#include "CoreMinimal.h"
#include "Interaction/InteractiveTypeFilter.h"
#include "Interaction/PawnInteractionComponent.h"

#include "FPPPawnInteractionComponent.generated.h"

class AFPPCharacter;
class AMyPlayerController;
class UFPPHudWidget;
class UInteractiveComponent;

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

	// When not empty, only interactives of a category in it are for the player (an investigation
	// keeps the player to its clues).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TArray<EInteractiveTypeFilter> InteractiveFilters;

	// Seconds a press or hold takes, by EPredefinedHoldKeyInteractionTime (Fast, Long).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TArray<float> PredefinedKeyHoldInteractionTimes = {1.5f, 3.0f};

	// Seconds the look-at methods take.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float LookAtInteractionTime = 1.0f;

	// Added once.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void AddInteractiveFilter(EInteractiveTypeFilter Filter) { InteractiveFilters.AddUnique(Filter); }

	// Every occurrence goes.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void RemoveInteractiveFilter(EInteractiveTypeFilter Filter) { InteractiveFilters.Remove(Filter); }

	// Whether the filters let the player interact with Interactive.
	bool PassesInteractiveFilters(const UInteractiveComponent& Interactive) const;

	// Seconds the player takes to start Interactive: its own time when it overrides, the look-at
	// time for the look-at methods, the predefined hold time it picks for a press or hold; -1
	// without a component or for an automatic one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	float GetInteractionTime(const UInteractiveComponent* Interactive) const;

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
