/*
 * Shows and hides the speaker's details, with bShown guarding the notifications and a single timer
 * handle serving both delayed hiding paths. Talking is tracked separately, so hiding the message
 * does not end it.
 */
#include "HUD/RadioMessage.h"

#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "HUD/ImageShadowed.h"
#include "HUD/Texts/LetteredText.h"
#include "TimerManager.h"

void URadioMessage::NativeOnInitialized()
{
	// Set before the base call, which runs the blueprint's initialisation event, so that event
	// sees the right state.
	bShown = bIsVisibleByDefault;
	Super::NativeOnInitialized();
}

void URadioMessage::NativeDestruct()
{
	ClearHideTimer();
	Super::NativeDestruct();
}

void URadioMessage::ShowRadioMessage(UTexture2D* Image, const FText& Name, const FText& Rank, bool bAutoHide)
{
	// A new speaker replacing a message already up changes the content without a second show
	// notification.
	if (!bShown)
	{
		bShown = true;
		if (bCodeManagesWidgetVisibility)
		{
			SetVisibility(ESlateVisibility::Visible);
		}
		OnShowRadioMessage.Broadcast();
	}
	// A hide still pending from the previous message would otherwise cut this one short.
	ClearHideTimer();
	ShownImage = Image;
	ShownName = Name;
	ShownRank = Rank;
	if (SpeakerImage)
	{
		SpeakerImage->SetBrushFromTexture(Image, false);
	}
	if (SpeakerName)
	{
		SpeakerName->AnimateText(Name);
	}
	if (SpeakerRank)
	{
		SpeakerRank->AnimateText(Rank);
	}
	if (bAutoHide)
	{
		StartHideTimer(TimeToAutomaticHide);
	}
}

void URadioMessage::HideRadioMessage()
{
	if (!bShown)
	{
		return;
	}
	if (bCodeManagesWidgetVisibility)
	{
		SetVisibility(ESlateVisibility::Hidden);
	}
	OnHideRadioMessage.Broadcast();
	bShown = false;
}

void URadioMessage::HideRadioMessageDelayed()
{
	StartHideTimer(HideWidgetDelay);
}

void URadioMessage::StartHideTimer(float Seconds)
{
	if (UWorld* World = GetWorld())
	{
		// Reusing the handle replaces the pending timer; zero or negative Seconds only clears it,
		// so no hide follows.
		World->GetTimerManager().SetTimer(HideTimerHandle, this, &URadioMessage::HideRadioMessage, Seconds, false);
	}
}

void URadioMessage::ClearHideTimer()
{
	UWorld* World = GetWorld();
	if (World && World->GetTimerManager().IsTimerActive(HideTimerHandle))
	{
		World->GetTimerManager().ClearTimer(HideTimerHandle);
	}
	HideTimerHandle.Invalidate();
}

void URadioMessage::StartTalking()
{
	if (!bTalking)
	{
		bTalking = true;
		OnTalkStart.Broadcast();
	}
}

void URadioMessage::StopTalking()
{
	if (bTalking)
	{
		bTalking = false;
		OnTalkEnd.Broadcast();
	}
}
