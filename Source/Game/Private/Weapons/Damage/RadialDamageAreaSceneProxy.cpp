/*
 * Draws a radial damage area's outline and guide line from values copied out of the component at
 * construction, so drawing never goes back to the component. GetDynamicMeshElements asks
 * GetViewRelevance first, so one test of visibility, selection and distance governs both.
 */
#include "Weapons/Damage/RadialDamageAreaSceneProxy.h"

#include "PrimitiveDrawInterface.h"
#include "Weapons/Damage/RadialDamageAreaComponent.h"

namespace
{
// The guide line's colour (sRGB).
const FColor TraceLineColor(35, 35, 142);
} // namespace

FRadialDamageAreaSceneProxy::FRadialDamageAreaSceneProxy(const URadialDamageAreaComponent* InComponent)
	: FPrimitiveSceneProxy(InComponent)
{
	if (InComponent)
	{
		// These are copies, so a later change on the component shows only once a new proxy is
		// built.
		bDrawOnlyIfSelected = InComponent->bDrawOnlyIfSelected;
		Shape = InComponent->Shape;
		BoxExtent = InComponent->BoxExtent;
		SphereRadius = InComponent->SphereRadius;
		Color = InComponent->Color;
		TraceEndPoint = InComponent->TraceEndPoint;
	}
}

int32 FRadialDamageAreaSceneProxy::GetSphereSegments(float Radius)
{
	// The division is cut to a whole number, then clamped: radius 100 gives 25 sides, 20 gives 16
	// instead of 5, and 1000 gives 64 instead of 250.
	return FMath::Clamp(int32(Radius / 4.0f), 16, 64);
}

FPrimitiveViewRelevance FRadialDamageAreaSceneProxy::GetViewRelevance(const FSceneView* View) const
{
	FPrimitiveViewRelevance Relevance;
	Relevance.bDrawRelevance = IsShown(View) && (!bDrawOnlyIfSelected || IsSelected()) && IsWithinDrawDistance(View);
	Relevance.bDynamicRelevance = true;
	Relevance.bEditorPrimitiveRelevance = true;
	return Relevance;
}

void FRadialDamageAreaSceneProxy::GetDynamicMeshElements(const FSceneView* View, FPrimitiveDrawInterface* PDI) const
{
	if (!PDI || !GetViewRelevance(View).bDrawRelevance)
	{
		return;
	}
	const FLinearColor DrawColor = FLinearColor::FromSRGBColor(Color);
	const FTransform& Transform = GetLocalToWorld();
	const FVector Location = Transform.GetLocation();
	if (Shape == ERadialDamageAreaShape::SPHERE)
	{
		const int32 Segments = GetSphereSegments(SphereRadius);
		const FVector X = Transform.GetUnitAxis(EAxis::X);
		const FVector Y = Transform.GetUnitAxis(EAxis::Y);
		const FVector Z = Transform.GetUnitAxis(EAxis::Z);
		DrawCircle(PDI, Location, X, Y, DrawColor, SphereRadius, Segments, 0);
		DrawCircle(PDI, Location, X, Z, DrawColor, SphereRadius, Segments, 0);
		DrawCircle(PDI, Location, Y, Z, DrawColor, SphereRadius, Segments, 0);
	}
	else if (Shape == ERadialDamageAreaShape::BOX)
	{
		DrawWireBox(PDI, Transform, FBox(-BoxExtent, BoxExtent), DrawColor, 0);
	}
	// Drawn for every shape, so a CAPSULE area shows this line alone.
	PDI->DrawLine(Location, TraceEndPoint, FLinearColor(TraceLineColor), 0);
}
