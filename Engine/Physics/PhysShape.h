#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Math/Vector.h"

// Kinds of collision geometry a body or a sweep can use.
enum class EPhysShapeType : uint8
{
	Sphere,
	Box,
	Capsule,
	Convex,
	TriangleMesh,
};

// Collision geometry in the body's local space, before the transform's scale is applied.
struct FPhysShape
{
	EPhysShapeType Type = EPhysShapeType::Sphere;
	// Sphere and capsule radius.
	double Radius = 0.0;
	// Capsule half height along Z, hemispheres included (never less than Radius).
	double HalfHeight = 0.0;
	// Box half extents.
	FVector HalfExtents = FVector::ZeroVector;
	// Convex hull points, or triangle mesh vertices.
	TArray<FVector> Points;
	// Triangle mesh indices, three per triangle.
	TArray<int32> Indices;

	static FPhysShape MakeSphere(double InRadius);
	static FPhysShape MakeBox(const FVector& InHalfExtents);
	static FPhysShape MakeCapsule(double InRadius, double InHalfHeight);
	static FPhysShape MakeConvex(const TArray<FVector>& InPoints);
	static FPhysShape MakeTriangleMesh(const TArray<FVector>& InVertices, const TArray<int32>& InIndices);

	// Sweeps accept only the shapes that have a single convex volume.
	bool IsConvex() const { return Type != EPhysShapeType::TriangleMesh; }
};
