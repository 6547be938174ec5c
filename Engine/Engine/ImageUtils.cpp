#include "ImageUtils.h"

DEFINE_LOG_CATEGORY_STATIC(LogImageUtils, Log, All);

namespace ImageUtilsPrivate
{
// One source column (or row) feeding an output pixel, with the share of it that is covered.
struct FTap
{
	int32 Source = 0;
	float Weight = 0.0f;
};

// For each of DstExtent output pixels, the source pixels under it; the weights add up to one.
TArray<TArray<FTap>> MakeTaps(int32 SrcExtent, int32 DstExtent)
{
	TArray<TArray<FTap>> Taps;
	Taps.SetNum(DstExtent);
	const double Scale = double(SrcExtent) / double(DstExtent);
	for (int32 Dst = 0; Dst < DstExtent; ++Dst)
	{
		const double Start = Dst * Scale;
		const double End = (Dst + 1) * Scale;
		for (int32 Source = int32(Start); Source < SrcExtent && double(Source) < End; ++Source)
		{
			const double Covered = FMath::Min(End, double(Source + 1)) - FMath::Max(Start, double(Source));
			if (Covered > 0.0)
			{
				Taps[Dst].Add({Source, float(Covered / Scale)});
			}
		}
	}
	return Taps;
}
}

bool FImageUtils::ImageResize(int32 SrcWidth, int32 SrcHeight, const TArray<FColor>& SrcData, int32 DstWidth, int32 DstHeight,
	TArray<FColor>& DstData, bool bLinearSpace, bool bForceOpaqueOutput)
{
	using namespace ImageUtilsPrivate;
	DstData.Reset();
	if (SrcWidth < 1 || SrcHeight < 1 || DstWidth < 1 || DstHeight < 1 || SrcData.Num() != SrcWidth * SrcHeight)
	{
		UE_LOG(LogImageUtils, Warning, TEXT("ImageResize: %d x %d source of %d pixels cannot be scaled to %d x %d"), SrcWidth, SrcHeight,
			SrcData.Num(), DstWidth, DstHeight);
		return false;
	}

	// Decoded once: sRGB bytes become light, linear bytes just become fractions.
	TArray<FLinearColor> Source;
	Source.Reserve(SrcData.Num());
	for (const FColor& Pixel : SrcData)
	{
		Source.Add(bLinearSpace ? Pixel.ReinterpretAsLinear() : FLinearColor::FromSRGBColor(Pixel));
	}

	const TArray<TArray<FTap>> Columns = MakeTaps(SrcWidth, DstWidth);
	const TArray<TArray<FTap>> Rows = MakeTaps(SrcHeight, DstHeight);
	DstData.Reserve(DstWidth * DstHeight);
	for (int32 Y = 0; Y < DstHeight; ++Y)
	{
		for (int32 X = 0; X < DstWidth; ++X)
		{
			FLinearColor Sum(0.0f, 0.0f, 0.0f, 0.0f);
			for (const FTap& Row : Rows[Y])
			{
				for (const FTap& Column : Columns[X])
				{
					Sum += Source[Row.Source * SrcWidth + Column.Source] * (Row.Weight * Column.Weight);
				}
			}
			FColor Out = bLinearSpace ? Sum.QuantizeRound() : Sum.ToFColorSRGB();
			if (bForceOpaqueOutput)
			{
				Out.A = 255;
			}
			DstData.Add(Out);
		}
	}
	return true;
}
