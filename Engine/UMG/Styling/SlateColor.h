/*
 * Pairs a stored colour with a rule saying whether to use it or the foreground colour handed to
 * GetColor. The stored colour stays in place under either rule.
 */
#pragma once

// A colour that is either given or the inherited foreground colour.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "SlateColor.generated.h"

UENUM()
enum class ESlateColorStylingMode : uint8
{
	UseColor_Specified,
	UseColor_Foreground,
};

USTRUCT(BlueprintType)
struct FSlateColor
{
	GENERATED_BODY()

	FSlateColor() = default;
	// Implicit, so an FLinearColor can be passed wherever an FSlateColor is expected.
	FSlateColor(const FLinearColor& InColor)
		: SpecifiedColor(InColor)
	{
	}

	// SpecifiedColor keeps its white default here; GetColor ignores it under this rule.
	static FSlateColor UseForeground()
	{
		FSlateColor Color;
		Color.ColorUseRule = ESlateColorStylingMode::UseColor_Foreground;
		return Color;
	}

	// The given colour, or InheritedForeground for a foreground colour.
	FLinearColor GetColor(const FLinearColor& InheritedForeground = FLinearColor::White) const
	{
		return ColorUseRule == ESlateColorStylingMode::UseColor_Specified ? SpecifiedColor : InheritedForeground;
	}
	// Returns the stored colour whatever the rule, so check IsColorSpecified when the difference
	// matters.
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }

	// Two foreground colours with different stored colours compare unequal, although GetColor
	// gives the same result for both.
	bool operator==(const FSlateColor& Other) const { return SpecifiedColor == Other.SpecifiedColor && ColorUseRule == Other.ColorUseRule; }
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color")
	FLinearColor SpecifiedColor = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color")
	ESlateColorStylingMode ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
};
