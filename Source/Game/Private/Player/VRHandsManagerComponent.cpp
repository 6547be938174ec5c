/*
 * GetOppositeHand compares with the left hand alone, so a pointer that differs from it yields the
 * left hand, which is null until set.
 */
#include "Player/VRHandsManagerComponent.h"

#include "Player/VR/VRMotionController.h"

UVRHandsManagerComponent::UVRHandsManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// ---- vrcontrol ----
AVRMotionController* UVRHandsManagerComponent::GetOppositeHand(const AVRMotionController* CurrentMotionController) const
{
	return CurrentMotionController == LeftMotionController ? RightMotionController.Get() : LeftMotionController.Get();
}
// ---- end vrcontrol ----
