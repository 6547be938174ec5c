/*
 * Keeps one unscaled radius and derives the bounds, collision shape, body shape and bounding
 * cylinder from it on demand, so scale is never stored.
 */
#pragma once

// USphereComponent: a sphere collision shape.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

#include "SphereComponent.generated.h"

UCLASS(Blueprintable)
class USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
	// Unlike SetSphereRadius this does not call ShapeChanged, so nothing already built from the
	// old radius hears of the new one.
	void InitSphereRadius(float InSphereRadius) { SphereRadius = InSphereRadius; }
	// The radius times the smallest axis of the world scale.
	float GetScaledSphereRadius() const;
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	void CalcBoundingCylinder(float& CylinderRadius, float& CylinderHalfHeight) const override;
	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;
	FPhysShape GetBodyShape() const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float SphereRadius = 32.0f;
};
