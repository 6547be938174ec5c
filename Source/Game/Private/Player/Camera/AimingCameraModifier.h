#pragma once

// UAimingCameraModifier: plays the aim-sway shakes on the view rotation itself rather than on the
// rendered camera, so the aim point sways with them and comes back when they end.

#include "CoreMinimal.h"
#include "Camera/CameraModifier_CameraShake.h"

#include "AimingCameraModifier.generated.h"

UCLASS(Blueprintable)
class UAimingCameraModifier : public UCameraModifier_CameraShake
{
	GENERATED_BODY()

public:
	UAimingCameraModifier();

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
	// The shakes advance in the rotation pass only; the rendered view is left alone.
	bool ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV) override;

	// The shakes' rotation already added to the view.
	FRotator LastShakeRotation = FRotator::ZeroRotator;
};
