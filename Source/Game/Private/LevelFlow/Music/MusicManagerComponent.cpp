#include "LevelFlow/Music/MusicManagerComponent.h"

#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"

UMusicManagerComponent::UMusicManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMusicManagerComponent::LoadPerLevelMusic()
{
	bMusicPlaying = true;
	if (AMyGameState* GameState = Cast<AMyGameState>(GetOwner()))
	{
		GameState->LevelMusicBegunDelegate.Broadcast();
	}
}

void UMusicManagerComponent::StopCurrentMusic()
{
	bMusicPlaying = false;
}

void UMusicManagerComponent::SetMusicForLevel(FName LevelName)
{
	MusicLevelName = LevelName;
}

void UMusicManagerComponent::SetMusicVolumeMultiplier(float Volume, float /*FadeInTime*/)
{
	MusicVolumeMultiplier = Volume;
}
