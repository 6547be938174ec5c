#pragma once

// UShapeComponent: a simple collision shape (box, sphere, capsule), hidden in game and
// overlapping dynamic objects by default.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "ShapeComponent.generated.h"

UCLASS(Abstract)
class UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shape changed: bounds follow (overlaps are the collision world's to recompute).
	virtual void UpdateBodySetup() {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	FColor ShapeColor = FColor(223, 149, 157, 255);

	UPROPERTY(EditAnywhere, Category = "Shape")
	uint8 bDrawOnlyIfSelected : 1;

	// Whether navigation treats the shape as a dynamic obstacle.
	UPROPERTY(EditAnywhere, Category = "Navigation")
	uint8 bDynamicObstacle : 1;

protected:
	// The smallest absolute axis of the world scale: shapes stay round under uneven scale.
	float GetShapeScale() const;
	void ShapeChanged(bool bUpdateOverlaps);
};
