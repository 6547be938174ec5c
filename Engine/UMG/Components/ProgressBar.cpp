/*
 * Measures the bar from its style images and border padding.
 */
#include "Components/ProgressBar.h"

#include "Math/UnrealMathUtility.h"

UProgressBar::UProgressBar(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FVector2D UProgressBar::ComputeDesiredSize() const
{
	const FVector2D& Background = WidgetStyle.BackgroundImage.ImageSize;
	const FVector2D& Fill = WidgetStyle.FillImage.ImageSize;
	// Padding counts on both sides: images of 100x10 and 80x16 with padding 2x1 give 104x18.
	return FVector2D(FMath::Max(Background.X, Fill.X), FMath::Max(Background.Y, Fill.Y)) + BorderPadding * 2.0;
}
