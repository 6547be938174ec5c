#pragma once

// FRotationRateConfig: the yaw rotation rates of a character by gait (degrees per second), the
// rate at which the current rate follows a new one, and per-gait rates by turn angle.

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/RotationRateByAngle.h"

#include "RotationRateConfig.generated.h"

USTRUCT(BlueprintType)
struct FRotationRateConfig
{
	GENERATED_BODY()

	// Used for slight turns and while no path drives the character.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	float MinYawRotationRate = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	float YawRotationRateWalk = 120.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	float YawRotationRateRun = 240.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	float YawRotationRateSprint = 360.f;

	// Degrees per second per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	float YawRotationRateAcceleration = 100.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	TArray<FRotationRateByAngle> YawRotationRateWalkArray;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	TArray<FRotationRateByAngle> YawRotationRateRunArray;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	TArray<FRotationRateByAngle> YawRotationRateSprintArray;
};
