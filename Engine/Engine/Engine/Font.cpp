/*
 * Measures text by arithmetic alone: a width comes from a character count, the font size and the
 * spacing, never from glyph shapes. UFont derives its size, passes it to Measure and rounds the
 * result up to whole pixels.
 */
#include "Engine/Font.h"

#include "Math/UnrealMathUtility.h"

float FFontMetric::GetCharacterAdvance(float FontSize, int32 LetterSpacing)
{
	// In thousandths, so whole sizes give exact widths.
	return float(double(FontSize) * double(600 + LetterSpacing) / 1000.0);
}

float FFontMetric::GetLineHeight(float FontSize)
{
	return float(double(FontSize) * 12.0 / 10.0);
}

int32 FFontMetric::CountCharacters(const FString& Text)
{
	// Line breaks are ASCII, so they are found among the bytes.
	int32 Breaks = 0;
	for (const TCHAR Byte : Text)
	{
		Breaks += (Byte == '\n' || Byte == '\r') ? 1 : 0;
	}
	return Text.Len() - Breaks;
}

// At size 10 with no extra spacing, a two-line text of "Hi" and "abc" is 3 x 10 x 600 / 1000 = 18
// wide and 2 x 12 = 24 tall.
FVector2D FFontMetric::Measure(const FString& Text, float FontSize, int32 LetterSpacing)
{
	float Widest = 0.0f;
	TArray<FString> Lines;
	// Passing false keeps empty lines, so blank lines still add height.
	Text.ParseIntoArray(Lines, TEXT("\n"), false);
	for (const FString& Line : Lines)
	{
		Widest = FMath::Max(Widest, MeasureLineWidth(Line, FontSize, LetterSpacing));
	}
	// Holds the height at one line even when the split yields nothing.
	const int32 NumLines = FMath::Max(Lines.Num(), 1);
	return FVector2D(Widest, double(FontSize) * 12.0 * double(NumLines) / 10.0);
}

float FFontMetric::MeasureLineWidth(const FString& Text, float FontSize, int32 LetterSpacing)
{
	return float(double(CountCharacters(Text)) * double(FontSize) * double(600 + LetterSpacing) / 1000.0);
}

UFont::UFont(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float UFont::GetFontSize() const
{
	return FMath::Max(0.0f, float(LegacyFontSize) * ScalingFactor);
}

int32 UFont::GetStringSize(const FString& Text) const
{
	return FMath::CeilToInt(FFontMetric::Measure(Text, GetFontSize()).X);
}

int32 UFont::GetStringHeightSize(const FString& Text) const
{
	return FMath::CeilToInt(FFontMetric::Measure(Text, GetFontSize()).Y);
}
