/*
 * Looks styles up by name in one map per kind of value, so the same name can exist in several. A
 * missing name gives a default, and only the text style lookup logs it.
 */
#include "Styling/SlateStyleSet.h"

DEFINE_LOG_CATEGORY_STATIC(LogSlateStyleSet, Log, All);

FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
	: StyleSetName(InStyleSetName)
{
}

const FTextBlockStyle& FSlateStyleSet::GetTextStyle(const FName PropertyName) const
{
	if (const FTextBlockStyle* Style = TextStyles.Find(PropertyName))
	{
		return *Style;
	}
	UE_LOG(LogSlateStyleSet, Warning, TEXT("Style set %s has no text style %s"), *StyleSetName.ToString(), *PropertyName.ToString());
	// Static, so the returned reference outlives the call.
	static const FTextBlockStyle DefaultStyle;
	return DefaultStyle;
}

FLinearColor FSlateStyleSet::GetColor(const FName PropertyName) const
{
	const FSlateColor* Color = Colors.Find(PropertyName);
	// Drops the foreground rule; GetSlateColor keeps it.
	return Color ? Color->GetSpecifiedColor() : FLinearColor::White;
}

FSlateColor FSlateStyleSet::GetSlateColor(const FName PropertyName) const
{
	const FSlateColor* Color = Colors.Find(PropertyName);
	// The fallback is a specified white, not the inherited foreground.
	return Color ? *Color : FSlateColor();
}

float FSlateStyleSet::GetFloat(const FName PropertyName) const
{
	const float* Value = Floats.Find(PropertyName);
	return Value ? *Value : 0.0f;
}

FMargin FSlateStyleSet::GetMargin(const FName PropertyName) const
{
	const FMargin* Value = Margins.Find(PropertyName);
	return Value ? *Value : FMargin();
}
