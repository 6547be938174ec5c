#pragma once

// UAimingCameraModifier: plays the camera shakes of aiming, apart from the camera manager's own shakes.

#include "CoreMinimal.h"
#include "Camera/CameraModifier_CameraShake.h"

#include "AimingCameraModifier.generated.h"

UCLASS(Blueprintable)
class UAimingCameraModifier : public UCameraModifier_CameraShake
{
	GENERATED_BODY()

public:
	UAimingCameraModifier();
};
