/*
 * Measures text by passing a scaled size to FFontMetric. The size is Size * FontScale throughout,
 * while LetterSpacing goes in unscaled because it is relative to the size. The FText and range
 * overloads end in the FString one, and the font object and typeface do not affect the result.
 */
#include "Fonts/SlateFontMeasure.h"

#include "Engine/Font.h"
#include "Math/UnrealMathUtility.h"

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Get()
{
	static TSharedRef<FSlateFontMeasure> Instance = MakeShared<FSlateFontMeasure>();
	return Instance;
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return FFontMetric::Measure(Text, InFontInfo.Size * FontScale, InFontInfo.LetterSpacing);
}

FVector2D FSlateFontMeasure::Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return Measure(Text.ToString(), InFontInfo, FontScale);
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	const int32 Start = FMath::Clamp(StartIndex, 0, Text.Len());
	// Using Start as the lower bound turns a reversed range into an empty one. In a text of length
	// 5, the range 3 to 9 measures 3 to 5, and 4 to 2 measures nothing.
	const int32 End = FMath::Clamp(EndIndex, Start, Text.Len());
	return Measure(Text.Mid(Start, End - Start), InFontInfo, FontScale);
}

float FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return FFontMetric::GetLineHeight(InFontInfo.Size * FontScale);
}

float FSlateFontMeasure::GetBaseline(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	// The descent below the baseline is the extra fifth of the line.
	return -0.2f * InFontInfo.Size * FontScale;
}

float FSlateFontMeasure::GetCharacterAdvance(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return FFontMetric::GetCharacterAdvance(InFontInfo.Size * FontScale, InFontInfo.LetterSpacing);
}

int32 FSlateFontMeasure::FindCharacterIndexAtOffset(const FString& Text, const FSlateFontInfo& InFontInfo, float HorizontalOffset, float FontScale) const
{
	const float Advance = GetCharacterAdvance(InFontInfo, FontScale);
	// Strongly negative letter spacing can bring the advance to zero or below, where the walk
	// could not match offsets to characters.
	if (Advance <= 0.0f || HorizontalOffset < 0.0f)
	{
		return 0;
	}
	float PenX = 0.0f;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		// With an advance of 6, an offset of 13 passes the ends at 6 and 12 and stops before 18,
		// giving index 2.
		if (HorizontalOffset < PenX + Advance)
		{
			return Index;
		}
		PenX += Advance;
	}
	return Text.Len();
}
