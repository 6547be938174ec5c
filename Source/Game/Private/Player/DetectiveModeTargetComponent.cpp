/*
 * Switches custom-depth outlines on and off for primitives, which it remembers through weak
 * pointers so that one destroyed in the meantime is skipped on removal.
 */
#include "Player/DetectiveModeTargetComponent.h"

#include "Components/PrimitiveComponent.h"

UDetectiveModeTargetComponent::UDetectiveModeTargetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UDetectiveModeTargetComponent::AddOutline(UPrimitiveComponent* Component)
{
	if (!Component)
	{
		return;
	}
	for (const TWeakObjectPtr<UPrimitiveComponent>& Outlined : OutlinedComponents)
	{
		// Keeps the list free of duplicates; a stencil value changed since the first call is not
		// applied to this primitive either.
		if (Outlined.Get() == Component)
		{
			return;
		}
	}
	Component->SetRenderCustomDepth(true);
	Component->SetCustomDepthStencilValue(OutlineStencilValue);
	OutlinedComponents.Add(Component);
	bIsOutlined = true;
}

void UDetectiveModeTargetComponent::RemoveAllOutlines()
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& Outlined : OutlinedComponents)
	{
		if (UPrimitiveComponent* Component = Outlined.Get())
		{
			Component->SetRenderCustomDepth(false);
			Component->SetCustomDepthStencilValue(0);
		}
	}
	OutlinedComponents.Reset();
	bIsOutlined = false;
}
