/*
 * Turns mouse, key and focus events into pressed, released, clicked and hover events, and picks
 * the look and padding for the current state. The handlers record which input holds the button,
 * then go through Press, Release and Click. Release comes before Click on each path, so click
 * listeners find the button already up.
 */
#include "Components/Button.h"

#include "Components/ButtonSlot.h"
#include "Framework/Application/SlateApplication.h"
#include "Layout/ArrangeUtils.h"

UButton::UButton(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A pressed button's content sinks by two units, as the default style draws it.
	WidgetStyle.NormalPadding = FMargin(2.f, 2.f, 2.f, 2.f);
	// Top and bottom add up to 4 in both states (2 + 2 and 3 + 1), so pressing shifts the content
	// without changing the desired size.
	WidgetStyle.PressedPadding = FMargin(2.f, 3.f, 2.f, 1.f);
}

UClass* UButton::GetSlotClass() const
{
	return UButtonSlot::StaticClass();
}

const FSlateBrush& UButton::GetCurrentBrush() const
{
	// Disabled is tested first, so a button disabled while held or hovered still shows the
	// disabled brush.
	if (!IsEnabledThroughAncestors())
	{
		return WidgetStyle.Disabled;
	}
	if (bIsPressed)
	{
		return WidgetStyle.Pressed;
	}
	return bHovered ? WidgetStyle.Hovered : WidgetStyle.Normal;
}

const FSlateColor& UButton::GetCurrentForeground() const
{
	if (!IsEnabledThroughAncestors())
	{
		return WidgetStyle.DisabledForeground;
	}
	if (bIsPressed)
	{
		return WidgetStyle.PressedForeground;
	}
	return bHovered ? WidgetStyle.HoveredForeground : WidgetStyle.NormalForeground;
}

FVector2D UButton::ComputeDesiredSize() const
{
	const UWidget* Content = GetContent();
	const FMargin& StylePadding = bIsPressed ? WidgetStyle.PressedPadding : WidgetStyle.NormalPadding;
	// The style padding counts even without content. With the default paddings, content of 50 x 20
	// gives 50 + 8 + 4 = 62 by 20 + 4 + 4 = 28.
	FVector2D Size = StylePadding.GetDesiredSize();
	if (Content && UMGVisibility::TakesSpace(Content->GetVisibility()))
	{
		const UButtonSlot* ButtonSlot = Cast<UButtonSlot>(GetContentSlot());
		Size += Content->GetDesiredSize() + (ButtonSlot ? ButtonSlot->Padding.GetDesiredSize() : FVector2D::ZeroVector);
	}
	return Size;
}

void UButton::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	UWidget* Content = GetContent();
	if (!Content || !UMGVisibility::TakesSpace(Content->GetVisibility()))
	{
		return;
	}
	const UButtonSlot* ButtonSlot = Cast<UButtonSlot>(GetContentSlot());
	const FMargin& StylePadding = bIsPressed ? WidgetStyle.PressedPadding : WidgetStyle.NormalPadding;
	const FMargin SlotPadding = ButtonSlot ? ButtonSlot->Padding : FMargin();
	// Both paddings are added edge by edge. Pressed with the defaults, that is 6 left, 5 top, 6
	// right and 3 bottom.
	const FMargin Padding(StylePadding.Left + SlotPadding.Left, StylePadding.Top + SlotPadding.Top, StylePadding.Right + SlotPadding.Right,
		StylePadding.Bottom + SlotPadding.Bottom);
	FVector2D Offset;
	FVector2D Size;
	FArrangeUtils::AlignChild(AllottedGeometry.GetLocalSize(), Content->GetDesiredSize(), Padding,
		ButtonSlot ? ButtonSlot->GetHorizontalAlignment() : HAlign_Center, ButtonSlot ? ButtonSlot->GetVerticalAlignment() : VAlign_Center, Offset,
		Size);
	Content->ArrangeWidget(AllottedGeometry.MakeChild(Offset, Size));
}

void UButton::ReleaseSlateResources(bool bReleaseChildren)
{
	// The flags are cleared directly, not through Release, so no released or unhovered event is
	// raised during teardown.
	bIsPressed = false;
	bPointerPressed = false;
	bKeyPressed = false;
	bHovered = false;
	Super::ReleaseSlateResources(bReleaseChildren);
}

void UButton::Press()
{
	// A second input arriving while the button is already down raises no second OnPressed.
	if (!bIsPressed)
	{
		bIsPressed = true;
		OnPressed.Broadcast();
	}
}

void UButton::Release()
{
	// Both sources are cleared together: letting go of either the key or the mouse ends the whole
	// press. The flags change before the broadcast, so a listener calling IsPressed gets false.
	bPointerPressed = false;
	bKeyPressed = false;
	if (bIsPressed)
	{
		bIsPressed = false;
		OnReleased.Broadcast();
	}
}

void UButton::Click()
{
	OnClicked.Broadcast();
}

FReply UButton::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	if (!IsEnabledThroughAncestors() || FSlateApplication::Get().GetNavigationActionFromKey(InKeyEvent) != EUINavigationAction::Accept)
	{
		return FReply::Unhandled();
	}
	// Holding accept does not click again.
	if (InKeyEvent.IsRepeat() || bKeyPressed)
	{
		return FReply::Handled();
	}
	bKeyPressed = true;
	Press();
	// Release also clears bKeyPressed, so the key up that follows is left unhandled and cannot
	// click again.
	if (PressMethod == EButtonPressMethod::ButtonPress)
	{
		Release();
		Click();
	}
	return FReply::Handled();
}

FReply UButton::HandleKeyUp(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	// Ignores a key up whose key down went elsewhere or was dropped when focus was lost.
	if (!bKeyPressed || FSlateApplication::Get().GetNavigationActionFromKey(InKeyEvent) != EUINavigationAction::Accept)
	{
		return FReply::Unhandled();
	}
	Release();
	// A button disabled while the key was held is still released, but does not click.
	if (PressMethod != EButtonPressMethod::ButtonPress && IsEnabledThroughAncestors())
	{
		Click();
	}
	return FReply::Handled();
}

FReply UButton::HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	bPointerPressed = true;
	bPointerMovedOff = false;
	Press();
	// The press ends at once and needs no capture; the later mouse up finds bPointerPressed false
	// and is left unhandled.
	if (ClickMethod == EButtonClickMethod::MouseDown)
	{
		Release();
		Click();
		return FReply::Handled();
	}
	// Until the button comes up, the pointer belongs to this button.
	return FReply::Handled().CaptureMouse(this);
}

FReply UButton::HandleMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	const bool bWasPressed = bPointerPressed;
	// MouseUp is the one method that accepts a release whose press began elsewhere.
	if (!bWasPressed && ClickMethod != EButtonClickMethod::MouseUp)
	{
		return FReply::Unhandled();
	}
	// Capture also delivers releases made outside the button, so the position has to be tested.
	const bool bOverButton = MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition());
	const bool bMovedOff = bPointerMovedOff;
	Release();
	FReply Reply = FReply::Handled();
	if (HasMouseCapture())
	{
		Reply.ReleaseMouseCapture();
	}
	// Press, drag off, drag back and release: DownAndUp clicks, PreciseClick does not, because
	// bPointerMovedOff stays set until the next press.
	const bool bClicks = bOverButton && IsEnabledThroughAncestors() && ClickMethod != EButtonClickMethod::MouseDown
		&& !(ClickMethod == EButtonClickMethod::PreciseClick && bMovedOff);
	if (bClicks)
	{
		Click();
	}
	return Reply;
}

FReply UButton::HandleMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (bPointerPressed && !MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition()))
	{
		bPointerMovedOff = true;
	}
	return FReply::Unhandled();
}

void UButton::HandleMouseEnter(const FGeometry& /*MyGeometry*/, const FPointerEvent& /*MouseEvent*/)
{
	// Repeated enter events while already hovered raise OnHovered only once.
	if (!bHovered)
	{
		bHovered = true;
		OnHovered.Broadcast();
	}
}

void UButton::HandleMouseLeave(const FPointerEvent& /*MouseEvent*/)
{
	if (bHovered)
	{
		bHovered = false;
		OnUnhovered.Broadcast();
	}
}

void UButton::HandleFocusLost(const FFocusEvent& /*InFocusEvent*/)
{
	// A key press in progress is dropped without a click.
	if (bKeyPressed)
	{
		// A press held by the mouse alone survives the loss of focus.
		Release();
	}
}
