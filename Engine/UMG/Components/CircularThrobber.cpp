/*
 * Keeps the throbber's settings in range and reports its size, either the circle's bounds or a
 * single image.
 */
#include "Components/CircularThrobber.h"

#include "Math/UnrealMathUtility.h"

UCircularThrobber::UCircularThrobber(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCircularThrobber::SetNumberOfPieces(int32 InNumberOfPieces)
{
	NumberOfPieces = FMath::Clamp(InNumberOfPieces, 1, 25);
}

void UCircularThrobber::SetPeriod(float InPeriod)
{
	// The floor keeps the period above zero for zero or negative input.
	Period = FMath::Max(InPeriod, 0.01f);
}

FVector2D UCircularThrobber::ComputeDesiredSize() const
{
	if (!bEnableRadius)
	{
		return Image.ImageSize;
	}
	return FVector2D(Radius * 2.0f, Radius * 2.0f);
}
