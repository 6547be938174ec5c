#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"

UManageSpecShootPosComponent::UManageSpecShootPosComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UManageSpecShootPosComponent::SetHoldsPosition(bool bHolds)
{
	bHoldsPosition = bHolds;
	if (bHolds)
	{
		NotifyPointTaken();
	}
	else
	{
		NotifyPointReleased();
	}
}
