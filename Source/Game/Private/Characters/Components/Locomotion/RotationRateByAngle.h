#pragma once

// FRotationRateByAngle: the yaw rate of a speed band for turns sharper than Angle. A band's list
// is searched from its first entry and the first entry below the turn wins, so lists are written
// from the largest angle down.

#include "CoreMinimal.h"

#include "RotationRateByAngle.generated.h"

USTRUCT(BlueprintType)
struct FRotationRateByAngle
{
	GENERATED_BODY()

	// Degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	uint8 Angle = 0;

	// Degrees per second; 0 takes the band's default rate.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	float RotationRate = 0.f;
};
