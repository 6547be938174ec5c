#pragma once

// FCollisionShape: the shape a sweep or overlap query moves or tests (a line when nothing else).

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type
	{
		Line,
		Box,
		Sphere,
		Capsule,
	};
}

struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;

	// Box: half extents; sphere: X = radius; capsule: X = radius, Y = half height including the caps.
	FVector Extent = FVector::ZeroVector;

	FCollisionShape() = default;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Box;
		Shape.Extent = BoxHalfExtent;
		return Shape;
	}

	static FCollisionShape MakeSphere(float SphereRadius)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Sphere;
		Shape.Extent = FVector(SphereRadius, 0.0, 0.0);
		return Shape;
	}

	// The half height is clamped up to the radius: a capsule is never shorter than its sphere.
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Capsule;
		Shape.Extent = FVector(CapsuleRadius, FMath::Max(CapsuleRadius, CapsuleHalfHeight), 0.0);
		return Shape;
	}

	static FCollisionShape MakeCapsule(const FVector& Extent)
	{
		return MakeCapsule(float(Extent.X), float(Extent.Z));
	}

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }

	// A shape too small to test acts as a line.
	bool IsNearlyZero() const
	{
		switch (ShapeType)
		{
		case ECollisionShape::Box:
			return FMath::Abs(Extent.X) <= KINDA_SMALL_NUMBER && FMath::Abs(Extent.Y) <= KINDA_SMALL_NUMBER && FMath::Abs(Extent.Z) <= KINDA_SMALL_NUMBER;
		case ECollisionShape::Sphere:
			return FMath::Abs(Extent.X) <= KINDA_SMALL_NUMBER;
		case ECollisionShape::Capsule:
			return FMath::Abs(Extent.X) <= KINDA_SMALL_NUMBER;
		default:
			return true;
		}
	}

	// Half extents of the shape's bounding box.
	FVector GetExtent() const
	{
		switch (ShapeType)
		{
		case ECollisionShape::Box:
			return Extent;
		case ECollisionShape::Sphere:
			return FVector(Extent.X, Extent.X, Extent.X);
		case ECollisionShape::Capsule:
			return FVector(Extent.X, Extent.X, Extent.Y);
		default:
			return FVector::ZeroVector;
		}
	}

	FVector GetBox() const { return Extent; }
	float GetSphereRadius() const { return float(Extent.X); }
	float GetCapsuleRadius() const { return float(Extent.X); }
	float GetCapsuleHalfHeight() const { return float(Extent.Y); }
	float GetCapsuleAxisHalfLength() const { return FMath::Max(0.0f, float(Extent.Y - Extent.X)); }

	void SetBox(const FVector& HalfExtent) { *this = MakeBox(HalfExtent); }
	void SetSphere(float Radius) { *this = MakeSphere(Radius); }
	void SetCapsule(float Radius, float HalfHeight) { *this = MakeCapsule(Radius, HalfHeight); }

	// Shapes grown by an inflation (negative shrinks, never below zero).
	FCollisionShape Inflate(float Inflation) const;

	static const FCollisionShape LineShape;
};
