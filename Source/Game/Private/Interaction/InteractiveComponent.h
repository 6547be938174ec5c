#pragma once

// UInteractiveComponent: makes its owner something a pawn can interact with.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Internationalization/Text.h"
#include "Camera/PlayerCameraManager.h"
#include "Styling/SlateBrush.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Interaction/InteractiveTypeFilter.h"
#include "Interaction/PredefinedHoldKeyInteractionTime.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "InteractiveComponent.generated.h"

class AFPPCharacter;
class UPivotComponent;
class USceneComponent;
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInteractFPPSuccess, AFPPCharacter*, Character);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnStartInteractionAttemptDelegate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBreakInteractionAttemptDelegate);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInteractionEnded, AFPPCharacter*, Character);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UInteractiveComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

public:
	// The player's interaction with this component succeeded.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractFPPSuccess OnInteractFPPSuccess;

	// The player began to hold or look at it, and that attempt was broken off.
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnStartInteractionAttemptDelegate OnStartInteractionAttempt;
	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnBreakInteractionAttemptDelegate OnBreakInteractionAttempt;

	// ---- How it is triggered ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EInteractionMethod InteractionMethod = EInteractionMethod::IM_PressKey;

	// Which of the player's predefined hold times a press or hold takes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EPredefinedHoldKeyInteractionTime PredefinedHoldKeyInteractionTime = EPredefinedHoldKeyInteractionTime::Fast;

	// The player's interaction filters select by it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EInteractiveTypeFilter InteractiveFilter = EInteractiveTypeFilter::NotDefined;

	// Use TimeToStartInteraction instead of the player's predefined times.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool bOverrideInteractionTime = false;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	float TimeToStartInteraction = 1.0f;

	// What the prompt says.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FText InteractionMessage;

	// The icon of the prompt.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FSlateBrush InteractionIndicatorBrush;

	// A blocked component refuses interaction (a weapon pickup while its ammunition is full).
	bool bBlocked = false;

	// Where the interaction message is placed.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TObjectPtr<UPivotComponent> MessagePivot;

	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void SetMessagePivot(UPivotComponent* Pivot) { MessagePivot = Pivot; }

	// Whether the component can be interacted with now: while it is active and not blocked.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	virtual bool CanInteract() const { return IsActive() && !bBlocked; }

	// Whether the interaction respects the object's size; the base has no size to check.
	virtual bool CheckObjectSize() const { return false; }

	// The begin-play settings of an interactive component: the size check is stored and the
	// look-at interaction with the Investigate filter starts enabled.
	void ApplyInteractiveBeginPlaySettings();

	// The player's interaction runs from begin to end; a deactivation asked meanwhile waits for
	// its end. A successful end raises OnInteractFPPSuccess first.
	void BeginFPPInteraction(AFPPCharacter* Character);
	void EndFPPInteraction(AFPPCharacter* Character, bool bSucceeded);

	// Clears a pending deactivation, then activates.
	void Activate(bool bReset = false) override;
	// Immediate without an interaction in progress, else pending until it ends.
	void Deactivate() override;

	bool IsInteractionInProgress() const { return bInteractionInProgress; }
	bool IsDeactivationPending() const { return bPendingDeactivation; }

	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bRespectObjectSize = false;

	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	bool bLookAtInvestigateEnabled = false;

	// Of an actor's components that can interact, the highest priority ones are used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 Priority = 0;

	// Starts the interaction with Interactor whatever the pawn's interaction component thinks:
	// no distance, focus or input is asked for.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void ForceBeginInteraction(AActor* Interactor) { BeginInteraction(Interactor); }

	// ---- The player's view during a long interaction (a conversation) ----

	// The player whose view StartInteraction took; cleared by EndInteraction.
	UPROPERTY(BlueprintReadOnly, Category = "Interaction")
	TWeakObjectPtr<AFPPCharacter> InteractingPlayerCharacter;

	// Set by the owner's logic while the player is held in the interaction.
	UPROPERTY(BlueprintReadWrite, Category = "Interaction")
	bool bIsInteracting = false;

	// Takes the player's view: a first-person interaction blends it to the owner, whose Camera is
	// then the view; any other keeps the view where it is.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void StartInteraction(AFPPCharacter* Player, bool bFirstPerson, USceneComponent* Camera, float BlendTime, EViewTargetBlendFunction BlendFunc, float BlendExp);

	// Gives the view back to the player (Attachment and Camera name where it returns to, the
	// player's own camera): blended unless bNoBlendBack; OnInteractionEnded follows.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void EndInteraction(AFPPCharacter* Player, USceneComponent* Attachment, USceneComponent* Camera, float BlendTime, EViewTargetBlendFunction BlendFunc,
		float BlendExp, bool bNoBlendBack);

	UPROPERTY(BlueprintAssignable, Category = "Interaction")
	FOnInteractionEnded OnInteractionEnded;

protected:
	// The interaction request: while active, the player character's interaction succeeds.
	virtual void BeginInteraction(AActor* Interactor);

	bool bInteractionInProgress = false;
	bool bPendingDeactivation = false;
};

