/*
 * Puts a time limit on the base snap, which does the turning and can still end it earlier.
 */
#include "Player/AimAssist/TimedSnapCameraModifier.h"

UTimedSnapCameraModifier::UTimedSnapCameraModifier()
{
}

void UTimedSnapCameraModifier::StartSnap(const FVector& TargetLocation, float SnapTime, float InSnapSpeed)
{
	SnapTimeLeft = SnapTime;
	Super::StartSnap(TargetLocation, SnapTime, InSnapSpeed);
}

bool UTimedSnapCameraModifier::ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	if (PlayerController == nullptr)
	{
		return false;
	}
	// A 0.03 s snap at 0.02 s a frame turns on two frames and stops on the third.
	if (SnapTimeLeft > 0.0f)
	{
		SnapTimeLeft -= DeltaTime;
		return Super::ProcessViewRotation(ViewTarget, DeltaTime, OutViewRotation, OutDeltaRot);
	}
	SnapTimeLeft = 0.0f;
	StopSnap();
	return false;
}
