#include "Player/Camera/RotationLimitCameraModifier.h"

#include "Components/SceneComponent.h"

URotationLimitCameraModifier::URotationLimitCameraModifier()
{
}

void URotationLimitCameraModifier::LimitRotation(const FRotator& LookingRotation, float InYawLimit, float InPitchLimit, float InBlendTime)
{
	LimitRotationWithComponent(nullptr, InYawLimit, InPitchLimit, InBlendTime);
	BaseRotation = LookingRotation;
}

void URotationLimitCameraModifier::LimitRotationWithComponent(USceneComponent* ComponentToFollow, float InYawLimit, float InPitchLimit, float InBlendTime)
{
	YawLimit = InYawLimit;
	PitchLimit = InPitchLimit;
	BlendTime = InBlendTime;
	BlendElapsed = 0.0f;
	bIsLimiting = true;
	ViewOffset = FRotator::ZeroRotator;
	Component = ComponentToFollow;
}

void URotationLimitCameraModifier::Stop()
{
	bIsLimiting = false;
}

bool URotationLimitCameraModifier::ProcessViewRotation(AActor* /*ViewTarget*/, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	if (!bIsLimiting)
	{
		return false;
	}
	BlendElapsed += DeltaTime;
	// Without a blend time the limits hold from the first frame.
	const float Alpha = BlendTime > 0.0f ? FMath::Clamp(BlendElapsed / BlendTime, 0.0f, 1.0f) : 1.0f;

	FRotator Base = BaseRotation;
	if (IsValid(Component))
	{
		const FQuat From = (OutViewRotation - ViewOffset).Quaternion();
		Base = FQuat::Slerp(From, Component->GetComponentQuat(), double(Alpha)).Rotator();
	}

	ViewOffset += OutDeltaRot;
	const double YawBound = 180.0 + (double(YawLimit) - 180.0) * Alpha;
	const double PitchBound = 90.0 + (double(PitchLimit) - 90.0) * Alpha;
	ViewOffset.Yaw = FMath::Clamp(ViewOffset.Yaw, -YawBound, YawBound);
	ViewOffset.Pitch = FMath::Clamp(ViewOffset.Pitch, -PitchBound, PitchBound);

	OutViewRotation = Base + ViewOffset;
	OutDeltaRot = FRotator::ZeroRotator;
	// The limit is the last word on the view this frame.
	return true;
}
