#include "Player/Camera/RotationLimitCameraModifier.h"

URotationLimitCameraModifier::URotationLimitCameraModifier()
{
}

void URotationLimitCameraModifier::LimitRotation(FRotator InCenterRotation, float InYawLimit, float InPitchLimit, float InBlendTime)
{
	bLimiting = true;
	CenterRotation = InCenterRotation;
	LimitComponent.Reset();
	YawLimit = InYawLimit;
	PitchLimit = InPitchLimit;
	BlendTime = InBlendTime;
}

void URotationLimitCameraModifier::LimitRotationWithComponent(USceneComponent* Component, float InYawLimit, float InPitchLimit, float InBlendTime)
{
	bLimiting = true;
	LimitComponent = Component;
	YawLimit = InYawLimit;
	PitchLimit = InPitchLimit;
	BlendTime = InBlendTime;
}

void URotationLimitCameraModifier::Stop()
{
	bLimiting = false;
	LimitComponent.Reset();
}
