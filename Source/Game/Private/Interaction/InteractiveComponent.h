#pragma once

// UInteractiveComponent: makes its owner something a pawn can interact with.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Internationalization/Text.h"
#include "Styling/SlateBrush.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "InteractiveComponent.generated.h"

class AFPPCharacter;
class USceneComponent;
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInteractFPPSuccess, AFPPCharacter*, Character);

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

	// Whether the component can be interacted with now: while it is active.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Interaction")
	virtual bool CanInteract() const { return IsActive(); }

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

	// Whether the key is pressed or held (or the look suffices).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	EInteractionMethod InteractionMethod = EInteractionMethod::IM_PressKey;

	// What the prompt says.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FText InteractionMessage;

	// The icon of the prompt.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	FSlateBrush InteractionIndicatorBrush;

	// Where the prompt stands; the owner's root when unset.
	void SetInteractionMessagePivot(USceneComponent* Pivot) { MessagePivot = Pivot; }
	USceneComponent* GetInteractionMessagePivot() const { return MessagePivot.Get(); }

	// A blocked component refuses interaction (a weapon pickup while its ammunition is full).
	bool bBlocked = false;

	// Of an actor's components that can interact, the highest priority ones are used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	int32 Priority = 0;

	// Starts the interaction with Interactor whatever the pawn's interaction component thinks.
	UFUNCTION(BlueprintCallable, Category = "Interaction")
	void ForceBeginInteraction(AActor* Interactor) { BeginInteraction(Interactor); }

protected:
	virtual void BeginInteraction(AActor* /*Interactor*/) {}

	bool bInteractionInProgress = false;
	bool bPendingDeactivation = false;

private:
	TWeakObjectPtr<USceneComponent> MessagePivot;
};

