#pragma once

// A VR hand for the device suite: a tracking origin as the root, the tracked controller under it
// and a hand part under the controller.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "HeadMountedDisplay/MotionControllerComponent.h"

#include "VRDeviceTestTypes.generated.h"

UCLASS()
class AVRDeviceTestHand : public AActor
{
	GENERATED_BODY()

public:
	AVRDeviceTestHand(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USceneComponent* Origin = nullptr;

	UPROPERTY()
	UMotionControllerComponent* Controller = nullptr;

	UPROPERTY()
	USceneComponent* Grip = nullptr;
};
