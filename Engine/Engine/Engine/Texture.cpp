/*
 * Keeps an image as an array of linear colours. AllocatePixels sets the size and the array
 * together, StorePixel changes single texels, and both pass colours through QuantizeForFormat, so
 * PixelFormat has to be set before either is called.
 */
#include "Engine/Texture.h"

UTexture::UTexture(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FLinearColor UTexture::SampleNearest(float U, float V) const
{
	if (PixelWidth <= 0 || PixelHeight <= 0)
	{
		return FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	}
	// Floor picks the texel that contains the point: with a width of 4, U = 0.5 gives 2, while U =
	// 1.0 gives 4 and is clamped to 3.
	const int32 X = FMath::Clamp(FMath::FloorToInt(U * float(PixelWidth)), 0, PixelWidth - 1);
	const int32 Y = FMath::Clamp(FMath::FloorToInt(V * float(PixelHeight)), 0, PixelHeight - 1);
	return Pixels[Y * PixelWidth + X];
}

FLinearColor UTexture::GetPixel(int32 X, int32 Y) const
{
	if (X < 0 || Y < 0 || X >= PixelWidth || Y >= PixelHeight || Pixels.Num() != PixelWidth * PixelHeight)
	{
		return FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	}
	return Pixels[Y * PixelWidth + X];
}

void UTexture::AllocatePixels(int32 InWidth, int32 InHeight, const FLinearColor& Fill)
{
	PixelWidth = FMath::Max(InWidth, 0);
	PixelHeight = FMath::Max(InHeight, 0);
	Pixels.Init(QuantizeForFormat(Fill), PixelWidth * PixelHeight);
}

bool UTexture::StorePixel(int32 X, int32 Y, const FLinearColor& Colour)
{
	if (X < 0 || Y < 0 || X >= PixelWidth || Y >= PixelHeight || Pixels.Num() != PixelWidth * PixelHeight)
	{
		return false;
	}
	Pixels[Y * PixelWidth + X] = QuantizeForFormat(Colour);
	return true;
}

FLinearColor UTexture::QuantizeForFormat(const FLinearColor& Colour) const
{
	if (!IsEightBitPixelFormat(PixelFormat))
	{
		return Colour;
	}
	// Out-of-range values are clamped first. For example, 0.25 becomes 63.75, rounds to 64 and is
	// kept as 64 / 255, about 0.251.
	auto Quantize = [](float Value) { return float(FMath::RoundToInt(FMath::Clamp(Value, 0.0f, 1.0f) * 255.0f)) / 255.0f; };
	return FLinearColor(Quantize(Colour.R), Quantize(Colour.G), Quantize(Colour.B), Quantize(Colour.A));
}
