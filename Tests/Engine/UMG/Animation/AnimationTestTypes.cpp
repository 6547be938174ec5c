/*
 * Turns animation events into lines of text in Log, so a test can check which came, how often and
 * in what order. Events arrive by three routes: the widget's own overrides, the delegates bound on
 * the widget, and the animation's events. Count matches whole lines exactly.
 */
#include "AnimationTestTypes.h"

#include "Animation/WidgetAnimation.h"

UAnimationTestWidget::UAnimationTestWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UAnimationTestWidget::Count(const FString& Entry) const
{
	int32 Found = 0;
	for (const FString& Line : Log)
	{
		Found += Line == Entry ? 1 : 0;
	}
	return Found;
}

void UAnimationTestWidget::HandleBoundStarted()
{
	Log.Add(TEXT("Bound:Started"));
}

void UAnimationTestWidget::HandleBoundFinished()
{
	Log.Add(TEXT("Bound:Finished"));
	if (UWidgetAnimation* Replay = ReplayOnFinish)
	{
		// Cleared before playing, so the replay's own finish does not start another.
		ReplayOnFinish = nullptr;
		PlayAnimation(Replay);
	}
}

void UAnimationTestWidget::HandleAnimationStarted()
{
	Log.Add(TEXT("Anim:Started"));
}

void UAnimationTestWidget::HandleAnimationFinished()
{
	Log.Add(TEXT("Anim:Finished"));
}

void UAnimationTestWidget::OnAnimationStarted_Implementation(const UWidgetAnimation* Animation)
{
	Log.Add(TEXT("Started:") + (Animation ? Animation->GetDisplayLabel() : FString(TEXT("null"))));
}

void UAnimationTestWidget::OnAnimationFinished_Implementation(const UWidgetAnimation* Animation)
{
	Log.Add(TEXT("Finished:") + (Animation ? Animation->GetDisplayLabel() : FString(TEXT("null"))));
}
