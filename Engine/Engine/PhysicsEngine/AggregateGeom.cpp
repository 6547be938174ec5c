/*
 * Turns simple collision elements into physics shapes and works out their volumes under a scale.
 * Sphere, box and capsule shapes carry sizes only, so their placement has to come from
 * GetTransform, whereas a hull's points already include its transform. Shapes are made unscaled;
 * only the volumes take a scale.
 */
#include "PhysicsEngine/AggregateGeom.h"

#include "PhysShape.h"

FPhysShape FKSphereElem::ToPhysShape() const
{
	return FPhysShape::MakeSphere(Radius);
}

float FKSphereElem::GetVolume(const FVector& Scale) const
{
	// The smallest absolute axis scale keeps the sphere round: radius 10 at scale (2, -1, 3) stays
	// 10.
	const double R = Radius * Scale.GetAbsMin();
	return float(4.0 / 3.0 * UE_DOUBLE_PI * R * R * R);
}

FPhysShape FKBoxElem::ToPhysShape() const
{
	// MakeBox is given half lengths, the element stores full ones.
	return FPhysShape::MakeBox(FVector(X * 0.5, Y * 0.5, Z * 0.5));
}

float FKBoxElem::GetVolume(const FVector& Scale) const
{
	// Rotation plays no part, as a scale multiplies any volume by the product of its axes; the
	// absolute value covers mirrored scales.
	return float(FMath::Abs(X * Scale.X * Y * Scale.Y * Z * Scale.Z));
}

FPhysShape FKSphylElem::ToPhysShape() const
{
	// The half height includes the cap: radius 20 and length 60 give 20 + 30 = 50.
	return FPhysShape::MakeCapsule(Radius, Radius + Length * 0.5);
}

float FKSphylElem::GetVolume(const FVector& Scale) const
{
	// Z stretches only the straight part, so the caps stay round: radius 10 and length 40 at scale
	// (2, 1, 3) give R = 10 and L = 120.
	const double R = Radius * FMath::Min(FMath::Abs(Scale.X), FMath::Abs(Scale.Y));
	const double L = Length * FMath::Abs(Scale.Z);
	return float(UE_DOUBLE_PI * R * R * (L + 4.0 / 3.0 * R));
}

FPhysShape FKConvexElem::ToPhysShape() const
{
	TArray<FVector> Points;
	Points.Reserve(VertexData.Num());
	for (const FVector& Vertex : VertexData)
	{
		Points.Add(Transform.TransformPosition(Vertex));
	}
	return FPhysShape::MakeConvex(Points);
}

float FKConvexElem::GetVolume(const FVector& Scale) const
{
	FBox Box(ForceInit);
	for (const FVector& Vertex : VertexData)
	{
		Box += Transform.TransformPosition(Vertex) * Scale;
	}
	// A hull without vertices leaves the box invalid and counts as no volume.
	if (!Box.IsValid)
	{
		return 0.0f;
	}
	const FVector Size = Box.GetSize();
	return float(Size.X * Size.Y * Size.Z);
}

void FKAggregateGeom::EmptyElements()
{
	// Reset keeps the allocated memory, so the lists can be refilled without allocating again.
	SphereElems.Reset();
	BoxElems.Reset();
	SphylElems.Reset();
	ConvexElems.Reset();
}

float FKAggregateGeom::GetVolume(const FVector& Scale) const
{
	// A plain sum: where elements overlap, the shared space is counted once for each of them.
	float Volume = 0.0f;
	for (const FKSphereElem& Elem : SphereElems)
	{
		Volume += Elem.GetVolume(Scale);
	}
	for (const FKBoxElem& Elem : BoxElems)
	{
		Volume += Elem.GetVolume(Scale);
	}
	for (const FKSphylElem& Elem : SphylElems)
	{
		Volume += Elem.GetVolume(Scale);
	}
	for (const FKConvexElem& Elem : ConvexElems)
	{
		Volume += Elem.GetVolume(Scale);
	}
	return Volume;
}
