#include "AI/ReferencePoints/ManageAIRefPointComponent.h"

#include "AI/ReferencePoints/ReferencePointOnMap.h"

UManageAIRefPointComponent::UManageAIRefPointComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UManageAIRefPointComponent::NotifyPointTaken()
{
	OnPointTaken.Broadcast(this);
}

void UManageAIRefPointComponent::NotifyPointReleased()
{
	OnPointReleased.Broadcast(this);
}

bool UManageAIRefPointComponent::LeaveReferencePoint()
{
	bLeavingReferencePoint = true;
	ReleaseReferencePointInternal(false, GetReferencePoint());
	return true;
}

void UManageAIRefPointComponent::ReleaseReferencePointInternal(bool bEnter, AReferencePointOnMap* Point)
{
	if (bEnter)
	{
		bIsInReferencePoint = true;
	}
	else if (Point && Point == GetReferencePoint())
	{
		const bool bWasInPoint = bIsInReferencePoint;
		SetReferencePoint(nullptr);
		Point->OnReleased();
		bIsInReferencePoint = false;
		bLeavingReferencePoint = false;
		NotifyPointReleased();
		if (bWasInPoint)
		{
			OnReferencePointLeft.Broadcast(this);
		}
	}
	bApproachInProgress = false;
}
