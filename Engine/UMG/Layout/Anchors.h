#pragma once

// Where a canvas slot is pinned in its parent, as fractions (0..1) of the parent's size.
// Minimum equal to Maximum on an axis pins a point; apart, the slot stretches between them.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "Anchors.generated.h"

USTRUCT(BlueprintType)
struct FAnchors
{
	GENERATED_BODY()

	FAnchors() = default;
	explicit FAnchors(float UnifromAnchors)
		: Minimum(UnifromAnchors, UnifromAnchors), Maximum(UnifromAnchors, UnifromAnchors)
	{
	}
	FAnchors(float Horizontal, float Vertical)
		: Minimum(Horizontal, Vertical), Maximum(Horizontal, Vertical)
	{
	}
	FAnchors(float MinX, float MinY, float MaxX, float MaxY)
		: Minimum(MinX, MinY), Maximum(MaxX, MaxY)
	{
	}

	bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
	bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }

	bool operator==(const FAnchors& Other) const { return Minimum == Other.Minimum && Maximum == Other.Maximum; }
	bool operator!=(const FAnchors& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Anchors")
	FVector2D Minimum = FVector2D(0.0, 0.0);
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Anchors")
	FVector2D Maximum = FVector2D(0.0, 0.0);
};
