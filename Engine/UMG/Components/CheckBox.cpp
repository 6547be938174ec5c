/*
 * Turns key and mouse input into toggles and lays out the optional content next to the box image.
 * A press only arms the widget, and the matching release does the toggle. Two flags carry the
 * press between handlers: bIsPressed says one is under way and bPressedByKey says which device
 * owns it, so a release from the other device is ignored.
 */
#include "Components/CheckBox.h"

#include "Framework/Application/SlateApplication.h"
#include "Math/UnrealMathUtility.h"

UCheckBox::UCheckBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCheckBox::ToggleCheckedState()
{
	// The state is stored before the broadcast, so listeners that query the check box already see
	// the new value.
	CheckedState = CheckedState == ECheckBoxState::Checked ? ECheckBoxState::Unchecked : ECheckBoxState::Checked;
	OnCheckStateChanged.Broadcast(CheckedState == ECheckBoxState::Checked);
}

FReply UCheckBox::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	if (!IsEnabledThroughAncestors() || FSlateApplication::Get().GetNavigationActionFromKey(InKeyEvent) != EUINavigationAction::Accept)
	{
		return FReply::Unhandled();
	}
	// Repeats are consumed but never start a press, so a key already held when focus arrives does
	// not arm the box.
	if (!InKeyEvent.IsRepeat())
	{
		bIsPressed = true;
		bPressedByKey = true;
	}
	return FReply::Handled();
}

FReply UCheckBox::HandleKeyUp(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	// Only a press that started here toggles: focus may have arrived between down and up.
	if (!bPressedByKey || FSlateApplication::Get().GetNavigationActionFromKey(InKeyEvent) != EUINavigationAction::Accept)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	bPressedByKey = false;
	// Checked again because the box may have been disabled since the press; the press then ends
	// without a toggle.
	if (IsEnabledThroughAncestors())
	{
		ToggleCheckedState();
	}
	return FReply::Handled();
}

FReply UCheckBox::HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	// The mouse takes over a key press in progress, and the later key release goes unhandled.
	bPressedByKey = false;
	// With the mouse captured, the release reaches this widget even when the pointer has left it,
	// so the press can be ended.
	return FReply::Handled().CaptureMouse(this);
}

FReply UCheckBox::HandleMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bIsPressed || bPressedByKey)
	{
		return FReply::Unhandled();
	}
	bIsPressed = false;
	FReply Reply = FReply::Handled().ReleaseMouseCapture();
	// Released off the box: no toggle.
	if (MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition()) && IsEnabledThroughAncestors())
	{
		ToggleCheckedState();
	}
	return Reply;
}

void UCheckBox::HandleFocusLost(const FFocusEvent& /*InFocusEvent*/)
{
	// Only a key press depends on focus; a mouse press ends with its button release.
	if (bPressedByKey)
	{
		bIsPressed = false;
		bPressedByKey = false;
	}
}

void UCheckBox::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	bIsPressed = false;
	bPressedByKey = false;
}

FVector2D UCheckBox::ComputeDesiredSize() const
{
	const UWidget* Content = GetContent();
	const bool bHasContent = Content && UMGVisibility::TakesSpace(Content->GetVisibility());
	// Padding counts only when there is content that takes space. A 16x16 box beside content of
	// 50x20, padding included, gives 66x20.
	const FVector2D ContentSize = bHasContent ? Content->GetDesiredSize() + WidgetStyle.Padding.GetDesiredSize() : FVector2D::ZeroVector;
	if (WidgetStyle.CheckBoxType == ESlateCheckBoxType::ToggleButton)
	{
		return ContentSize;
	}
	const FVector2D& BoxSize = WidgetStyle.UncheckedImage.ImageSize;
	return FVector2D(BoxSize.X + ContentSize.X, FMath::Max(BoxSize.Y, ContentSize.Y));
}

void UCheckBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	UWidget* Content = GetContent();
	if (!Content)
	{
		return;
	}
	const FMargin& Padding = WidgetStyle.Padding;
	const double BoxWidth = WidgetStyle.CheckBoxType == ESlateCheckBoxType::ToggleButton ? 0.0 : WidgetStyle.UncheckedImage.ImageSize.X;
	const FVector2D Offset(BoxWidth + Padding.Left, Padding.Top);
	// Clamped so that a geometry narrower than the box and padding gives the content zero size,
	// not a negative one.
	const FVector2D Size = FVector2D(
		FMath::Max(0.0, AllottedGeometry.GetLocalSize().X - BoxWidth - Padding.Left - Padding.Right),
		FMath::Max(0.0, AllottedGeometry.GetLocalSize().Y - Padding.Top - Padding.Bottom));
	Content->ArrangeWidget(AllottedGeometry.MakeChild(Offset, Size));
}
