#pragma once

// AVRDetectiveCamera: the hand-held photo camera of the VR detective mode. It is held and
// triggered like a weapon; letting go of the trigger takes the picture, which the blueprint makes.

#include "CoreMinimal.h"
#include "Weapons/Weapon.h"

#include "VRDetectiveCamera.generated.h"

UCLASS(Blueprintable)
class AVRDetectiveCamera : public AWeapon
{
	GENERATED_BODY()

public:
	AVRDetectiveCamera(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StopShooting_Implementation(bool bImmediately) override;

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnCameraCutTaken();
};
