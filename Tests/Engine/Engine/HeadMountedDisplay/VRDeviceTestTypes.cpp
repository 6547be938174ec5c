/*
 * Chains Origin, Controller and Grip by attachment, so a pose applied to the controller carries
 * the grip along, 10 units ahead of it.
 */
#include "VRDeviceTestTypes.h"

AVRDeviceTestHand::AVRDeviceTestHand(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Origin = CreateDefaultSubobject<USceneComponent>(TEXT("Origin"));
	RootComponent = Origin;
	Controller = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("Controller"));
	Controller->SetupAttachment(Origin);
	Grip = CreateDefaultSubobject<USceneComponent>(TEXT("Grip"));
	Grip->SetupAttachment(Controller);
	Grip->SetRelativeLocation(FVector(10.0, 0.0, 0.0));
}
