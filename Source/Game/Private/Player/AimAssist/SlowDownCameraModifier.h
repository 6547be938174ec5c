#pragma once

// USlowDownCameraModifier: for a while after aiming in, holds back look input that would turn
// the view away from the target; it leaves the camera when its time is up.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "SlowDownCameraModifier.generated.h"

class AMyPlayerController;

UCLASS(Blueprintable)
class USlowDownCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	USlowDownCameraModifier();

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
	void StartSlowDown(const FVector& TargetLocation, float Strength, float Time, float MaxAngle);

	float SlowDownStrength = 0.0f;
	float SlowDownTimeLeft = 0.0f;
	FVector SlowDownTargetLocation = FVector::ZeroVector;
	AMyPlayerController* PlayerController = nullptr;
	// Largest angle the hold-back counts, degrees.
	float MaxSlowDownAngle = 0.0f;
};
