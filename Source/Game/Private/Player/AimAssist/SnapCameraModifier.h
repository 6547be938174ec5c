#pragma once

// USnapCameraModifier: turns the view onto an aim-assist target when the player starts to aim,
// until it arrives, the player steers away or nothing is under the crosshair any more; then it
// leaves the camera.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "SnapCameraModifier.generated.h"

class AMyPlayerController;

UCLASS(Blueprintable)
class USnapCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	USnapCameraModifier();

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
	// The plain snap has no time limit; SnapTime is for the timed one.
	virtual void StartSnap(const FVector& TargetLocation, float SnapTime, float SnapSpeed);

	bool bIsSnapping = false;
	FVector SnapTargetLocation = FVector::ZeroVector;
	// Rotator interpolation speed of the turn.
	float SnapSpeed = 0.0f;
	// Tuning kept with the snap; the turn itself is not limited by it.
	float MaxSnapAngle = 50.0f;
	AMyPlayerController* PlayerController = nullptr;

protected:
	// Ends the snap and takes this modifier off the camera.
	void StopSnap();
};
