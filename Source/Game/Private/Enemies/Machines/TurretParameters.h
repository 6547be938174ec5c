#pragma once

// FTurretParameters: the tuning of every turret: the head's turning range, the patrol sweep, the
// look-at speeds in and out of battle, and how much a turret on the player's side is boosted.

#include "CoreMinimal.h"

#include "TurretParameters.generated.h"

USTRUCT(BlueprintType)
struct FTurretParameters
{
	GENERATED_BODY()

	// The head turns all around (yaw -180..180 instead of MinYaw..MaxYaw).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	bool b360Rotation = false;
	// In battle (INTRIGUED, AGGRESIVE) the head may turn all around.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	bool bSetLookAtTo360WhileAggressive = false;
	// The patrol sweep starts towards MinYaw; false swaps its two ends.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	bool bStartRotatingLeft = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float MinYaw = -85.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float MaxYaw = 85.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float MinPitch = -30.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float MaxPitch = 30.f;
	// The gun's own yaw limits, for the animation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float GunMinYaw = -20.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float GunMaxYaw = 20.f;
	// Seconds the sweep waits at each end.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float PatrolWaitTime = 1.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float PatrolInterpolationSpeed = 25.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float BattleInterpolationSpeed = 80.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float DamageMultiplierIfFriendly = 2.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float HealthMultiplierIfFriendly = 2.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Turret")
	float BattlePeripheralVisionAngle = 90.f;
};
