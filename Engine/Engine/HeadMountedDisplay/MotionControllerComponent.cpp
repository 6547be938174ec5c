/*
 * Copies a stored device pose onto the component at each tick while the device is tracked.
 * SetTrackedPose only stores the pose and status, so the component moves at its next tick. Hands
 * and source names convert both ways through one name table.
 */
#include "HeadMountedDisplay/MotionControllerComponent.h"

namespace MotionControllerPrivate
{
// Indexed by the value of EControllerHand, so the order must follow that enum; the assert below
// checks only the count.
const TCHAR* const SourceNames[] = {
	TEXT("Left"), TEXT("Right"), TEXT("AnyHand"), TEXT("Pad"), TEXT("ExternalCamera"), TEXT("Gun"), TEXT("HMD"), TEXT("Special"),
};
static_assert(UE_ARRAY_COUNT(SourceNames) == int32(EControllerHand::ControllerHand_Count), "one source name per hand");
}

UMotionControllerComponent::UMotionControllerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Before anything attached to the hand moves with it this frame.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

FName UMotionControllerComponent::GetSourceName(EControllerHand Hand)
{
	const int32 Index = int32(Hand);
	return Index >= 0 && Index < int32(EControllerHand::ControllerHand_Count) ? FName(MotionControllerPrivate::SourceNames[Index]) : FName();
}

void UMotionControllerComponent::SetTrackingSource(EControllerHand NewSource)
{
	MotionSource = GetSourceName(NewSource);
}

EControllerHand UMotionControllerComponent::GetTrackingSource() const
{
	for (int32 Index = 0; Index < int32(EControllerHand::ControllerHand_Count); ++Index)
	{
		if (MotionSource == FName(MotionControllerPrivate::SourceNames[Index]))
		{
			return EControllerHand(Index);
		}
	}
	// Custom sources set by name reach here, so Left does not prove that the source is the left
	// hand.
	return EControllerHand::Left;
}

void UMotionControllerComponent::SetTrackedPose(const FTransform& Pose, ETrackingStatus Status)
{
	TrackedPose = Pose;
	TrackingStatus = Status;
}

void UMotionControllerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (IsTracked())
	{
		SetRelativeTransform(TrackedPose);
	}
}
