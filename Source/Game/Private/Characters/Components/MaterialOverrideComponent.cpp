/*
 * Shares one custom-depth switch among several callers by counting their requests. Registered
 * meshes are held weakly, and the whole list is switched only when the count leaves zero or
 * returns to it, so each accepted enable needs its own disable.
 */
#include "Characters/Components/MaterialOverrideComponent.h"

#include "Components/MeshComponent.h"

UMaterialOverrideComponent::UMaterialOverrideComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UMaterialOverrideComponent::AddNewPrimitiveComponent(UMeshComponent* MeshComponent)
{
	if (!MeshComponent)
	{
		return;
	}
	for (const TWeakObjectPtr<UMeshComponent>& Known : PrimitiveComponents)
	{
		if (Known.Get() == MeshComponent)
		{
			return;
		}
	}
	PrimitiveComponents.Add(MeshComponent);
	// A primitive that joins while the override is on takes it too.
	if (CustomDepthRequests > 0)
	{
		MeshComponent->SetRenderCustomDepth(true);
	}
}

// Enable, enable, disable, disable takes the count through 1, 2, 1, 0; only the first and the last
// call reach the meshes.
bool UMaterialOverrideComponent::OverrideRenderCustomDepth(bool bEnable, TSubclassOf<UActorComponent> CallerComponentClass)
{
	for (const TSubclassOf<UActorComponent>& Excluded : ExcludedCallerComponentClasses)
	{
		// A null class on either side matches nothing, so a caller that passes no class is still
		// counted.
		if (Excluded && CallerComponentClass && CallerComponentClass->IsChildOf(Excluded.Get()))
		{
			return false;
		}
	}
	if (bEnable)
	{
		if (++CustomDepthRequests == 1)
		{
			ApplyRenderCustomDepth(true);
		}
		return true;
	}
	if (CustomDepthRequests == 0)
	{
		return false;
	}
	if (--CustomDepthRequests == 0)
	{
		ApplyRenderCustomDepth(false);
	}
	return true;
}

void UMaterialOverrideComponent::ApplyRenderCustomDepth(bool bEnable)
{
	for (const TWeakObjectPtr<UMeshComponent>& Known : PrimitiveComponents)
	{
		if (UMeshComponent* Mesh = Known.Get())
		{
			Mesh->SetRenderCustomDepth(bEnable);
		}
	}
}
