/*
 * Copies a component's transform, draw distances and visibility at construction, then answers view
 * queries from that copy alone.
 */
#include "PrimitiveSceneProxy.h"

#include "Components/PrimitiveComponent.h"
#include "SceneView.h"

FPrimitiveSceneProxy::FPrimitiveSceneProxy(const UPrimitiveComponent* InComponent)
{
	// Without a component the member defaults stay: shown, with no distance limits.
	if (InComponent)
	{
		LocalToWorld = InComponent->GetComponentTransform();
		MinDrawDistance = InComponent->MinDrawDistance;
		MaxDrawDistance = InComponent->LDMaxDrawDistance;
		bShown = InComponent->IsVisible();
	}
}

FPrimitiveViewRelevance FPrimitiveSceneProxy::GetViewRelevance(const FSceneView* /*View*/) const
{
	return FPrimitiveViewRelevance();
}

bool FPrimitiveSceneProxy::IsWithinDrawDistance(const FSceneView* View) const
{
	if (!View)
	{
		return false;
	}
	// Compared squared, which spares a square root. Both limits are inclusive: with 100 and 500, a
	// view at exactly either distance passes.
	const double DistanceSquared = FVector::DistSquared(View->ViewLocation, LocalToWorld.GetLocation());
	if (DistanceSquared < double(MinDrawDistance) * MinDrawDistance)
	{
		return false;
	}
	return MaxDrawDistance <= 0.0f || DistanceSquared <= double(MaxDrawDistance) * MaxDrawDistance;
}
