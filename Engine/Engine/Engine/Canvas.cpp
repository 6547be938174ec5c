/*
 * Draws tiles, textures and single-colour materials into a render target on the CPU, and measures
 * text. SetRenderTarget comes first, since without a valid target that has a resource the draw
 * calls do nothing. Each draw method passes its own colour sampler and blend mode to
 * RasteriseTile, which finds the covered pixels, samples a colour for each and writes the result
 * of BlendPixel back.
 */
#include "Engine/Canvas.h"

#include "Engine/Font.h"
#include "Engine/Texture.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Materials/MaterialInterface.h"
#include "UObject/UObjectIterator.h"

namespace CanvasPrivate
{
// What Src over Dst gives under BlendMode.
FLinearColor BlendPixel(const FLinearColor& Dst, const FLinearColor& Src, EBlendMode BlendMode)
{
	switch (BlendMode)
	{
	case BLEND_Opaque:
		return Src;
	case BLEND_Masked:
		// Same clip value as the material default.
		return Src.A >= 0.3333f ? FLinearColor(Src.R, Src.G, Src.B, 1.0f) : Dst;
	// Additive and modulate leave the target's alpha as it was.
	case BLEND_Additive:
		return FLinearColor(Dst.R + Src.R * Src.A, Dst.G + Src.G * Src.A, Dst.B + Src.B * Src.A, Dst.A);
	case BLEND_Modulate:
		return FLinearColor(Dst.R * Src.R, Dst.G * Src.G, Dst.B * Src.B, Dst.A);
	// The source colour is taken as already multiplied by its alpha. With source red 0.5 and alpha
	// 0.5 over red 1, this gives 0.5 + 0.5 = 1, where translucent gives 0.25 + 0.5 = 0.75.
	case BLEND_AlphaComposite:
		return FLinearColor(Src.R + Dst.R * (1.0f - Src.A), Src.G + Dst.G * (1.0f - Src.A), Src.B + Dst.B * (1.0f - Src.A), Src.A + Dst.A * (1.0f - Src.A));
	// Only the source alpha counts here: it fades the target's colour and alpha alike.
	case BLEND_AlphaHoldout:
		return FLinearColor(Dst.R * (1.0f - Src.A), Dst.G * (1.0f - Src.A), Dst.B * (1.0f - Src.A), Dst.A * (1.0f - Src.A));
	case BLEND_Translucent:
	default:
		return FLinearColor(
			Src.R * Src.A + Dst.R * (1.0f - Src.A),
			Src.G * Src.A + Dst.G * (1.0f - Src.A),
			Src.B * Src.A + Dst.B * (1.0f - Src.A),
			Src.A + Dst.A * (1.0f - Src.A));
	}
}

FLinearColor Multiply(const FLinearColor& A, const FLinearColor& B)
{
	return FLinearColor(A.R * B.R, A.G * B.G, A.B * B.B, A.A * B.A);
}
}

UCanvas::UCanvas(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCanvas::SetRenderTarget(UTextureRenderTarget2D* InRenderTarget)
{
	RenderTarget = InRenderTarget;
	// RasteriseTile refuses a target without a resource, so one is made now. A null target is
	// allowed and sets the clip size to zero.
	if (RenderTarget && !RenderTarget->HasResource())
	{
		RenderTarget->UpdateResourceImmediate(true);
	}
	ClipX = RenderTarget ? float(RenderTarget->SizeX) : 0.0f;
	ClipY = RenderTarget ? float(RenderTarget->SizeY) : 0.0f;
}

template<typename SampleFunctionType>
void UCanvas::RasteriseTile(const FVector2D& Position, const FVector2D& Size, const FVector2D& UV0, const FVector2D& UVSize, float Rotation, const FVector2D& PivotPoint, EBlendMode BlendMode, SampleFunctionType&& Sample)
{
	// Rejecting empty sizes here also keeps the divisions by Size below away from zero.
	if (!IsValid(RenderTarget) || !RenderTarget->HasResource() || Size.X <= 0.0 || Size.Y <= 0.0)
	{
		return;
	}
	const int32 TargetWidth = RenderTarget->SizeX;
	const int32 TargetHeight = RenderTarget->SizeY;
	// PivotPoint is a fraction of the tile: a tile at 10, 20 wide, with pivot 0.5 turns about 20.
	const FVector2D Pivot(Position.X + Size.X * PivotPoint.X, Position.Y + Size.Y * PivotPoint.Y);
	const double Radians = FMath::DegreesToRadians(double(Rotation));
	const double Cos = FMath::Cos(Radians);
	const double Sin = FMath::Sin(Radians);

	// The screen box the turned tile covers.
	double MinX = TNumericLimits<double>::Max(), MinY = MinX, MaxX = -MinX, MaxY = -MinX;
	const FVector2D Corners[4] = { Position, FVector2D(Position.X + Size.X, Position.Y), FVector2D(Position.X, Position.Y + Size.Y), FVector2D(Position.X + Size.X, Position.Y + Size.Y) };
	for (const FVector2D& Corner : Corners)
	{
		const double DX = Corner.X - Pivot.X;
		const double DY = Corner.Y - Pivot.Y;
		const double X = Pivot.X + DX * Cos - DY * Sin;
		const double Y = Pivot.Y + DX * Sin + DY * Cos;
		MinX = FMath::Min(MinX, X);
		MaxX = FMath::Max(MaxX, X);
		MinY = FMath::Min(MinY, Y);
		MaxY = FMath::Max(MaxY, Y);
	}
	// Clamping keeps the loops inside the target, and a tile wholly outside gives an empty range.
	// The end is exclusive: an extent of -3.2 to 7.4 visits pixels 0 to 7.
	const int32 StartX = FMath::Clamp(int32(FMath::FloorToDouble(MinX)), 0, TargetWidth);
	const int32 EndX = FMath::Clamp(int32(FMath::CeilToDouble(MaxX)), 0, TargetWidth);
	const int32 StartY = FMath::Clamp(int32(FMath::FloorToDouble(MinY)), 0, TargetHeight);
	const int32 EndY = FMath::Clamp(int32(FMath::CeilToDouble(MaxY)), 0, TargetHeight);

	// A pixel belongs to the tile when its centre, turned back, lies inside the unturned tile.
	for (int32 PixelY = StartY; PixelY < EndY; ++PixelY)
	{
		for (int32 PixelX = StartX; PixelX < EndX; ++PixelX)
		{
			const double DX = double(PixelX) + 0.5 - Pivot.X;
			const double DY = double(PixelY) + 0.5 - Pivot.Y;
			// The sine signs are opposite to those used for the corners, which makes this the
			// reverse rotation.
			const double LocalX = Pivot.X + DX * Cos + DY * Sin;
			const double LocalY = Pivot.Y - DX * Sin + DY * Cos;
			// The near edges are inside and the far edges outside, so unturned tiles that share an
			// edge do not both draw a pixel centred on it. A tile from 0 to 2.5 covers pixels 0
			// and 1; the centre of pixel 2 is at 2.5 and is left out.
			if (LocalX < Position.X || LocalY < Position.Y || LocalX >= Position.X + Size.X || LocalY >= Position.Y + Size.Y)
			{
				continue;
			}
			// The fraction runs from 0 up to but not including 1. For a tile at 10, 4 wide, pixel
			// 11 has its centre at 11.5 and a fraction of 0.375, which UV0 and UVSize then map to
			// a texture coordinate.
			const double FracX = (LocalX - Position.X) / Size.X;
			const double FracY = (LocalY - Position.Y) / Size.Y;
			const FLinearColor Source = Sample(float(UV0.X + FracX * UVSize.X), float(UV0.Y + FracY * UVSize.Y));
			// Blending reads what earlier draws left, so the order of overlapping tiles matters.
			const FLinearColor Destination = RenderTarget->GetPixel(PixelX, PixelY);
			RenderTarget->SetPixel(PixelX, PixelY, CanvasPrivate::BlendPixel(Destination, Source, BlendMode));
		}
	}
}

void UCanvas::DrawTile(UTexture* Tex, double X, double Y, double XL, double YL, double U, double V, double UL, double VL, EBlendMode BlendMode)
{
	const FLinearColor Tint(DrawColor);
	// With zero rotation the pivot has no effect. A null texture fills the tile with DrawColor.
	// The lambda may hold Tint by reference because it is used only during this call.
	RasteriseTile(FVector2D(X, Y), FVector2D(XL, YL), FVector2D(U, V), FVector2D(UL, VL), 0.0f, FVector2D(0.5, 0.5), BlendMode,
		[Tex, &Tint](float SampleU, float SampleV)
		{
			return Tex ? CanvasPrivate::Multiply(Tex->SampleNearest(SampleU, SampleV), Tint) : Tint;
		});
}

void UCanvas::K2_DrawTexture(UTexture* RenderTexture, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition, FVector2D CoordinateSize, FLinearColor RenderColor, EBlendMode BlendMode, float Rotation, FVector2D PivotPoint)
{
	// Works like DrawTile but can turn the tile, and tints with RenderColor instead of DrawColor.
	RasteriseTile(ScreenPosition, ScreenSize, CoordinatePosition, CoordinateSize, Rotation, PivotPoint, BlendMode,
		[RenderTexture, &RenderColor](float SampleU, float SampleV)
		{
			return RenderTexture ? CanvasPrivate::Multiply(RenderTexture->SampleNearest(SampleU, SampleV), RenderColor) : RenderColor;
		});
}

void UCanvas::K2_DrawMaterial(UMaterialInterface* RenderMaterial, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition, FVector2D CoordinateSize, float Rotation, FVector2D PivotPoint)
{
	if (!RenderMaterial)
	{
		return;
	}
	// The colour is fetched once and used for the whole tile, so the coordinate arguments do not
	// change the result. A null material draws nothing, unlike a null texture.
	const FLinearColor Colour = RenderMaterial->GetCanvasColor();
	RasteriseTile(ScreenPosition, ScreenSize, CoordinatePosition, CoordinateSize, Rotation, PivotPoint, RenderMaterial->GetBlendMode(),
		[&Colour](float, float) { return Colour; });
}

void UCanvas::Clear(const FLinearColor& Colour)
{
	if (IsValid(RenderTarget))
	{
		RenderTarget->ClearToColor(Colour);
	}
}

void UCanvas::TextSize(const UFont* InFont, const FString& InText, double& XL, double& YL, float ScaleX, float ScaleY) const
{
	if (InFont == nullptr)
	{
		XL = 0.0;
		YL = 0.0;
		return;
	}
	const FVector2D Size = FFontMetric::Measure(InText, InFont->GetFontSize());
	// Scale is applied to the measured size: 40 by 12 at scales 2 and 0.5 gives 80 by 6.
	XL = Size.X * double(ScaleX);
	YL = Size.Y * double(ScaleY);
}

void UCanvas::TextSize(const UFont* InFont, const FString& InText, float& XL, float& YL, float ScaleX, float ScaleY) const
{
	// The double locals select the double overload; passing XL and YL straight on would make this
	// method call itself.
	double WideXL = 0.0;
	double WideYL = 0.0;
	TextSize(InFont, InText, WideXL, WideYL, ScaleX, ScaleY);
	XL = float(WideXL);
	YL = float(WideYL);
}

// Measures at scale 1; the DPI flag has no effect.
void UCanvas::StrLen(const UFont* InFont, const FString& InText, double& XL, double& YL, bool /*bDPIAware*/) const
{
	TextSize(InFont, InText, XL, YL, 1.0f, 1.0f);
}

void UCanvas::StrLen(const UFont* InFont, const FString& InText, float& XL, float& YL, bool /*bDPIAware*/) const
{
	TextSize(InFont, InText, XL, YL, 1.0f, 1.0f);
}

void UCanvas::UpdateAllCanvasSafeZoneData()
{
	for (TObjectIterator<UCanvas> It; It; ++It)
	{
		It->UpdateSafeZoneData();
	}
}

void UCanvas::UpdateSafeZoneData()
{
	SafeZonePadX = 0.0f;
	SafeZonePadY = 0.0f;
	SafeZonePadEX = 0.0f;
	SafeZonePadEY = 0.0f;
	// The paddings are zero after each update, so this count is what shows that an update ran.
	++SafeZoneUpdateCount;
}
