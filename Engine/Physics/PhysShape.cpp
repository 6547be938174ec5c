/*
 * Builds a collision shape of each kind by setting its type and the fields that kind uses, storing
 * the values as given and leaving the rest at their defaults.
 */
#include "PhysShape.h"

FPhysShape FPhysShape::MakeSphere(double InRadius)
{
	FPhysShape Shape;
	Shape.Type = EPhysShapeType::Sphere;
	Shape.Radius = InRadius;
	return Shape;
}

FPhysShape FPhysShape::MakeBox(const FVector& InHalfExtents)
{
	FPhysShape Shape;
	Shape.Type = EPhysShapeType::Box;
	Shape.HalfExtents = InHalfExtents;
	return Shape;
}

// The half height includes the hemispheres: radius 30 with half height 90 leaves a straight middle
// part 120 long.
FPhysShape FPhysShape::MakeCapsule(double InRadius, double InHalfHeight)
{
	FPhysShape Shape;
	Shape.Type = EPhysShapeType::Capsule;
	Shape.Radius = InRadius;
	Shape.HalfHeight = InHalfHeight;
	return Shape;
}

FPhysShape FPhysShape::MakeConvex(const TArray<FVector>& InPoints)
{
	FPhysShape Shape;
	Shape.Type = EPhysShapeType::Convex;
	Shape.Points = InPoints;
	return Shape;
}

FPhysShape FPhysShape::MakeTriangleMesh(const TArray<FVector>& InVertices, const TArray<int32>& InIndices)
{
	FPhysShape Shape;
	Shape.Type = EPhysShapeType::TriangleMesh;
	Shape.Points = InVertices;
	Shape.Indices = InIndices;
	return Shape;
}
