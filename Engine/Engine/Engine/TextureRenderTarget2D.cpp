/*
 * Manages a drawable texture whose requested size and format (SizeX, SizeY, GetFormat) are kept
 * apart from the storage that exists (PixelWidth, PixelHeight, PixelFormat).
 * UpdateResourceImmediate brings the storage in line with the request, and the drawing calls go
 * through EnsureStorage first.
 */
#include "Engine/TextureRenderTarget2D.h"

EPixelFormat GetPixelFormatFromRenderTargetFormat(ETextureRenderTargetFormat RTFormat)
{
	switch (RTFormat)
	{
	case RTF_R8: return PF_G8;
	// RG8 shares the four-channel eight-bit format, as RG32f below shares the four-channel float
	// one.
	case RTF_RG8:
	case RTF_RGBA8:
	case RTF_RGBA8_SRGB: return PF_B8G8R8A8;
	case RTF_R16f: return PF_R16F;
	case RTF_RG16f: return PF_G16R16F;
	case RTF_R32f: return PF_R32_FLOAT;
	case RTF_RG32f:
	case RTF_RGBA32f: return PF_A32B32G32R32F;
	case RTF_RGB10A2: return PF_A2B10G10R10;
	case RTF_RGBA16f:
	default: return PF_FloatRGBA;
	}
}

UTextureRenderTarget::UTextureRenderTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UTextureRenderTarget2D::UTextureRenderTarget2D(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SRGB = false;
}

EPixelFormat UTextureRenderTarget2D::GetFormat() const
{
	return OverrideFormat != PF_Unknown ? OverrideFormat : GetPixelFormatFromRenderTargetFormat(RenderTargetFormat);
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
	OverrideFormat = PF_Unknown;
	ResizeTarget(InSizeX, InSizeY);
}

void UTextureRenderTarget2D::InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma)
{
	OverrideFormat = InOverrideFormat;
	bForceLinearGamma = bInForceLinearGamma;
	ResizeTarget(InSizeX, InSizeY);
}

void UTextureRenderTarget2D::ResizeTarget(uint32 InSizeX, uint32 InSizeY)
{
	// Limited while still unsigned, so 4294967295 becomes 16384 and not a negative int32.
	SizeX = int32(FMath::Min<uint32>(InSizeX, 16384u));
	SizeY = int32(FMath::Min<uint32>(InSizeY, 16384u));
	UpdateResourceImmediate(true);
}

void UTextureRenderTarget2D::UpdateResourceImmediate(bool bClearRenderTarget)
{
	PixelFormat = GetFormat();
	if (SizeX < 1 || SizeY < 1)
	{
		// Dropping the storage makes HasResource false until a size of at least 1 is set.
		AllocatePixels(0, 0, ClearColor);
		return;
	}
	if (bClearRenderTarget || !HasResource())
	{
		AllocatePixels(SizeX, SizeY, ClearColor);
	}
}

void UTextureRenderTarget2D::EnsureStorage()
{
	if (!HasResource() || PixelFormat != GetFormat())
	{
		// When only the format changed this passes false: PixelFormat is updated and the stored
		// pixels keep their values.
		UpdateResourceImmediate(!HasResource());
	}
}

void UTextureRenderTarget2D::ClearToColor(const FLinearColor& Colour)
{
	EnsureStorage();
	Pixels.Init(QuantizeForFormat(Colour), PixelWidth * PixelHeight);
}

bool UTextureRenderTarget2D::SetPixel(int32 X, int32 Y, const FLinearColor& Colour)
{
	EnsureStorage();
	return StorePixel(X, Y, Colour);
}

FLinearColor UTextureRenderTarget2D::GetPixel(int32 X, int32 Y) const
{
	// If SizeX or SizeY changed without an update, HasResource is false and the old pixels are not
	// read.
	return HasResource() ? Super::GetPixel(X, Y) : FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

FColor UTextureRenderTarget2D::ReadPixelColor(int32 X, int32 Y) const
{
	const FLinearColor Colour = GetPixel(X, Y);
	if (IsEightBitPixelFormat(GetFormat()) || bForceLinearGamma)
	{
		return Colour.QuantizeRound();
	}
	return Colour.ToFColorSRGB();
}
