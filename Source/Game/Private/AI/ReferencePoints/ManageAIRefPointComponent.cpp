#include "AI/ReferencePoints/ManageAIRefPointComponent.h"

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
