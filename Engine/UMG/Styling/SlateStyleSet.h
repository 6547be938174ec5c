#pragma once

// FSlateStyleSet: a named set of styles looked up by name: text styles, brushes, colours, floats
// and margins. A rich text block keeps one with a text style per row of its style table.

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"

#include <type_traits>

class FSlateStyleSet
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName);
	virtual ~FSlateStyleSet() = default;

	const FName& GetStyleSetName() const { return StyleSetName; }

	// Stores (or replaces) the value under PropertyName.
	void Set(const FName PropertyName, const FTextBlockStyle& InStyle) { TextStyles.Add(PropertyName, InStyle); }
	void Set(const FName PropertyName, const FSlateBrush& InBrush) { Brushes.Add(PropertyName, InBrush); }
	void Set(const FName PropertyName, const FLinearColor& InColor) { Colors.Add(PropertyName, FSlateColor(InColor)); }
	void Set(const FName PropertyName, const FSlateColor& InColor) { Colors.Add(PropertyName, InColor); }
	void Set(const FName PropertyName, float InFloat) { Floats.Add(PropertyName, InFloat); }
	void Set(const FName PropertyName, const FMargin& InMargin) { Margins.Add(PropertyName, InMargin); }

	// The text style under the name (a default style, reported, when there is none).
	template<typename WidgetStyleType>
	const WidgetStyleType& GetWidgetStyle(const FName PropertyName) const
	{
		static_assert(std::is_same_v<WidgetStyleType, FTextBlockStyle>, "Style sets hold text styles only");
		return GetTextStyle(PropertyName);
	}
	template<typename WidgetStyleType>
	bool HasWidgetStyle(const FName PropertyName) const
	{
		static_assert(std::is_same_v<WidgetStyleType, FTextBlockStyle>, "Style sets hold text styles only");
		return TextStyles.Contains(PropertyName);
	}
	const FTextBlockStyle& GetTextStyle(const FName PropertyName) const;
	// Null when there is no brush of that name.
	const FSlateBrush* GetBrush(const FName PropertyName) const { return Brushes.Find(PropertyName); }
	FLinearColor GetColor(const FName PropertyName) const;
	FSlateColor GetSlateColor(const FName PropertyName) const;
	float GetFloat(const FName PropertyName) const;
	FMargin GetMargin(const FName PropertyName) const;

	// The names of the text styles, in the order they were first set.
	void GetTextStyleNames(TArray<FName>& OutNames) const { TextStyles.GetKeys(OutNames); }

private:
	FName StyleSetName;
	TMap<FName, FTextBlockStyle> TextStyles;
	TMap<FName, FSlateBrush> Brushes;
	TMap<FName, FSlateColor> Colors;
	TMap<FName, float> Floats;
	TMap<FName, FMargin> Margins;
};
