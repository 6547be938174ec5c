#pragma once

// FShootStyleData: one shoot cone of a reference point: its axis and apex relative to the point,
// its half-angle, the side of the point it serves, and where the point last placed it in the world.

#include "CoreMinimal.h"
#include "Core/CommonDirection.h"

#include "ShootStyleData.generated.h"

USTRUCT(BlueprintType)
struct FShootStyleData
{
	GENERATED_BODY()

	// Relative to the point's rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShootCone")
	FRotator ShootingConeDirection = FRotator::ZeroRotator;

	// The apex, in the point's yaw frame (cm).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShootCone")
	FVector ConeRootPointOffset = FVector(100.0, 0.0, 100.0);

	// Half-angle, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShootCone")
	float ShootingConeAngle = 45.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ShootCone")
	ECommonDirection Direction = ECommonDirection::NONE;

	bool bIsCurrentCone = false;
	FVector WorldConeRoot = FVector::ZeroVector;
	float CosConeAngle = 0.f;
	FRotator WorldConeRotation = FRotator::ZeroRotator;
};
