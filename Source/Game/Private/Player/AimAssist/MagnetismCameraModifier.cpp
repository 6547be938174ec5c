/*
 * Adds a small turn towards the aim-assist target to the view rotation each frame, with yaw and
 * pitch handled separately from the controller's stick input. AddedToCamera must have found the
 * controller first, or nothing is pulled.
 */
#include "Player/AimAssist/MagnetismCameraModifier.h"

#include "Camera/PlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Player/AimAssist/AimAssistViewAngle.h"

namespace MagnetismCameraModifierPrivate
{
// One axis of the pull: the angle, capped by the limit that fits the stick's direction.
double PullOnAxis(double Angle, double Input, float Strength, float MaxAcceleration, float MaxSlowdown, float DeltaTime)
{
	// An equal sign of angle and input means the stick turns towards the target.
	const double Limit = Angle * Input >= 0.0 ? MaxAcceleration : MaxSlowdown;
	const double Capped = FMath::Clamp(Angle, -Limit, Limit);
	// Angle 4, input -0.5, strength 0.1 and a slowdown limit of 1.5 give 0.075 degrees per second.
	// Below the limit the pull shrinks with the angle and fades out on target.
	return FMath::Abs(Input) * Strength * Capped * DeltaTime;
}
}

UMagnetismCameraModifier::UMagnetismCameraModifier()
{
}

void UMagnetismCameraModifier::AddedToCamera(APlayerCameraManager* Camera)
{
	Super::AddedToCamera(Camera);
	PlayerController = Camera ? Cast<AMyPlayerController>(Camera->GetOwningPlayerController()) : nullptr;
}

bool UMagnetismCameraModifier::ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& /*OutDeltaRot*/)
{
	using namespace MagnetismCameraModifierPrivate;
	if (PlayerController == nullptr || !UMenuUserWidget::IsUsingController() || PlayerController->AimAssistDeviation > ActivationThreshold || !PlayerController->bAimAssistEnabled)
	{
		return false;
	}
	const FRotator Delta = AimAssistViewAngle::ToTarget(ViewTarget, PlayerController->GetAimAssistTargetLocation());
	const FRotator& Input = PlayerController->RotationInput;
	OutViewRotation.Yaw += PullOnAxis(Delta.Yaw, Input.Yaw, MagnetismStrength, MaxAcceleration, MaxSlowdown, DeltaTime);
	OutViewRotation.Pitch += PullOnAxis(Delta.Pitch, Input.Pitch, MagnetismStrength, MaxAcceleration, MaxSlowdown, DeltaTime);
	// False lets the camera manager go on to the remaining modifiers.
	return false;
}
