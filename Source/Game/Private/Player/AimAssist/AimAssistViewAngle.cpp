/*
 * Measures from the view target's eyes, not its actor location; ToTarget subtracts the current eye
 * rotation from what DesiredRotation returns.
 */
#include "Player/AimAssist/AimAssistViewAngle.h"

#include "GameFramework/Actor.h"

namespace AimAssistViewAngle
{
FRotator DesiredRotation(const AActor* ViewTarget, const FVector& TargetLocation)
{
	if (ViewTarget == nullptr)
	{
		return FRotator::ZeroRotator;
	}
	FVector EyeLocation;
	FRotator EyeRotation;
	ViewTarget->GetActorEyesViewPoint(EyeLocation, EyeRotation);
	return (TargetLocation - EyeLocation).Rotation().GetNormalized();
}

FRotator ToTarget(const AActor* ViewTarget, const FVector& TargetLocation)
{
	if (ViewTarget == nullptr)
	{
		return FRotator::ZeroRotator;
	}
	FVector EyeLocation;
	FRotator EyeRotation;
	ViewTarget->GetActorEyesViewPoint(EyeLocation, EyeRotation);
	// The difference is normalised again to turn the short way: 170 minus -170 is 340, which
	// becomes -20.
	return (DesiredRotation(ViewTarget, TargetLocation) - EyeRotation.GetNormalized()).GetNormalized();
}
}
