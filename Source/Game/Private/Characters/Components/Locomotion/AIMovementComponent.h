#pragma once

// UAIMovementComponent: the character movement of the AI pawns. So far it keeps the speed factor
// its smooth movement sends; the AI's own movement rules build on it.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementInterface.h"

#include "AIMovementComponent.generated.h"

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
	// Master switch of the turn animations; whoever turns the pawn its own way saves it, switches
	// it off and puts it back.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turning")
	bool bTurnUsingRootMotion = true;

	void SetTurningEnabled(bool bEnabled) { bTurnUsingRootMotion = bEnabled; }
	bool GetTurningEnabled() const { return bTurnUsingRootMotion; }

	// The tick runs at its slowed interval now.
	bool bTickSlowed = false;
	// Activity was seen or asked for: the full tick rate is wanted.
	bool bTickWakeRequested = false;

	// The AI component's stance, which the AI's gait rules read.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Movement")
	EStance Stance = EStance::DEFAULT;
};
