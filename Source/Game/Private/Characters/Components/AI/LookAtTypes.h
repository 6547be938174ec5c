#pragma once

// The look-at component's small types: how its aim is interpolated, what the rotate-in-place test
// answers, and the sway of the looked-at point.

#include "CoreMinimal.h"
#include "Characters/Components/AI/RotationInPlaceBehavior.h"

#include "LookAtTypes.generated.h"

UENUM(BlueprintType)
enum class ELookAtInterpFunType : uint8
{
	INTERPTO = 0,
	CONSTANTTO = 1,
	// Moves each axis towards the target by plain comparison, never across the 180 seam.
	INTERPTOBYZERO = 2,
};

UENUM(BlueprintType)
enum class ERotationInPlaceTestResult : uint8
{
	LeftRotation = 0,
	RightRotation = 1,
	DoNotRotate = 2,
};

// A sinusoidal sway of the looked-at point along one axis of the looking actor.
USTRUCT(BlueprintType)
struct FLookAtOscillator
{
	GENERATED_BODY()

	// Centimetres.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	float Amplitude = 0.f;

	// Radians per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	float Frequency = 0.f;

	// Each new look starts the sway at a random phase.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bRandomizeInitialOffset = true;
};
