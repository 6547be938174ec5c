#pragma once

// UCapsuleComponent: an upright capsule given by its radius and half height (the half height
// includes the hemispheres, so it is never below the radius).

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

#include "CapsuleComponent.generated.h"

UCLASS(Blueprintable)
class UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Radius at least 0, half height at least the radius.
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	// Sizes times the smallest axis of the world scale.
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;
	float GetScaledCapsuleHalfHeight_WithoutHemisphere() const;
	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	void GetScaledCapsuleSize_WithoutHemisphere(float& OutRadius, float& OutHalfHeightWithoutHemisphere) const;
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	float GetUnscaledCapsuleHalfHeight_WithoutHemisphere() const { return CapsuleHalfHeight - CapsuleRadius; }
	void GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	float GetShapeScale() const { return UShapeComponent::GetShapeScale(); }

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	void CalcBoundingCylinder(float& CylinderRadius, float& CylinderHalfHeight) const override;
	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;
	FPhysShape GetBodyShape() const override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float CapsuleHalfHeight = 44.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float CapsuleRadius = 22.0f;
};
