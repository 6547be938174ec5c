/*
 * Runs a boxed text field on the same editing layout as UEditableText. Input handlers check the
 * enabled state and focusability, then pass Text with freshly built settings and events to the
 * layout. The difference in this code is in measuring: the font comes from the nested text style
 * and the box padding is added around the text.
 */
#include "Components/EditableTextBox.h"

#include "Engine/Font.h"
#include "Fonts/SlateFontMeasure.h"
#include "Math/UnrealMathUtility.h"

UEditableTextBox::UEditableTextBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEditableTextBox::SetText(FText InText)
{
	Text = InText;
	// Must follow the assignment, because the layout is handed the stored Text.
	EditableTextLayout.HandleTextSetFromCode(Text);
}

FString UEditableTextBox::GetDisplayString() const
{
	return FSlateEditableTextLayout::MakeDisplayString(Text, HintText, IsPassword);
}

FSlateEditableTextLayout::FEvents UEditableTextBox::MakeEditEvents()
{
	return FSlateEditableTextLayout::MakeEvents(*this);
}

FSlateEditableTextLayout::FSettings UEditableTextBox::MakeEditSettings() const
{
	return FSlateEditableTextLayout::MakeSettings(*this);
}

FReply UEditableTextBox::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	// The whole ancestor chain counts, so a disabled parent panel blocks typing too.
	if (!IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	return EditableTextLayout.HandleKeyDown(*this, Text, InKeyEvent, MakeEditSettings(), MakeEditEvents());
}

FReply UEditableTextBox::HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	// Other buttons, disabled boxes and unfocusable boxes leave the click unhandled, so it can be
	// used elsewhere.
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabledThroughAncestors() || !IsFocusable)
	{
		return FReply::Unhandled();
	}
	return FReply::Handled().SetUserFocus(this, EFocusCause::Mouse);
}

FReply UEditableTextBox::HandleFocusReceived(const FGeometry& /*MyGeometry*/, const FFocusEvent& /*InFocusEvent*/)
{
	// No events are passed on focus gain; only the current text and settings are needed.
	EditableTextLayout.HandleFocusReceived(Text, MakeEditSettings());
	return FReply::Handled();
}

void UEditableTextBox::HandleFocusLost(const FFocusEvent& InFocusEvent)
{
	EditableTextLayout.HandleFocusLost(Text, InFocusEvent, MakeEditSettings(), MakeEditEvents());
}

FVector2D UEditableTextBox::ComputeDesiredSize() const
{
	// Measures what is displayed, so bullets count for a password and the hint counts for empty
	// text.
	FVector2D Size = FSlateFontMeasure::Get()->Measure(GetDisplayString(), WidgetStyle.TextStyle.Font);
	Size.X = FMath::Max(Size.X, double(MinimumDesiredWidth));
	// Padding comes after the minimum, so the minimum applies to the text area: text 80, minimum
	// 120 and 10 of padding on each side ask for 140.
	Size += WidgetStyle.Padding.GetDesiredSize();
	return Size;
}
