/*
 * Stores four independent side widths as a reflected value type and reduces them to per-axis
 * totals for layout. Nothing is clamped, so negative sides are kept and lower the totals.
 */
#pragma once

// Space around a widget, in slate units: left, top, right, bottom.

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"
#include "UObject/ObjectMacros.h"

#include "Margin.generated.h"

USTRUCT(BlueprintType)
struct FMargin
{
	GENERATED_BODY()

	FMargin() = default;
	// Not explicit on purpose of use: a bare float converts to a margin, so 4.0f passed as an
	// FMargin means 4 on each side.
	FMargin(float Uniform)
		: Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform)
	{
	}
	// FMargin(4, 2) gives 4 left and right and 2 top and bottom, so GetDesiredSize returns 8 by 4.
	FMargin(float Horizontal, float Vertical)
		: Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical)
	{
	}
	FMargin(float InLeft, float InTop, float InRight, float InBottom)
		: Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
	{
	}

	// Left + right, top + bottom.
	FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }
	float GetTotalSpaceAlong(EOrientation Orientation) const;

	// Exact float comparison with no tolerance.
	bool operator==(const FMargin& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}
	bool operator!=(const FMargin& Other) const { return !(*this == Other); }
	FMargin operator*(float Scale) const { return FMargin(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale); }
	FMargin operator+(const FMargin& Other) const
	{
		return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom);
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Left = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Top = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Right = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Bottom = 0.0f;
};
