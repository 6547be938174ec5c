/*
 * Produces a repeatable picture from pixel coordinates alone, unless a custom painter is
 * installed. Both Paint overloads go through Sample, which picks the painter or the gradient for
 * each pixel, so arrays and render targets of equal size receive the same colours.
 */
#include "Engine/SyntheticPicture.h"

#include "Engine/TextureRenderTarget2D.h"

namespace SyntheticPicturePrivate
{
FSyntheticPicture::FPainter& Painter()
{
	// A function-local static is constructed on first use, so the painter can be set during static
	// initialisation too.
	static FSyntheticPicture::FPainter Installed;
	return Installed;
}

uint8 Ramp(int32 Position, int32 Extent)
{
	// Extent 5 gives 0, 63, 127, 191, 255, so both edges reach full range. An extent of 1 would
	// divide by zero and yields 0 instead.
	return Extent > 1 ? uint8((Position * 255) / (Extent - 1)) : uint8(0);
}
}

FColor FSyntheticPicture::Gradient(int32 X, int32 Y, int32 Width, int32 Height)
{
	return FColor(SyntheticPicturePrivate::Ramp(X, Width), SyntheticPicturePrivate::Ramp(Y, Height), 96, 255);
}

void FSyntheticPicture::SetPainter(FPainter InPainter)
{
	SyntheticPicturePrivate::Painter() = MoveTemp(InPainter);
}

void FSyntheticPicture::ResetPainter()
{
	SyntheticPicturePrivate::Painter() = nullptr;
}

FColor FSyntheticPicture::Sample(int32 X, int32 Y, int32 Width, int32 Height)
{
	const FPainter& Installed = SyntheticPicturePrivate::Painter();
	return Installed ? Installed(X, Y, Width, Height) : Gradient(X, Y, Width, Height);
}

void FSyntheticPicture::Paint(int32 Width, int32 Height, TArray<FColor>& OutPixels)
{
	// Cleared before the size check, so an invalid size leaves no old pixels behind.
	OutPixels.Reset();
	if (Width <= 0 || Height <= 0)
	{
		return;
	}
	OutPixels.Reserve(Width * Height);
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			OutPixels.Add(Sample(X, Y, Width, Height));
		}
	}
}

void FSyntheticPicture::Paint(UTextureRenderTarget2D& Target)
{
	// The target reads eight-bit and linear-gamma pixels back as stored and encodes the rest to
	// sRGB, so each byte goes in the way it will come out.
	const bool bStoredAsBytes = IsEightBitPixelFormat(Target.GetFormat()) || Target.bForceLinearGamma;
	const int32 Width = Target.SizeX;
	const int32 Height = Target.SizeY;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			const FColor Colour = Sample(X, Y, Width, Height);
			Target.SetPixel(X, Y, bStoredAsBytes ? Colour.ReinterpretAsLinear() : FLinearColor::FromSRGBColor(Colour));
		}
	}
}
