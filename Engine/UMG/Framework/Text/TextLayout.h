#pragma once

// How laid-out text is shaped: wrapping and case transformation.

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "UObject/ObjectMacros.h"

#include "TextLayout.generated.h"

// Where a wrapped line may break.
UENUM(BlueprintType)
enum class ETextWrappingPolicy : uint8
{
	// Between words only (a word longer than the line stays whole).
	DefaultWrapping,
	// Between words, or inside a word that does not fit on a line by itself.
	AllowPerCharacterWrapping,
};

// A case change applied to the text before it is laid out.
UENUM(BlueprintType)
enum class ETextTransformPolicy : uint8
{
	None,
	ToLower,
	ToUpper,
};

UENUM(BlueprintType)
enum class ETextFlowDirection : uint8
{
	Auto,
	LeftToRight,
	RightToLeft,
	Culture,
};

// Applies a transform policy to a string.
FString ApplyTextTransformPolicy(const FString& InText, ETextTransformPolicy Policy);

// One piece of a paragraph to lay out: text in a font, or a box of fixed size (an inline image).
struct FTextLayoutRun
{
	static FTextLayoutRun MakeText(const FString& InText, const FSlateFontInfo& InFont);
	static FTextLayoutRun MakeInline(const FVector2D& InSize);

	FString Text;
	FSlateFontInfo Font;
	FVector2D InlineSize = FVector2D::ZeroVector;
	bool bInline = false;
};

// How runs are laid out: where lines wrap, how tall lines are, the space around the text.
struct FTextLayoutSettings
{
	// Lines wrap between words past this width; 0 or less: no wrapping.
	float WrapWidth = 0.0f;
	ETextWrappingPolicy WrappingPolicy = ETextWrappingPolicy::DefaultWrapping;
	// Multiplies every line's height.
	float LineHeightPercentage = 1.0f;
	FMargin Margin;
	// The line height of an empty line.
	FSlateFontInfo DefaultFont;
	float FontScale = 1.0f;
};

// One laid-out line: its text (inline boxes as U+FFFC) and size.
struct FTextLayoutLine
{
	FString Text;
	FVector2D Size = FVector2D::ZeroVector;
};

// Lays the runs out with the fixed font metric, breaking lines at '\n' and (when wrapping)
// between words; the size of the whole text with its margin. OutLines, when given, gets the lines.
FVector2D ComputeTextLayoutSize(const TArray<FTextLayoutRun>& Runs, const FTextLayoutSettings& Settings, TArray<FTextLayoutLine>* OutLines = nullptr);
