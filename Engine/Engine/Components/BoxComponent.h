/*
 * Declares a box whose stored extent stays unscaled, with world scale applied whenever a shape or
 * bounds is requested.
 */
#pragma once

// UBoxComponent: a box collision shape given by its half extent.

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

#include "BoxComponent.generated.h"

UCLASS(Blueprintable)
class UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	// Only stores the extent, with no ShapeChanged call, so it suits set-up before registration;
	// SetBoxExtent also announces the change.
	void InitBoxExtent(const FVector& InBoxExtent) { BoxExtent = InBoxExtent; }
	// The extent times the world scale.
	FVector GetScaledBoxExtent() const;
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }
	void SetLineThickness(float Thickness) { LineThickness = Thickness; }
	float GetLineThickness() const { return LineThickness; }

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	FCollisionShape GetCollisionShape(float Inflation = 0.0f) const override;
	FPhysShape GetBodyShape() const override;

protected:
	// Measured from the centre to each face, so the default box is 64 units along each side before
	// scaling.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Shape")
	float LineThickness = 0.0f;
};
