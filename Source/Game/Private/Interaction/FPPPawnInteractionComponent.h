#pragma once

// UFPPPawnInteractionComponent: the player's pawn interaction. Every frame it chooses the object
// the player is focused on (the one aimed at, else the one shown closest to the screen centre),
// fires automatic objects in range, turns presses, holds and looks into interactions, forwards the
// shoot and grab inputs to the throwing mechanic when no object wants them, and draws the prompts.
// It holds the interaction block count by which other systems suspend interactions.

#include "CoreMinimal.h"
#include "Interaction/InteractionCandidate.h"
#include "Interaction/InteractiveTypeFilter.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "FPPPawnInteractionComponent.generated.h"

class AController;
class AFPPCharacter;
class AMyPlayerController;
class UCameraComponent;
class UDetectiveModeComponent;
class UFlashlightComponent;
class UFPPHudWidget;
class UInteractionDetectionComponent;
class UInteractionText;
class UInteractiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInteractionCandidateChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnScanningStopped);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFPPPawnInteractionComponent : public UPawnInteractionComponent
{
	GENERATED_BODY()

public:
	UFPPPawnInteractionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Feeds the candidates.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<UInteractionDetectionComponent> InteractionDetectionComponent;

	// When not empty, only interactives of a category in it are for the player (an investigation
	// keeps the player to its clues).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TArray<EInteractiveTypeFilter> InteractiveFilters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TSubclassOf<UInteractionText> InteractionWidgetClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FVector2D InteractionCanvasAlignment = FVector2D(0.5, 1.0);

	// Seconds a press or hold takes, by EPredefinedHoldKeyInteractionTime (Fast, Long).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TArray<float> PredefinedKeyHoldInteractionTimes = {1.5f, 3.0f};

	// Seconds the look-at methods take.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float LookAtInteractionTime = 1.0f;

	// A hold-key press runs; the focus does not change meanwhile.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bKeyIsPressed = false;

	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bInteractionCandidateInActivationRange = false;

	// While set the prompts are not shown (the cutscene frame sets it).
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bInteractionTextHidden = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 MaxVisibleInteractions = 1;

	// A hold or look countdown runs.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bAttemptingInteraction = false;

	// Radius given to the detection component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float InteractionDetectionRange = 500.0f;

	// Length of the forward aim trace.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float ForwardInteractionDetectionDistance = 200.0f;

	// Components of these classes (or subclasses) are never candidates; unloaded entries are skipped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	TArray<TSoftClassPtr<UInteractiveComponent>> BlockedInteractionClasses;

	// ---- Native state ----

	// The prompt holds the countdown still.
	bool bHoldCountdownPaused = false;

	// The focus was set anew.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractionCandidateChanged OnInteractionCandidateChanged;

	// An attempt on the focus broke off: a scan in progress stops.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnScanningStopped OnScanningStopped;

	int32 InteractionBlockCount = 0;
	// Negative while no countdown runs.
	float RemainingHoldTime = -1.f;

	// ---- Filters ----

	// Added once.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void AddInteractiveFilter(EInteractiveTypeFilter Filter) { InteractiveFilters.AddUnique(Filter); }

	// Every occurrence goes.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void RemoveInteractiveFilter(EInteractiveTypeFilter Filter) { InteractiveFilters.Remove(Filter); }

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetInteractiveFilters(const TArray<EInteractiveTypeFilter>& Filters) { InteractiveFilters = Filters; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	TArray<EInteractiveTypeFilter> GetInteractiveFilters() const { return InteractiveFilters; }

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void ResetInteractiveFilters() { InteractiveFilters.Reset(); }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	bool IsAnyInteractiveFilterEnabled() const { return !InteractiveFilters.IsEmpty(); }

	// Whether the filters let the player interact with Interactive.
	bool PassesInteractiveFilters(const UInteractiveComponent& Interactive) const;

	// ---- Blocks ----

	// Blocks nest by counting; callers pair them.
	void AddInteractionBlock() { ++InteractionBlockCount; }
	void RemoveInteractionBlock() { InteractionBlockCount = FMath::Max(InteractionBlockCount - 1, 0); }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	bool AreInteractionsBlocked() const { return InteractionBlockCount != 0; }

	// ---- The search ----

	// The ordered candidates: the aimed-at object first, then the on-screen ones by their distance
	// from the screen centre.
	TArray<FInteractionCandidate> CollectInteractionCandidates();

	bool IsInActivationRange(const UInteractiveComponent* Interactive) const;
	bool IsBlockedInteractionClass(const UInteractiveComponent* Interactive) const;

	const TArray<FInteractionCandidate>& GetCandidates() const { return Candidates; }
	const TArray<TObjectPtr<UInteractionText>>& GetInteractionWidgets() const { return InteractionWidgets; }

	// ---- Input, hold progress and prompts ----

	// Seconds the player takes to start Interactive: its own time when it overrides, the look-at
	// time for the look-at methods, the predefined hold time it picks for a press or hold; -1
	// without a component or for an automatic one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	float GetInteractionTime(const UInteractiveComponent* Interactive) const;

	// Progress of the current attempt: 1 with nothing to wait for, -1 while no countdown runs.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	float GetStartInteractionProgress() const;

	// Ends a hold-key press (any weapon use does too).
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void OnWeaponStartUsing();

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetInteractionTextWidgetsVisibility(bool bVisible) { bInteractionTextHidden = !bVisible; }

	// The prompts stay as they are while set.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void BlockUpdateInteractionText(bool bBlock) { bInteractionTextUpdateBlocked = bBlock; }

	void SetAttemptingInteraction(bool bAttempting);
	void AdvanceHold(float DeltaTime);
	void BeginPress();

	// Every prompt's progress bar back to 0 (an interaction was asked for).
	void ResetPromptProgress() const;

	// The owner was possessed: remembers the player character, its HUD widget, its controller and
	// detective mode, and makes the prompts (forgets the character when the owner is not one).
	virtual void OnNewCharacterPossessed();

	// The owner was unpossessed: whatever it was about to interact with is let go of.
	void ForgetInteraction();

	AFPPCharacter* GetCachedCharacter() const { return CachedCharacter.Get(); }
	AMyPlayerController* GetCachedController() const { return CachedPlayerController.Get(); }
	UFPPHudWidget* GetCachedHUDWidget() const { return CachedHUDWidget.Get(); }

	// ---- The player's interaction inputs ----

	virtual void OnInteractionPressed();
	virtual void OnInteractionReleased();
	// The shoot key, for objects that use it; otherwise a takedown or a throw of what is held.
	virtual void OnShootPressed();
	virtual void OnShootReleased();
	// Starts the interaction with a grab-type focus; otherwise the throwing ability.
	virtual void OnGrabPressed();

	// ---- Pawn interaction overrides ----

	void Interact() override;
	void StartInteraction(bool bDisableInput, bool bHideMe, bool bUnequip, AActor* InteractingActor, UInteractiveComponent* InteractingComponent) override;
	void StopInteraction() override;
	void DisableOwnerControl() override;
	void EnableOwnerControl() override;
	void OnActorBeginOverlap(AActor* /*OverlappedActor*/, AActor* /*Other*/) override {}
	void OnActorEndOverlap(AActor* /*OverlappedActor*/, AActor* /*Other*/) override {}
	void BindCandidateSources() override;

	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	bool PassesCandidateTest(const UInteractiveComponent& Interactive, const UInteractiveComponent* Forward, bool bNoWeaponMode) const;
	FInteractionCandidate MakeInteractionCandidate(UInteractiveComponent* Interactive) const;
	void SetFocus(UInteractiveComponent* Interactive);
	void ClearFocus(bool bBroadcast);
	void AttemptStep(float DeltaTime);
	void StartAttempt();
	void CreateInteractionWidgets();
	void UpdateInteractionWidgets();
	// The player controller's move and look ignores while a hold-key press runs.
	void SetHoldInputIgnored(bool bIgnored);

	UPROPERTY()
	TObjectPtr<UCameraComponent> TraceOriginCamera;
	UPROPERTY()
	TObjectPtr<UFlashlightComponent> CachedFlashlight;
	TWeakObjectPtr<UFPPHudWidget> CachedHUDWidget;
	TWeakObjectPtr<AMyPlayerController> CachedPlayerController;
	TWeakObjectPtr<AFPPCharacter> CachedCharacter;
	TWeakObjectPtr<UDetectiveModeComponent> CachedDetectiveMode;
	bool bFlashlightWasOn = false;
	bool bInteractionTextUpdateBlocked = false;
	bool bWidgetsReady = false;
	UPROPERTY()
	TArray<TObjectPtr<UInteractionText>> InteractionWidgets;
	TArray<FInteractionCandidate> Candidates;
	// The controller whose input the running hold ignores.
	TWeakObjectPtr<AController> HoldIgnoringController;
};
