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
	int32 Count = 0;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const uint8 Byte = uint8(Text[Index]);
		// UTF-8 continuation bytes belong to the character before them.
		if ((Byte & 0xC0) == 0x80 || Byte == '\n' || Byte == '\r')
		{
			continue;
		}
		++Count;
	}
	return Count;
}

FVector2D FFontMetric::Measure(const FString& Text, float FontSize, int32 LetterSpacing)
{
	float Widest = 0.0f;
	int32 NumLines = 1;
	int32 LineStart = 0;
	for (int32 Index = 0; Index <= Text.Len(); ++Index)
	{
		if (Index == Text.Len() || Text[Index] == '\n')
		{
			Widest = FMath::Max(Widest, MeasureLineWidth(Text.Mid(LineStart, Index - LineStart), FontSize, LetterSpacing));
			if (Index < Text.Len())
			{
				++NumLines;
			}
			LineStart = Index + 1;
		}
	}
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
