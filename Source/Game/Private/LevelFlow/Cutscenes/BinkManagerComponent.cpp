/*
 * Starts videos and ties them to the player controller's pause signal. PlayBink enters a video in
 * BinkVideos with a false flag; HandlePauseChanged raises the flag on those it pauses and later
 * resumes just those. BeginPlay binds the signal and EndPlay unbinds it.
 */
#include "LevelFlow/Cutscenes/BinkManagerComponent.h"

#include "BinkMediaPlayer.h"
#include "BinkMediaTexture.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"

UBinkManagerComponent::UBinkManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBinkManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	if (AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0))
	{
		Controller->OnPauseChanged().AddUObject(this, &UBinkManagerComponent::HandlePauseChanged);
	}
}

void UBinkManagerComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0))
	{
		Controller->OnPauseChanged().RemoveAll(this);
	}
}

void UBinkManagerComponent::PlayBink(UBinkMediaPlayer* BinkVideo, UBinkMediaTexture* BinkTexture)
{
	if (!BinkVideo || BinkVideo->IsPlaying())
	{
		return;
	}
	// Adding a known video again sets its flag back to false, so an earlier hold is forgotten.
	BinkVideos.Add(BinkVideo, false);
	if (BinkTexture)
	{
		BinkTexture->SetMediaPlayer(BinkVideo);
	}
	// Opening its own file again starts the video over.
	BinkVideo->OpenUrl(BinkVideo->URL);
	BinkVideo->Play();
}

void UBinkManagerComponent::HandlePauseChanged(bool bPause)
{
	for (auto& Entry : BinkVideos)
	{
		UBinkMediaPlayer* Video = Entry.Key;
		if (!IsValid(Video))
		{
			continue;
		}
		if (bPause)
		{
			if (Video->IsPlaying())
			{
				Video->Pause();
				// A video that was not playing keeps false, so the end of the pause does not start
				// it.
				Entry.Value = true;
			}
		}
		else if (Entry.Value)
		{
			Video->Play();
			Entry.Value = false;
		}
	}
}
