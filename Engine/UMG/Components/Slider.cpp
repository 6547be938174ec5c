/*
 * Turns keys and mouse positions into a value between MinValue and MaxValue. User input ends in
 * CommitValue, which clamps and broadcasts only real changes, while SetValue clamps silently.
 * Mouse dragging and the controller lock are separate states, each with its own begin and end
 * events, and the handlers use them to decide whether input belongs to the slider.
 */
#include "Components/Slider.h"

#include "Framework/Application/SlateApplication.h"
#include "Math/UnrealMathUtility.h"

USlider::USlider(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float USlider::GetNormalizedValue() const
{
	// An empty range would divide by zero, so it reads as full.
	if (MaxValue == MinValue)
	{
		return 1.0f;
	}
	return (Value - MinValue) / (MaxValue - MinValue);
}

void USlider::SetValue(float InValue)
{
	// Sorting the bounds lets a reversed range work: minimum 10 and maximum 0 still clamp to
	// 0..10.
	Value = FMath::Clamp(InValue, FMath::Min(MinValue, MaxValue), FMath::Max(MinValue, MaxValue));
}

void USlider::SetMinValue(float InValue)
{
	MinValue = InValue;
	// Fits the current value into the new range without raising OnValueChanged.
	SetValue(Value);
}

void USlider::SetMaxValue(float InValue)
{
	MaxValue = InValue;
	SetValue(Value);
}

void USlider::CommitValue(float NewValue)
{
	const float Clamped = FMath::Clamp(NewValue, FMath::Min(MinValue, MaxValue), FMath::Max(MinValue, MaxValue));
	// Stops repeated events while a drag stays on one value or a key pushes against the end.
	if (Clamped == Value)
	{
		return;
	}
	Value = Clamped;
	OnValueChanged.Broadcast(Value);
}

void USlider::SetControllerCapture(bool bCaptured)
{
	// Begin and end events fire only on a real change, so repeated calls cannot unbalance them.
	if (bControllerInputCaptured == bCaptured)
	{
		return;
	}
	bControllerInputCaptured = bCaptured;
	if (bCaptured)
	{
		OnControllerCaptureBegin.Broadcast();
	}
	else
	{
		OnControllerCaptureEnd.Broadcast();
	}
}

FReply USlider::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	if (!IsEnabledThroughAncestors() || Locked)
	{
		return FReply::Unhandled();
	}
	FSlateApplication& SlateApp = FSlateApplication::Get();
	if (SlateApp.GetNavigationActionFromKey(InKeyEvent) == EUINavigationAction::Accept && RequiresControllerLock)
	{
		// A held accept key would otherwise flip the lock on every repeat; the repeats are still
		// consumed.
		if (!InKeyEvent.IsRepeat())
		{
			SetControllerCapture(!bControllerInputCaptured);
		}
		return FReply::Handled();
	}
	// Until the lock is taken, direction keys go unhandled.
	if (RequiresControllerLock && !bControllerInputCaptured)
	{
		return FReply::Unhandled();
	}
	const EUINavigation Direction = SlateApp.GetNavigationDirectionFromKey(InKeyEvent);
	float Step = 0.0f;
	if (Orientation == Orient_Horizontal)
	{
		Step = Direction == EUINavigation::Left ? -1.0f : (Direction == EUINavigation::Right ? 1.0f : 0.0f);
	}
	else
	{
		Step = Direction == EUINavigation::Down ? -1.0f : (Direction == EUINavigation::Up ? 1.0f : 0.0f);
	}
	if (Step == 0.0f)
	{
		// While locked to the slider the other directions stay with it too.
		return bControllerInputCaptured && Direction != EUINavigation::Invalid ? FReply::Handled() : FReply::Unhandled();
	}
	CommitValue(Value + Step * StepSize);
	return FReply::Handled();
}

float USlider::ValueAtPosition(const FGeometry& MyGeometry, const FVector2D& AbsolutePosition) const
{
	const FVector2D Local = MyGeometry.AbsoluteToLocal(AbsolutePosition);
	const FVector2D Size = MyGeometry.GetLocalSize();
	double Fraction = 0.0;
	if (Orientation == Orient_Horizontal)
	{
		Fraction = Size.X > 0.0 ? Local.X / Size.X : 0.0;
	}
	else
	{
		// Vertical sliders grow upwards.
		Fraction = Size.Y > 0.0 ? 1.0 - Local.Y / Size.Y : 0.0;
	}
	// The fraction is clamped, so dragging outside the slider holds the value at an end.
	float NewValue = MinValue + float(FMath::Clamp(Fraction, 0.0, 1.0)) * (MaxValue - MinValue);
	if (MouseUsesStep && StepSize > 0.0f)
	{
		// Steps count from MinValue and may round past the end: range 0 to 10 with step 6 turns 10
		// into 12, which CommitValue clamps back to 10.
		NewValue = MinValue + FMath::RoundToFloat((NewValue - MinValue) / StepSize) * StepSize;
	}
	return NewValue;
}

FReply USlider::HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabledThroughAncestors() || Locked)
	{
		return FReply::Unhandled();
	}
	// Set before the event, so listeners already find the drag in progress; the press itself also
	// moves the value.
	bMouseCaptured = true;
	OnMouseCaptureBegin.Broadcast();
	CommitValue(ValueAtPosition(MyGeometry, MouseEvent.GetScreenSpacePosition()));
	return FReply::Handled().CaptureMouse(this);
}

FReply USlider::HandleMouseButtonUp(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bMouseCaptured)
	{
		return FReply::Unhandled();
	}
	bMouseCaptured = false;
	OnMouseCaptureEnd.Broadcast();
	return FReply::Handled().ReleaseMouseCapture();
}

FReply USlider::HandleMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (!bMouseCaptured || Locked)
	{
		return FReply::Unhandled();
	}
	CommitValue(ValueAtPosition(MyGeometry, MouseEvent.GetScreenSpacePosition()));
	return FReply::Handled();
}

void USlider::HandleFocusLost(const FFocusEvent& /*InFocusEvent*/)
{
	// Does nothing when the lock is not held, so no stray end event is raised.
	SetControllerCapture(false);
}

FVector2D USlider::ComputeDesiredSize() const
{
	const FVector2D& Thumb = WidgetStyle.NormalThumbImage.ImageSize;
	const double Thickness = FMath::Max(Thumb.Y, double(WidgetStyle.BarThickness));
	// The thumb's X runs along the bar, so a vertical slider swaps the axes: a 16 by 20 thumb on a
	// bar 4 thick asks for 16 by 20 horizontally and 20 by 16 vertically.
	return Orientation == Orient_Horizontal ? FVector2D(Thumb.X, Thickness) : FVector2D(Thickness, Thumb.X);
}
