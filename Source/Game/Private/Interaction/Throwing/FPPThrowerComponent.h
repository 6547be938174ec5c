#pragma once

// UFPPThrowerComponent: the player's thrower, added by the player blueprint. With enhanced
// grabbing the held object can be let go of instead of thrown.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "FPPThrowerComponent.generated.h"

class UThrowingMechanicReceiverComponent;

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFPPThrowerComponent : public UThrowerComponent
{
	GENERATED_BODY()

public:
	UFPPThrowerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Only while holding, with enhanced grabbing and releasing allowed: the throw turns into letting go.
	UFUNCTION(BlueprintCallable, Category = "Throwing")
	void ReleaseHeldObject(uint8 ReleaseReason);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	bool bUseEnhancedGrabbing = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Throwing")
	bool bAllowObjectReleasing = false;

	// The thrower is busy whenever it is not idle.
	bool IsInteractionInProgress() const override { return GetThrowingState() != EThrowingState::IDLE; }

	// The player's throw input: only while holding, and not at something the player must not shoot.
	void TryThrowHeldObject();

	// The player's release input: not when the held actor is a controlled pawn.
	void TryReleaseHeldObject();

	// The reason of the last release asked for, kept for the throw steps that follow.
	uint8 LastReleaseReason = 0;

	// The player aims at something he must not shoot.
	bool bThrowBlocked = false;

	// The held actor is a controlled pawn: the release input is ignored.
	bool bReleaseBlocked = false;

	// ---- What the player's weapon component asks of the thrower ----

	// The receiver held now; its owner is the held actor.
	TWeakObjectPtr<UThrowingMechanicReceiverComponent> HeldReceiver;

	// The held receiver is a target to hit (a grabbed enemy) rather than an object to throw.
	bool bHoldsTarget = false;

	bool IsHoldingTarget() const { return HeldReceiver.IsValid() && bHoldsTarget; }
	bool IsHoldingObject() const { return HeldReceiver.IsValid() && !bHoldsTarget; }

	// Set while leaving no-weapon mode waits for the held object to be thrown.
	bool bEnableNoWeaponModeAfterThrow = false;

protected:
	// A throw (or release) that ends lets go of the receiver and, when it was waiting for it,
	// asks the player's weapon holder again to leave no-weapon mode.
	void OnStateChanged(EThrowingState OldState, EThrowingState NewState) override;

public:
	// While an object is held: whether its throw began with the weapon put away (the throw's later
	// steps read it). Nothing while nothing is held.
	UFUNCTION(BlueprintCallable, Category = "Throwing")
	void SetWeaponlessThrow(bool bInWeaponlessThrow);

	bool IsWeaponlessThrow() const { return bWeaponlessThrow; }

private:
	bool bWeaponlessThrow = false;
};
