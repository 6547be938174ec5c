#pragma once

// UAIMovementComponent: the character movement of the AI pawns. So far it keeps the speed factor
// its smooth movement sends; the AI's own movement rules build on it.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/RotAnimDescription.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementInterface.h"

#include "AIMovementComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRootMotionTurning, bool, bNewState);

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UAIMovementComponent : public UBaseMovementComponent, public ISmoothMovementInterface
{
	GENERATED_BODY()

public:
	void SetSmoothMovementSpeedFactor(float Factor) override { SmoothMovementSpeedFactor = Factor; }
	float GetSmoothMovementSpeedFactor() const override { return SmoothMovementSpeedFactor; }

	// Whether the movement may tick less often when nobody sees it; the console switches it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bUseTickOptimization = true;

	// Own turn montages; when empty the main look-at component's lists are used.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	TArray<FRotAnimDescription> TurnMontages;

	// Master switch of the turn animations; whoever turns the pawn its own way saves it, switches
	// it off and puts it back.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Movement|Turning")
	bool bTurnUsingRootMotion = true;

	void SetTurningEnabled(bool bEnabled) { bTurnUsingRootMotion = bEnabled; }
	bool GetTurningEnabled() const { return bTurnUsingRootMotion; }
	void SetTurnUsingRootMotion(bool bTurn) { SetTurningEnabled(bTurn); }
	bool GetTurnUsingRootMotion() const { return GetTurningEnabled(); }

	// The tick runs at its slowed interval now.
	bool bTickSlowed = false;
	// Activity was seen or asked for: the full tick rate is wanted.
	bool bTickWakeRequested = false;

	// Degrees added to the yaw the pawn is oriented to along its movement.
	void SetOrientOffset(float Offset) { OrientOffset = Offset; }
	float GetOrientOffset() const { return OrientOffset; }

	// The turn montages a rotate-in-place chooses from: the own list, else the main look-at
	// component's turn-and-start list while a path asks for velocity, else its rotate-in-place list.
	TArray<FRotAnimDescription> GetTurnAnimationEntries() const;
	// Every look-at component's turn-and-start entries, then its rotate-in-place entries, in
	// component order (to recognise a turn montage that ended).
	TArray<FRotAnimDescription> GetAllLookAtEntries() const;

private:
	float SmoothMovementSpeedFactor = 1.f;
	float OrientOffset = 0.f;

public:
	// The AI component's stance, which the AI's gait rules read.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	EStance Stance = EStance::DEFAULT;

	// ---- Turning and the slowed tick ----

	// A root-motion turn started (true) or ended.
	UPROPERTY(BlueprintAssignable, Category = "Movement")
	FOnRootMotionTurning RootMotionTurning;

	// Resting: the movement ticks at its reduced rate until asked back to full rate.
	bool IsInReducedTickRate() const { return bTickSlowed; }
	void SetReducedTickRate(bool bReduced) { bTickSlowed = bReduced; }
	// The wake request; so far the movement is back at full rate at once.
	void RequestFullTickRate()
	{
		bTickWakeRequested = true;
		bTickSlowed = false;
	}
};
