/*
 * Ramps one float parameter of a cue played through the shared music manager. BeginPlay resolves
 * that manager and binds to the character's battle event, or, while no character exists yet, to
 * the controller's possession event, which makes the binding later. The battle event only flips a
 * flag; Tick turns the flag into a gradual volume change.
 */
#include "LevelFlow/Music/DynamicMusicManager.h"

#include "Components/AudioComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundBase.h"

ADynamicMusicManager::ADynamicMusicManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADynamicMusicManager::BeginPlay()
{
	Super::BeginPlay();
	// Returning here leaves MusicManager null, so a cue assigned later starts neither PlayMusic
	// nor the fade.
	if (!LayeredMusicCue)
	{
		return;
	}
	MusicManager = UGlobalFunctionLibrary::GetMusicManager(this);
	if (AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(this))
	{
		Character->OnBattleStateChanged.AddUniqueDynamic(this, &ADynamicMusicManager::UpdateBattleState);
	}
	else if (AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0)))
	{
		Controller->OnPawnPossessed.AddUniqueDynamic(this, &ADynamicMusicManager::OnPawnPossessed);
	}
	MusicTracks.Add(LayeredMusicCue);
	if (bPlayMusicOnBeginPlay && MusicManager)
	{
		PlayMusic();
	}
}

void ADynamicMusicManager::OnPawnPossessed(APawn* NewPawn)
{
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(NewPawn))
	{
		Character->OnBattleStateChanged.AddUniqueDynamic(this, &ADynamicMusicManager::UpdateBattleState);
	}
}

void ADynamicMusicManager::PlayMusic()
{
	if (!LayeredMusicCue || !MusicManager)
	{
		return;
	}
	MusicManager->SetCurrentMusicSet(MusicTracks, true, false);
	CurrentActionVolume = 0.0f;
	// Read after the set change, because the manager creates its player when the first track
	// plays.
	if (UAudioComponent* Player = MusicManager->MusicPlayer)
	{
		Player->SetFloatParameter(VolumeParameter, 0.0f);
	}
}

void ADynamicMusicManager::UpdateBattleState(bool bState)
{
	bInBattle = bState;
}

void ADynamicMusicManager::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UAudioComponent* Player = (LayeredMusicCue && MusicManager) ? MusicManager->MusicPlayer.Get() : nullptr;
	if (!Player)
	{
		return;
	}
	bool bChanged = false;
	if (bInBattle)
	{
		if (CurrentActionVolume < 1.0f)
		{
			// At the default 0.35 per second a frame of 0.02 s adds 0.007, and a full fade takes
			// about 2.9 s. A change of battle state midway reverses from the value reached.
			CurrentActionVolume += DeltaSeconds * VolumeFadeMultiplier;
			bChanged = true;
		}
	}
	else if (CurrentActionVolume > 0.0f)
	{
		CurrentActionVolume -= DeltaSeconds * VolumeFadeMultiplier;
		bChanged = true;
	}
	if (bChanged)
	{
		Player->SetFloatParameter(VolumeParameter, CurrentActionVolume);
	}
}
