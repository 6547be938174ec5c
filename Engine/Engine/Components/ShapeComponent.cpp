#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bDrawOnlyIfSelected(false)
	, bDynamicObstacle(false)
{
	SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
	bHiddenInGame = true;
	CastShadow = false;
	bGenerateOverlapEvents = true;
}

float UShapeComponent::GetShapeScale() const
{
	return float(GetComponentTransform().GetMinimumAxisScale());
}

void UShapeComponent::ShapeChanged(bool bUpdateOverlaps)
{
	UpdateBodySetup();
	UpdateBounds();
	if (bUpdateOverlaps && IsRegistered())
	{
		UpdateOverlaps();
	}
}
