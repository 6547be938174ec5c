/*
 * Connects a boxless text field to the shared FSlateEditableTextLayout, which does the actual
 * editing. The widget owns Text and hands it to the layout on each key or focus event, together
 * with settings and events built for that call. Nothing is cached between calls, so a changed
 * property counts from the next event on.
 */
#include "Components/EditableText.h"

#include "Engine/Font.h"
#include "Fonts/SlateFontMeasure.h"
#include "Math/UnrealMathUtility.h"

UEditableText::UEditableText(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UEditableText::SetText(FText InText)
{
	Text = InText;
	// The layout is told after Text is stored, so it works from the new value.
	EditableTextLayout.HandleTextSetFromCode(Text);
}

FString UEditableText::GetDisplayString() const
{
	return FSlateEditableTextLayout::MakeDisplayString(Text, HintText, IsPassword);
}

FSlateEditableTextLayout::FEvents UEditableText::MakeEditEvents()
{
	return FSlateEditableTextLayout::MakeEvents(*this);
}

FSlateEditableTextLayout::FSettings UEditableText::MakeEditSettings() const
{
	return FSlateEditableTextLayout::MakeSettings(*this);
}

FReply UEditableText::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	// Disabling any ancestor also stops typing here; the key is left unhandled for others.
	if (!IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	return EditableTextLayout.HandleKeyDown(*this, Text, InKeyEvent, MakeEditSettings(), MakeEditEvents());
}

FReply UEditableText::HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabledThroughAncestors() || !bIsFocusable)
	{
		return FReply::Unhandled();
	}
	// A click only asks for focus; its position is not used here. The layout gets involved in
	// HandleFocusReceived.
	return FReply::Handled().SetUserFocus(this, EFocusCause::Mouse);
}

FReply UEditableText::HandleFocusReceived(const FGeometry& /*MyGeometry*/, const FFocusEvent& /*InFocusEvent*/)
{
	EditableTextLayout.HandleFocusReceived(Text, MakeEditSettings());
	return FReply::Handled();
}

void UEditableText::HandleFocusLost(const FFocusEvent& InFocusEvent)
{
	// Unlike focus gain, focus loss is given the events, as it can end in a commit.
	EditableTextLayout.HandleFocusLost(Text, InFocusEvent, MakeEditSettings(), MakeEditEvents());
}

FVector2D UEditableText::ComputeDesiredSize() const
{
	FVector2D Size = FSlateFontMeasure::Get()->Measure(GetDisplayString(), WidgetStyle.Font);
	// The minimum applies to width only: text 80 wide with a minimum of 120 reports 120, and the
	// height stays as measured.
	Size.X = FMath::Max(Size.X, double(MinimumDesiredWidth));
	return Size;
}
