/*
 * Flickers by flipping the component's visibility from a looping timer, while bIconVisible keeps
 * the visibility last asked for.
 */
#include "HUD/Markers/IconWidgetComponent.h"

#include "Engine/World.h"
#include "TimerManager.h"

UIconWidgetComponent::UIconWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UIconWidgetComponent::SetFlickering(bool bNewFlickering)
{
	bFlickering = bNewFlickering;
	if (bNewFlickering)
	{
		const UWorld* World = GetWorld();
		FlickeringStartTime = World ? World->GetTimeSeconds() : 0.0;
	}
}

void UIconWidgetComponent::SetFlickeringInterval(float Interval)
{
	// An unchanged interval returns early, so repeating the call does not reset the phase of a
	// running timer.
	if (Interval == FlickeringInterval)
	{
		return;
	}
	FlickeringInterval = Interval;
	UWorld* World = GetWorld();
	if (bFlickering && World)
	{
		World->GetTimerManager().ClearTimer(FlickerTimerHandle);
		World->GetTimerManager().SetTimer(FlickerTimerHandle, this, &UIconWidgetComponent::Blink, Interval, true);
	}
}

void UIconWidgetComponent::Blink()
{
	// A hidden icon must not be flipped back on by a blink.
	if (bIconVisible)
	{
		// Flips the drawn state, children included, and leaves bIconVisible alone.
		SetVisibility(!IsVisible(), true);
	}
}

void UIconWidgetComponent::SetIconVisible(bool bVisible)
{
	bIconVisible = bVisible;
	SetVisibility(bVisible, true);
	if (!bVisible)
	{
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(FlickerTimerHandle);
		}
		bFlickering = false;
	}
}
