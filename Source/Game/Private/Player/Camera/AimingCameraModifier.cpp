#include "Player/Camera/AimingCameraModifier.h"

UAimingCameraModifier::UAimingCameraModifier()
{
}

bool UAimingCameraModifier::ProcessViewRotation(AActor* /*ViewTarget*/, float DeltaTime, FRotator& OutViewRotation, FRotator& /*OutDeltaRot*/)
{
	// The shakes on a neutral view give their rotation alone; the view takes this frame's change.
	FMinimalViewInfo Neutral;
	Neutral.Location = FVector::ZeroVector;
	Neutral.Rotation = FRotator::ZeroRotator;
	UCameraModifier_CameraShake::ModifyCamera(DeltaTime, Neutral);
	const FRotator Change = Neutral.Rotation - LastShakeRotation;
	OutViewRotation.Pitch += Change.Pitch;
	OutViewRotation.Yaw += Change.Yaw;
	OutViewRotation.Roll += Change.Roll;
	LastShakeRotation = Neutral.Rotation;
	return false;
}

bool UAimingCameraModifier::ModifyCamera(float /*DeltaTime*/, FMinimalViewInfo& /*InOutPOV*/)
{
	return false;
}
