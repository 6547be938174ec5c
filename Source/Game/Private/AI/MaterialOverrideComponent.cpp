#include "AI/MaterialOverrideComponent.h"

#include "Components/PrimitiveComponent.h"

UMaterialOverrideComponent::UMaterialOverrideComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bAutoActivate = true;
	bWantsInitializeComponent = true;
}

void UMaterialOverrideComponent::AddNewPrimitiveComponent(UPrimitiveComponent* MeshComponent)
{
	if (MeshComponent && !Primitives.Contains(MeshComponent))
	{
		Primitives.Add(MeshComponent);
		bPrimitivesChanged = true;
	}
}

bool UMaterialOverrideComponent::OverrideRenderCustomDepth(bool bEnable, UClass* CallerComponentClass)
{
	if (!IsActive() || IgnoreObjectClasses.Contains(CallerComponentClass))
	{
		return false;
	}
	if (bEnable)
	{
		if (CustomDepthRequestCount == 0 || bPrimitivesChanged)
		{
			SetCustomDepthOnPrimitives(true);
			bPrimitivesChanged = false;
		}
		CustomDepthRequestCount = CustomDepthRequestCount == MAX_int32 ? 0 : CustomDepthRequestCount + 1;
		return true;
	}
	CustomDepthRequestCount = FMath::Max(CustomDepthRequestCount - 1, 0);
	if (CustomDepthRequestCount == 0)
	{
		SetCustomDepthOnPrimitives(false);
	}
	return true;
}

void UMaterialOverrideComponent::SetCustomDepthOnPrimitives(bool bEnable)
{
	for (const TWeakObjectPtr<UPrimitiveComponent>& Primitive : Primitives)
	{
		if (UPrimitiveComponent* Component = Primitive.Get())
		{
			Component->SetRenderCustomDepth(bEnable);
		}
	}
}
