/*
 * Holds an animation's range and label, and offers event binding from the animation's side by
 * handing each request to the given widget with itself as the animation. A null widget makes these
 * calls do nothing.
 */
#include "Animation/WidgetAnimation.h"

UWidgetAnimation::UWidgetAnimation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UWidgetAnimation::SetRange(float InStartTime, float InEndTime)
{
	StartTime = InStartTime;
	// A range given as 3 to 1 becomes 3 to 3, so the length is 0 and not negative.
	EndTime = FMath::Max(InStartTime, InEndTime);
}

FString UWidgetAnimation::GetDisplayLabel() const
{
	return DisplayLabel.IsEmpty() ? GetName() : DisplayLabel;
}

void UWidgetAnimation::BindToAnimationStarted(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate)
{
	if (Widget)
	{
		Widget->BindToAnimationStarted(this, Delegate);
	}
}

void UWidgetAnimation::UnbindFromAnimationStarted(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate)
{
	if (Widget)
	{
		Widget->UnbindFromAnimationStarted(this, Delegate);
	}
}

void UWidgetAnimation::UnbindAllFromAnimationStarted(UUserWidget* Widget)
{
	// Only the widget passed in is asked, so bindings made through two widgets take a call for
	// each.
	if (Widget)
	{
		Widget->UnbindAllFromAnimationStarted(this);
	}
}

void UWidgetAnimation::BindToAnimationFinished(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate)
{
	if (Widget)
	{
		Widget->BindToAnimationFinished(this, Delegate);
	}
}

void UWidgetAnimation::UnbindFromAnimationFinished(UUserWidget* Widget, FWidgetAnimationDynamicEvent Delegate)
{
	if (Widget)
	{
		Widget->UnbindFromAnimationFinished(this, Delegate);
	}
}

void UWidgetAnimation::UnbindAllFromAnimationFinished(UUserWidget* Widget)
{
	// As with the started event, this covers one widget, and its started bindings are a separate
	// call.
	if (Widget)
	{
		Widget->UnbindAllFromAnimationFinished(this);
	}
}
