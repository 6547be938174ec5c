#pragma once

// URecoilCameraModifier: kicks the view up and sideways on each shot, then brings it back a
// little past where the burst started and from there to the start; look input against the kick
// eats into it instead of turning the view.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "RecoilCameraModifier.generated.h"

UCLASS(Blueprintable)
class URecoilCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	URecoilCameraModifier();

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;

	// A kick of a random pitch and yaw within the ranges, spread over Time seconds (at once when
	// Time is not positive); CentreSpeed is the speed of the way back.
	UFUNCTION(BlueprintCallable, Category = "Recoil")
	void AddRecoil(float DeltaPitchMin, float DeltaPitchMax, float DeltaYawMin, float DeltaYawMax, float FirstShotRecoilMultiplier, float Time, float CentreSpeed);

	// The lowest view pitch of the possessed player character, degrees.
	float ViewPitchMin = 0.0f;
	float FirstShotRecoilMultiplier = 1.0f;
	float RecoilPitchSpeed = 0.0f;
	float RecoilYawSpeed = 0.0f;
	float CentreSpeed = 0.0f;
	float RecoilPitchOffset = 0.0f;
	float RecoilYawOffset = 0.0f;
	float RecoilTimeLeft = 0.0f;
	bool bIsRecoiling = false;
	// The part of the offsets the view already carries.
	FRotator AppliedRecoilOffset = FRotator::ZeroRotator;
	bool bIsRecovering = false;
	// The way back overshoots the start by these fractions of the peak offsets.
	float PitchRecoveryRatio = -0.2f;
	float YawRecoveryRatio = -0.2f;
	float PeakPitchOffset = 0.0f;
	float PeakYawOffset = 0.0f;

private:
	void Recover(const FRotator& ViewRotation, const FRotator& DeltaRot, float DeltaTime);
};
