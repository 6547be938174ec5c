/*
 * Eases the view rotation towards a target location, frame by frame, while bIsSnapping is set.
 * StartSnap stores the target and finds the controller through CameraOwner, so the camera must own
 * the modifier by then. Each way a snap ends goes through StopSnap, which clears the flag,
 * disables the modifier and removes it from the camera.
 */
#include "Player/AimAssist/SnapCameraModifier.h"

#include "Camera/PlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/AimAssist/AimAssistViewAngle.h"

USnapCameraModifier::USnapCameraModifier()
{
}

void USnapCameraModifier::StartSnap(const FVector& TargetLocation, float /*SnapTime*/, float InSnapSpeed)
{
	SnapTargetLocation = TargetLocation;
	SnapSpeed = InSnapSpeed;
	bIsSnapping = true;
	// StopSnap leaves the modifier disabled, so a reused one has to be enabled again.
	EnableModifier();
	PlayerController = CameraOwner ? Cast<AMyPlayerController>(CameraOwner->GetOwningPlayerController()) : nullptr;
	if (PlayerController == nullptr)
	{
		return;
	}
	// The crosshair already rests on someone's pawn (or on what they instigated): nothing to snap to.
	const AActor* Resting = PlayerController->Closest.GetActor();
	if (Resting != nullptr && Resting->GetInstigatorController() != nullptr)
	{
		StopSnap();
	}
}

void USnapCameraModifier::StopSnap()
{
	bIsSnapping = false;
	DisableModifier(false);
	if (CameraOwner)
	{
		CameraOwner->RemoveCameraModifier(this);
	}
}

bool USnapCameraModifier::ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& /*OutDeltaRot*/)
{
	if (PlayerController == nullptr)
	{
		return false;
	}
	if (PlayerController->FromEyeWeaponTraceResults.IsEmpty())
	{
		// This clears bIsSnapping, so the next check returns before the view is touched.
		StopSnap();
	}
	if (!bIsSnapping || !PlayerController->bAimAssistEnabled)
	{
		return false;
	}
	const FRotator Desired = AimAssistViewAngle::DesiredRotation(ViewTarget, SnapTargetLocation);
	OutViewRotation.Normalize();
	// The difference is wrapped: 179 against -179 degrees counts as 2 apart, not 358.
	const FRotator Remaining = (OutViewRotation - Desired).GetNormalized();
	if (FMath::Abs(Remaining.Pitch) <= 0.1 && FMath::Abs(Remaining.Yaw) <= 0.1 && FMath::Abs(Remaining.Roll) <= 0.1)
	{
		StopSnap();
		return false;
	}
	const double DeltaYaw = Desired.Yaw - OutViewRotation.Yaw;
	const double DeltaPitch = Desired.Pitch - OutViewRotation.Pitch;
	const FRotator& Input = PlayerController->RotationInput;
	// With 5 degrees of yaw to go, an input of -0.3 ends the snap; with 0.5 to go it does not.
	const bool bSteersAway = (DeltaYaw * Input.Yaw < 0.0 && FMath::Abs(DeltaYaw) >= 1.0) || (DeltaPitch * Input.Pitch < 0.0 && FMath::Abs(DeltaPitch) >= 1.0);
	if (bSteersAway)
	{
		StopSnap();
		return false;
	}
	// Each step covers a share of what remains: 0.02 s at speed 10 turns 20 percent of it.
	OutViewRotation = FMath::RInterpTo(OutViewRotation, Desired, DeltaTime, SnapSpeed);
	return false;
}
