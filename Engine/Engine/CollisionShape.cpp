/*
 * Provides the shared line shape and the resizing of query shapes.
 */
#include "CollisionShape.h"

const FCollisionShape FCollisionShape::LineShape;

FCollisionShape FCollisionShape::Inflate(float Inflation) const
{
	// Each extent grows by the inflation; a shrink stops at zero.
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		// Axes clamp separately: half extents (10, 20, 30) inflated by -15 become (0, 5, 15).
		return MakeBox(FVector(FMath::Max(0.0, Extent.X + Inflation), FMath::Max(0.0, Extent.Y + Inflation), FMath::Max(0.0, Extent.Z + Inflation)));
	case ECollisionShape::Sphere:
		return MakeSphere(FMath::Max(0.0f, float(Extent.X) + Inflation));
	case ECollisionShape::Capsule:
	{
		const float Radius = FMath::Max(0.0f, float(Extent.X) + Inflation);
		const float HalfHeight = FMath::Max(0.0f, float(Extent.Y) + Inflation);
		// MakeCapsule raises the half height to at least the radius.
		return MakeCapsule(Radius, HalfHeight);
	}
	default:
		return *this;
	}
}
