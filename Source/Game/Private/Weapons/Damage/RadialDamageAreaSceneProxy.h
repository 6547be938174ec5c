#pragma once

// FRadialDamageAreaSceneProxy: the designers' drawing of a radial damage area: a wire box or three
// wire circles of the sphere in the component's planes, and the guide line to its end point.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "PrimitiveSceneProxy.h"
#include "Weapons/Damage/RadialDamageAreaShape.h"

class URadialDamageAreaComponent;

class FRadialDamageAreaSceneProxy : public FPrimitiveSceneProxy
{
public:
	explicit FRadialDamageAreaSceneProxy(const URadialDamageAreaComponent* InComponent);

	FPrimitiveViewRelevance GetViewRelevance(const FSceneView* View) const override;
	void GetDynamicMeshElements(const FSceneView* View, FPrimitiveDrawInterface* PDI) const override;

	// Sides of each circle of a sphere of Radius.
	static int32 GetSphereSegments(float Radius);

	bool bDrawOnlyIfSelected = false;
	ERadialDamageAreaShape Shape = ERadialDamageAreaShape::SPHERE;
	FVector BoxExtent = FVector::ZeroVector;
	float SphereRadius = 0.0f;
	FColor Color;
	FVector TraceEndPoint = FVector::ZeroVector;
};
