/*
 * Describes a body's simple collision as four lists of elements, one list per kind of shape. Each
 * element holds its own size and placement, and offers its placement as a transform, its physics
 * shape and its volume under a scale. The aggregate adds up the volumes of its elements. Convex
 * hulls differ from the rest: their shape already contains their transform.
 */
#pragma once

// The simple collision of a body setup: spheres, boxes, capsules ("sphyls") and convex hulls,
// each placed in the body's local space.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "AggregateGeom.generated.h"

// A forward declaration is enough to declare the ToPhysShape methods; code that calls them needs
// the full type from PhysShape.h.
struct FPhysShape;

USTRUCT()
struct FKSphereElem
{
	GENERATED_BODY()

	FKSphereElem() = default;
	explicit FKSphereElem(float InRadius) : Radius(InRadius) {}

	// A sphere looks the same however it is turned, so its transform has a position only.
	FTransform GetTransform() const { return FTransform(Center); }
	FPhysShape ToPhysShape() const;
	float GetVolume(const FVector& Scale) const;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FVector Center = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Shape")
	float Radius = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FName Name;
};

USTRUCT()
struct FKBoxElem
{
	GENERATED_BODY()

	FKBoxElem() = default;
	// One length for all three axes makes a cube; explicit keeps a bare float from turning into a
	// box unnoticed.
	explicit FKBoxElem(float InSize) : X(InSize), Y(InSize), Z(InSize) {}
	FKBoxElem(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

	// Center is the middle of the box, not a corner: with X = 10 it reaches 5 to either side along
	// its own X axis.
	FTransform GetTransform() const { return FTransform(Rotation, Center); }
	FPhysShape ToPhysShape() const;
	float GetVolume(const FVector& Scale) const;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FVector Center = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FRotator Rotation = FRotator::ZeroRotator;

	// Full lengths along the box's own axes.
	UPROPERTY(EditAnywhere, Category = "Shape")
	float X = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Shape")
	float Y = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Shape")
	float Z = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FName Name;
};

// A capsule along its local Z axis.
USTRUCT()
struct FKSphylElem
{
	GENERATED_BODY()

	FKSphylElem() = default;
	// InLength leaves out the caps, so a capsule of total height 100 and radius 20 takes a length
	// of 60.
	FKSphylElem(float InRadius, float InLength) : Radius(InRadius), Length(InLength) {}

	FTransform GetTransform() const { return FTransform(Rotation, Center); }
	FPhysShape ToPhysShape() const;
	float GetVolume(const FVector& Scale) const;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FVector Center = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FRotator Rotation = FRotator::ZeroRotator;

	// Shared by the caps and the straight part, so the total height is Length + 2 * Radius. A
	// Length of 0 leaves a sphere.
	UPROPERTY(EditAnywhere, Category = "Shape")
	float Radius = 1.0f;

	// Length of the straight part between the two hemispheres.
	UPROPERTY(EditAnywhere, Category = "Shape")
	float Length = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FName Name;
};

// A hull given by its points, which lie in the element's own space until Transform takes them into
// the body's space.
USTRUCT()
struct FKConvexElem
{
	GENERATED_BODY()

	FTransform GetTransform() const { return Transform; }
	void SetTransform(const FTransform& InTransform) { Transform = InTransform; }
	// Applies Transform to each vertex, so placing the result by GetTransform as well would move
	// the hull twice.
	FPhysShape ToPhysShape() const;
	// The hull's bounding box volume: close enough for default masses.
	float GetVolume(const FVector& Scale) const;

	UPROPERTY(EditAnywhere, Category = "Shape")
	TArray<FVector> VertexData;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FTransform Transform;

	UPROPERTY(EditAnywhere, Category = "Shape")
	FName Name;
};

// The lists are independent and may be empty. A further kind of element has to be added to
// GetElementCount, EmptyElements and GetVolume alike, or it would be left out of the count,
// survive emptying or add no volume.
USTRUCT()
struct FKAggregateGeom
{
	GENERATED_BODY()

	int32 GetElementCount() const { return SphereElems.Num() + BoxElems.Num() + SphylElems.Num() + ConvexElems.Num(); }
	void EmptyElements();
	// Gives 0 when there are no elements.
	float GetVolume(const FVector& Scale) const;

	UPROPERTY(EditAnywhere, Category = "Aggregate Geometry")
	TArray<FKSphereElem> SphereElems;

	UPROPERTY(EditAnywhere, Category = "Aggregate Geometry")
	TArray<FKBoxElem> BoxElems;

	UPROPERTY(EditAnywhere, Category = "Aggregate Geometry")
	TArray<FKSphylElem> SphylElems;

	UPROPERTY(EditAnywhere, Category = "Aggregate Geometry")
	TArray<FKConvexElem> ConvexElems;
};
