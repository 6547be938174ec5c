#pragma once

// UAIMovementComponent: the character movement of the AI pawns. So far it keeps the speed factor
// its smooth movement sends; the AI's own movement rules build on it.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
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

private:
	float SmoothMovementSpeedFactor = 1.f;

public:
	// The AI component's stance, which the AI's gait rules read.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	EStance Stance = EStance::DEFAULT;

	// ---- Turning and the slowed tick ----

	// A root-motion turn started (true) or ended.
	UPROPERTY(BlueprintAssignable, Category = "Movement")
	FOnRootMotionTurning RootMotionTurning;

	// Degrees added to the yaw the pawn orients to along its movement (a move back sets one).
	void SetOrientationYawOffset(float Offset) { OrientationYawOffset = Offset; }
	float GetOrientationYawOffset() const { return OrientationYawOffset; }

	// Whether the pawn turns by itself while it moves; a spline move switches it off.
	void SetTurningEnabled(bool bEnabled) { bTurningEnabled = bEnabled; }
	bool IsTurningEnabled() const { return bTurningEnabled; }

	// Resting: the movement ticks at its reduced rate until asked back to full rate.
	bool IsInReducedTickRate() const { return bReducedTickRate; }
	void SetReducedTickRate(bool bReduced) { bReducedTickRate = bReduced; }
	void RequestFullTickRate() { bReducedTickRate = false; }

private:
	bool bTurningEnabled = true;
	bool bReducedTickRate = false;
	float OrientationYawOffset = 0.f;
};
