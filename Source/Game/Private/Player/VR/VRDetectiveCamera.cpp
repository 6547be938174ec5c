#include "Player/VR/VRDetectiveCamera.h"

AVRDetectiveCamera::AVRDetectiveCamera(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AVRDetectiveCamera::StopShooting(bool bImmediately)
{
	Super::StopShooting(bImmediately);
	OnCameraCutTaken();
}
