#pragma once

// Where a widget was laid out: its local size (slate units) and where that box lies on the
// viewport (absolute pixels = local units x scale, from AbsolutePosition). Render transforms
// (translation, angle, scale) do not change it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "Geometry.generated.h"

USTRUCT(BlueprintType)
struct FGeometry
{
	GENERATED_BODY()

	FGeometry() = default;
	FGeometry(const FVector2D& InLocalSize, const FVector2D& InAbsolutePosition, float InScale)
		: LocalSize(InLocalSize), AbsolutePosition(InAbsolutePosition), Scale(InScale)
	{
	}

	const FVector2D& GetLocalSize() const { return LocalSize; }
	FVector2D GetAbsoluteSize() const { return LocalSize * double(Scale); }
	const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
	float GetAccumulatedLayoutTransformScale() const { return Scale; }

	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AbsolutePosition + LocalCoordinate * double(Scale); }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const
	{
		return Scale != 0.f ? (AbsoluteCoordinate - AbsolutePosition) / double(Scale) : FVector2D::ZeroVector;
	}
	// Whether the absolute point lies inside the box (edges included).
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const;

	// A child's geometry: LocalOffset and LocalSize in this widget's units, the child's own
	// scale on top of this one.
	FGeometry MakeChild(const FVector2D& ChildOffset, const FVector2D& ChildSize, float ChildScale = 1.0f) const
	{
		return FGeometry(ChildSize, LocalToAbsolute(ChildOffset), Scale * ChildScale);
	}

	bool operator==(const FGeometry& Other) const
	{
		return LocalSize == Other.LocalSize && AbsolutePosition == Other.AbsolutePosition && Scale == Other.Scale;
	}

	FVector2D LocalSize = FVector2D::ZeroVector;
	FVector2D AbsolutePosition = FVector2D::ZeroVector;
	float Scale = 1.0f;
};
