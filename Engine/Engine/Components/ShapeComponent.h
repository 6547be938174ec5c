#pragma once

// UShapeComponent: a simple collision shape (box, sphere, capsule), hidden in game and
// overlapping dynamic objects by default. Its body is the shape at world scale.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "PhysShape.h"

#include "ShapeComponent.generated.h"

UCLASS(Abstract)
class UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shape changed: the body takes the new shape.
	virtual void UpdateBodySetup();
	// The body's shape at the current world scale.
	virtual FPhysShape GetBodyShape() const;
	bool ShouldCreatePhysicsState() const override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shape")
	FColor ShapeColor = FColor(223, 149, 157, 255);

	UPROPERTY(EditAnywhere, Category = "Shape")
	uint8 bDrawOnlyIfSelected : 1;

	// Whether navigation treats the shape as a dynamic obstacle.
	UPROPERTY(EditAnywhere, Category = "Navigation")
	uint8 bDynamicObstacle : 1;

	// The area a dynamic obstacle marks under itself; none: the navigation is cut out there.
	UPROPERTY(EditAnywhere, Category = "Navigation")
	TObjectPtr<UClass> AreaClass;

protected:
	void OnCreatePhysicsState() override;
	// The world scale the body's shape was made for.
	FVector BodyShapeScale = FVector::OneVector;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

	// The smallest absolute axis of the world scale: shapes stay round under uneven scale.
	float GetShapeScale() const;
	void ShapeChanged(bool bUpdateOverlaps);
};
