/*
 * Limits the number of pieces and sizes the row from it.
 */
#include "Components/Throbber.h"

#include "Math/UnrealMathUtility.h"

UThrobber::UThrobber(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UThrobber::SetNumberOfPieces(int32 InNumberOfPieces)
{
	NumberOfPieces = FMath::Clamp(InNumberOfPieces, 1, 25);
}

FVector2D UThrobber::ComputeDesiredSize() const
{
	// Clamped again because the public property can be written without the setter.
	const int32 Pieces = FMath::Clamp(NumberOfPieces, 1, 25);
	return FVector2D(Image.ImageSize.X * double(Pieces), Image.ImageSize.Y);
}
