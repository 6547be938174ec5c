/*
 * Lets the weapon base finish the shooting first, then raises the blueprint event for the picture.
 */
#include "Player/VR/VRDetectiveCamera.h"

AVRDetectiveCamera::AVRDetectiveCamera(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AVRDetectiveCamera::StopShooting_Implementation(bool bImmediately)
{
	Super::StopShooting_Implementation(bImmediately);
	OnCameraCutTaken();
}
