#pragma once

// FSlateFontMeasure: how big a text is in a font, with the fixed font metric the canvas also
// uses (FFontMetric): characters advance 0.6 x the size plus the letter spacing, lines are
// 1.2 x the size tall.

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Templates/SharedPointer.h"

class FSlateFontMeasure
{
public:
	// The measure service every widget shares.
	static TSharedRef<FSlateFontMeasure> Get();

	// Width of the widest line and height of all lines ('\n' breaks lines); an empty text is
	// 0 wide and one line tall.
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	FVector2D Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// Characters [StartIndex, EndIndex) of Text (byte indices, as FString indexes).
	FVector2D Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// Height of one line.
	float GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// Distance from the bottom of a line to its baseline (negative, as the font reports it).
	float GetBaseline(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// Advance of one character.
	float GetCharacterAdvance(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	// The index of the character under HorizontalOffset in a one-line text (Len() past the end).
	int32 FindCharacterIndexAtOffset(const FString& Text, const FSlateFontInfo& InFontInfo, float HorizontalOffset, float FontScale = 1.0f) const;
};
