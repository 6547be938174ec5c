/*
 * Turns the view back towards a fixed world location on frames where look input steers away from
 * it. StartSlowDown has to run once the camera owns the modifier, because it finds the controller
 * through CameraOwner. ProcessViewRotation then corrects yaw and pitch separately through
 * HoldBackOnAxis until the time is used up. Without a controller, aim assist or trace results, it
 * touches neither the view nor the time.
 */
#include "Player/AimAssist/SlowDownCameraModifier.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/AimAssist/AimAssistViewAngle.h"

namespace SlowDownCameraModifierPrivate
{
// One axis: only input turning away from a target at least a degree off is held back.
double HoldBackOnAxis(double Angle, double Input, float Strength, float MaxAngle)
{
	if (Angle * Input >= 0.0 || FMath::Abs(Angle) < 1.0)
	{
		return 0.0;
	}
	const double Capped = FMath::Clamp(Angle, -double(MaxAngle), double(MaxAngle));
	// The result keeps the sign of the angle, so it turns towards the target: angle 10, input -2,
	// strength 0.05 and cap 5 give 2 * 0.05 * 5 = 0.5 degrees.
	return FMath::Abs(Input) * Strength * Capped;
}
}

USlowDownCameraModifier::USlowDownCameraModifier()
{
}

void USlowDownCameraModifier::StartSlowDown(const FVector& TargetLocation, float Strength, float Time, float MaxAngle)
{
	SlowDownTargetLocation = TargetLocation;
	SlowDownStrength = Strength;
	SlowDownTimeLeft = Time;
	MaxSlowDownAngle = MaxAngle;
	PlayerController = CameraOwner ? Cast<AMyPlayerController>(CameraOwner->GetOwningPlayerController()) : nullptr;
}

bool USlowDownCameraModifier::ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& /*OutDeltaRot*/)
{
	using namespace SlowDownCameraModifierPrivate;
	if (PlayerController == nullptr || !PlayerController->bAimAssistEnabled || PlayerController->FromEyeWeaponTraceResults.IsEmpty())
	{
		return false;
	}
	// On a character already: nothing to hold, and the time waits.
	if (Cast<USkeletalMeshComponent>(PlayerController->Closest.GetComponent()) != nullptr)
	{
		return false;
	}
	SlowDownTimeLeft -= DeltaTime;
	if (SlowDownTimeLeft <= 0.0f && CameraOwner)
	{
		// The last frame still holds back.
		CameraOwner->RemoveCameraModifier(this);
	}
	const FRotator Delta = AimAssistViewAngle::ToTarget(ViewTarget, SlowDownTargetLocation);
	const FRotator& Input = PlayerController->RotationInput;
	OutViewRotation.Yaw += HoldBackOnAxis(Delta.Yaw, Input.Yaw, SlowDownStrength, MaxSlowDownAngle);
	OutViewRotation.Pitch += HoldBackOnAxis(Delta.Pitch, Input.Pitch, SlowDownStrength, MaxSlowDownAngle);
	// False lets the camera's later modifiers process the rotation too.
	return false;
}
