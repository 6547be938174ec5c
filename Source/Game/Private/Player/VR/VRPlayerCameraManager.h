#pragma once

// AVRPlayerCameraManager: the camera manager of the VR mode. A shaking view in a headset makes
// players sick, so it plays no camera shakes at all.

#include "CoreMinimal.h"
#include "Core/Framework/MyPlayerCameraManager.h"

#include "VRPlayerCameraManager.generated.h"

UCLASS()
class AVRPlayerCameraManager : public AMyPlayerCameraManager
{
	GENERATED_BODY()

public:
	UCameraShakeBase* StartCameraShake(TSubclassOf<UCameraShakeBase> ShakeClass, float Scale = 1.0f, ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator UserPlaySpaceRot = FRotator::ZeroRotator) override;
	UCameraShakeBase* StartCameraShakeFromSource(TSubclassOf<UCameraShakeBase> ShakeClass, UCameraShakeSourceComponent* SourceComponent, float Scale = 1.0f, ECameraShakePlaySpace PlaySpace = ECameraShakePlaySpace::CameraLocal, FRotator UserPlaySpaceRot = FRotator::ZeroRotator) override;
};
