/*
 * Keeps one audio component supplied with tracks and remembers a base set to return to after
 * battle. SetCurrentMusicSet swaps the set and leads, directly or after a fade, to PlayNextMusic,
 * which draws an index; PlayTrack then notes an exploration track being cut off, and
 * PlayTrackOnMusicPlayer starts or resumes the sound. The component's finished event calls
 * PlayNextMusic again, so the chain sustains itself until the set is emptied or the handler
 * removed. CurrentlyPausedMusic and PausedPosition together hold the resume point. InitializeMusic
 * has to come first, since exploration tracks and battle music are known only through the level
 * row.
 */
#include "LevelFlow/Music/MusicManagerComponent.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/DataTable.h"
#include "Engine/EngineLoop.h"
#include "Engine/StreamableManager.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY(LogMusic);

namespace MusicManagerComponentPrivate
{
const TCHAR* const RowContext = TEXT("MusicManagerComponent");
// The music player outranks the game's other sounds when voices run short.
constexpr float MusicPriority = 100.0f;
// A resumed exploration track fades back in over this long.
constexpr float ResumeFadeInSeconds = 1.0f;
// A paused position this close to zero counts as nothing to resume.
constexpr float NoPosition = 1e-8f;

// The row type is checked first, so a table of another struct gives null. A missing row also gives
// null, without a warning in the log.
const FLevelData* FindLevelRow(const UDataTable* Table, FName LevelName)
{
	if (!Table || !Table->GetRowStruct() || !Table->GetRowStruct()->IsChildOf(FLevelData::StaticStruct()))
	{
		return nullptr;
	}
	return Table->FindRow<FLevelData>(LevelName, RowContext, false);
}
} // namespace MusicManagerComponentPrivate

UMusicManagerComponent::UMusicManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UMusicManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	InitializeMusic();
}

// Meant to run once per component, because the battle set is appended to what the array already
// holds.
void UMusicManagerComponent::InitializeMusic()
{
	if (AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0)))
	{
		if (AFPPCharacter* Character = Cast<AFPPCharacter>(Controller->GetPawn()))
		{
			Character->OnBattleStateChanged.AddUniqueDynamic(this, &UMusicManagerComponent::OnBattleMusicChanged);
		}
		else
		{
			Controller->OnPawnPossessed.AddUniqueDynamic(this, &UMusicManagerComponent::OnPawnPossessed);
		}
	}
	// The pointer refers to memory owned by the table, so the table must stay loaded with its rows
	// unchanged while LevelRow is in use.
	LevelRow = MusicManagerComponentPrivate::FindLevelRow(LevelsData, UGlobalFunctionLibrary::GetCurrentLevelName(this));
	if (LevelRow)
	{
		LevelBattleMusic.Append(LoadSet(LevelRow->BattleMusicSet));
	}
}

void UMusicManagerComponent::OnPawnPossessed(APawn* NewPawn)
{
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(NewPawn))
	{
		Character->OnBattleStateChanged.AddUniqueDynamic(this, &UMusicManagerComponent::OnBattleMusicChanged);
	}
}

// Loads synchronously, so the caller may wait. The result holds raw pointers; callers put them
// into reflected members, which keep the sounds from garbage collection.
TArray<USoundBase*> UMusicManagerComponent::LoadSet(const TArray<TSoftObjectPtr<USoundBase>>& Set) const
{
	// Entries that do not load, or are no sounds, are left out.
	FStreamableManager Streamable;
	TArray<USoundBase*> Sounds;
	for (const TSoftObjectPtr<USoundBase>& Entry : Set)
	{
		if (USoundBase* Sound = Cast<USoundBase>(Streamable.LoadSynchronous(Entry.ToSoftObjectPath())))
		{
			Sounds.Add(Sound);
		}
	}
	return Sounds;
}

void UMusicManagerComponent::LoadPerLevelMusic()
{
	if (LevelRow && !LevelRow->ExplorationMusicSet.IsEmpty())
	{
		SetCurrentMusicSet(LoadSet(LevelRow->ExplorationMusicSet), true, false);
	}
	// Broadcast even when the level has no exploration set, so listeners hear of the start either
	// way.
	if (AMyGameState* GameState = Cast<AMyGameState>(GetOwner()))
	{
		GameState->LevelMusicBegunDelegate.Broadcast();
	}
}

// ---- The current set ----

void UMusicManagerComponent::SetCurrentMusicSet(const TArray<USoundBase*>& MusicTracks, bool bOverrideBaseSet, bool bDisableBattleMusic)
{
	// The copy detaches the argument from the member arrays, since PlayBaseMusicSet passes one of
	// them by reference.
	const TArray<USoundBase*> Tracks = MusicTracks;
	// A stop still pending from TurnOffMusic would otherwise silence the new set when its timer
	// fires.
	ClearMusicTimer(StopTimer);
	CurrentTracks = Tracks;
	// The indices are positions in the old set and mean nothing in the new one.
	PlayedIndices.Empty();
	if (bOverrideBaseSet)
	{
		BaseMusicTracks = Tracks;
		// Drops the resume point recorded under the old base set.
		CurrentlyPausedMusic = nullptr;
		PausedPosition = 0.0f;
	}
	if (!MusicPlayer || !MusicPlayer->IsPlaying())
	{
		PlayNextMusic();
	}
	else
	{
		MusicPlayer->FadeOut(MusicFadeTime, 0.0f, EAudioFaderCurve::Linear);
		if (UWorld* World = GetWorld())
		{
			// The end of the fade also reaches PlayNextMusic through the finished event. With a
			// fade time of 0 SetTimer starts no timer, and that event alone carries the change.
			World->GetTimerManager().SetTimer(NextTrackTimer, this, &UMusicManagerComponent::PlayNextMusic, MusicFadeTime, false);
		}
	}
	// Rewritten by each set change, so a set that disables battle music does so only until the
	// next one.
	bBattleMusicEnabled = !bDisableBattleMusic;
}

void UMusicManagerComponent::PlayNextMusic()
{
	// TurnOffMusic and ClearMusicTracks empty the set, which ends the chain here.
	if (CurrentTracks.IsEmpty())
	{
		return;
	}
	// Only one track starts, whether the fade's end or its timer comes first.
	ClearMusicTimer(StopTimer);
	ClearMusicTimer(NextTrackTimer);
	int32 Index = 0;
	// A set of one track keeps no record and repeats index 0.
	if (CurrentTracks.Num() != 1)
	{
		TArray<int32> Candidates;
		for (int32 Candidate = 0; Candidate < CurrentTracks.Num(); ++Candidate)
		{
			if (!PlayedIndices.Contains(Candidate))
			{
				Candidates.Add(Candidate);
			}
		}
		if (Candidates.IsEmpty())
		{
			// A restored set that the cycle's record does not fit: a new cycle.
			PlayedIndices.Empty();
			for (int32 Candidate = 0; Candidate < CurrentTracks.Num(); ++Candidate)
			{
				Candidates.Add(Candidate);
			}
		}
		// The last track of a cycle: the next cycle begins without it, so it never plays twice running.
		if (CurrentTracks.Num() == PlayedIndices.Num() + 1)
		{
			// With three tracks, after 1 and 0 have played only 2 is left: the record is emptied,
			// 2 is drawn and noted, and the next draw chooses between 0 and 1.
			PlayedIndices.Empty();
		}
		// FRand may return exactly 1, hence the Min: with three candidates 0.5 gives 1, while 1.0
		// gives 3 and is cut to 2.
		const int32 Pick = FMath::Min(int32(FMath::FRand() * float(Candidates.Num())), Candidates.Num() - 1);
		Index = Candidates[Pick];
		PlayedIndices.Add(Index);
	}
	PlayTrack(CurrentTracks[Index]);
}

// A player that is not playing may also have been stopped or faded out, so the playback time is
// compared with the duration. A looping sound has no end of its own.
bool UMusicManagerComponent::HasCurrentTrackRunOut() const
{
	const USoundBase* Sound = MusicPlayer ? MusicPlayer->Sound.Get() : nullptr;
	return Sound && !MusicPlayer->IsPlaying() && !Sound->IsLooping() && MusicPlayer->GetPlaybackTime() >= Sound->GetDuration();
}

void UMusicManagerComponent::PlayTrack(USoundBase* Sound)
{
	// Nothing starts before the main loop runs or once exit is requested, even if a finished event
	// or timer arrives then.
	if (!FEngineLoop::IsMainLoopRunning() || FEngineLoop::IsEngineExitRequested())
	{
		return;
	}
	bool bFresh = false;
	if (MusicPlayer)
	{
		const UWorld* World = GetWorld();
		const float Now = World ? float(World->GetTimeSeconds()) : 0.0f;
		float Elapsed = Now - TrackStartTime;
		TrackStartTime = Now;
		USoundBase* Current = MusicPlayer->Sound;
		// A track that ended by itself was not cut off: the newly chosen track plays, not its remainder.
		if (!CurrentlyPausedMusic && !HasCurrentTrackRunOut() && IsExplorationTrack(Current))
		{
			Elapsed += PausedPosition;
			CurrentlyPausedMusic = Current;
			const float Duration = Current->GetDuration();
			if (Duration > Elapsed)
			{
				// A 120 s track started at world time 10 and cut off at 55 is remembered at 45.
				PausedPosition = Elapsed;
				// Marks the position as recorded in this very call, so the newly chosen track
				// starts instead of the one just cut off being resumed.
				bFresh = true;
			}
			else
			{
				// Time beyond the length means the track has looped: 150 s into a 120 s track
				// wraps to 30. The duration check keeps Fmod from a zero divisor.
				PausedPosition = Duration > 0.0f ? FMath::Fmod(Elapsed, Duration) : 0.0f;
			}
		}
		// A sound the current set lacks is stopped, which also unbinds the finished event;
		// PlayTrackOnMusicPlayer binds it again.
		if (CurrentTracks.IsEmpty() || !CurrentTracks.Contains(Current))
		{
			StopCurrentMusic();
		}
	}
	PlayTrackOnMusicPlayer(Sound, bFresh);
}

void UMusicManagerComponent::PlayTrackOnMusicPlayer(USoundBase* Sound, bool bFresh)
{
	using namespace MusicManagerComponentPrivate;
	if (MusicPlayer)
	{
		MusicPlayer->Sound = Sound;
	}
	else if (Sound)
	{
		FAudioDevice::FCreateComponentParams Params(GetWorld());
		// The player stays for the rest of the level; it is no one-shot.
		Params.bAutoDestroy = false;
		MusicPlayer = FAudioDevice::CreateComponent(Sound, Params);
		if (MusicPlayer)
		{
			MusicPlayer->bOverridePriority = true;
			MusicPlayer->Priority = MusicPriority;
			// Music plays on while the game is paused.
			MusicPlayer->bIsUISound = true;
		}
	}
	// Still null when there is no sound to create a player for, or when the engine makes no
	// component, as without an audio device.
	if (!MusicPlayer)
	{
		return;
	}
	MusicPlayer->SoundClassOverride = Sound ? Sound->GetSoundClass() : nullptr;
	// The chosen Sound only signals a return to exploration music here. If the set draws one track
	// while another waits at 45 s, the waiting one fades in from there and the drawn one is not
	// played.
	if (!bFresh && FMath::Abs(PausedPosition) > NoPosition && IsExplorationTrack(Sound) && CurrentlyPausedMusic)
	{
		UE_LOG(LogMusic, Display, TEXT("Music resumes %s from %.2f s at %.2f s"), *CurrentlyPausedMusic->GetName(), PausedPosition, WorldSeconds());
		MusicPlayer->Sound = CurrentlyPausedMusic;
		MusicPlayer->FadeIn(ResumeFadeInSeconds, 1.0f, PausedPosition, EAudioFaderCurve::Linear);
		// Must be cleared on resuming, because PlayTrack records a cut-off track only while none
		// is held.
		CurrentlyPausedMusic = nullptr;
		PausedPosition = 0.0f;
	}
	else
	{
		UE_LOG(LogMusic, Display, TEXT("Music plays %s at %.2f s"), Sound ? *Sound->GetName() : TEXT("nothing"), WorldSeconds());
		MusicPlayer->Play(0.0f);
	}
	// Applied at each start, so a newly created player takes up the stored multiplier too.
	MusicPlayer->SetVolumeMultiplier(MusicSave.MusicVolumeMultiplier);
	MusicPlayer->OnAudioFinished.AddUniqueDynamic(this, &UMusicManagerComponent::PlayNextMusic);
}

// Get does not load anything: an entry not in memory gives null and cannot match, as Sound is not
// null by then.
bool UMusicManagerComponent::IsExplorationTrack(const USoundBase* Sound) const
{
	if (!LevelRow || !Sound)
	{
		return false;
	}
	for (const TSoftObjectPtr<USoundBase>& Entry : LevelRow->ExplorationMusicSet)
	{
		if (Entry.Get() == Sound)
		{
			return true;
		}
	}
	return false;
}

// ---- Battle ----

void UMusicManagerComponent::OnBattleMusicChanged(bool bState)
{
	if (!bBattleMusicEnabled || LevelBattleMusic.IsEmpty())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// One handle both ways: a change back within the delay replaces the pending switch.
	if (bState)
	{
		World->GetTimerManager().SetTimer(BattleStateTimer, this, &UMusicManagerComponent::OnPlayCustomBattleMusicSet, DelayBeforeBattleMusic, false);
	}
	else
	{
		// With the default delays, a battle from 0 s to 2 s never reaches the battle set; the base
		// set is applied at 5 s.
		World->GetTimerManager().SetTimer(BattleStateTimer, this, &UMusicManagerComponent::OnPlayBaseBattleMusicSet, DelayAfterBattleMusic, false);
	}
}

void UMusicManagerComponent::OnPlayCustomBattleMusicSet()
{
	// The base set is left alone, so that the switch after the battle has something to return to.
	SetCurrentMusicSet(LevelBattleMusic, false, false);
}

void UMusicManagerComponent::OnPlayBaseBattleMusicSet()
{
	bBattleMusicEnabled = true;
	SetCurrentMusicSet(BaseMusicTracks, false, false);
}

void UMusicManagerComponent::PlayBaseMusicSet()
{
	bBattleMusicEnabled = true;
	SetCurrentMusicSet(BaseMusicTracks, false, false);
}

// ---- Stopping and pausing ----

void UMusicManagerComponent::StopCurrentMusic()
{
	if (!MusicPlayer)
	{
		return;
	}
	MusicPlayer->Stop();
	// Removes both finished handlers, so an event arriving after the stop does not start another
	// track.
	MusicPlayer->OnAudioFinished.RemoveAll(this);
	ClearMusicTimer(StopTimer);
}

void UMusicManagerComponent::TurnOffMusic(float FadeTime)
{
	if (!MusicPlayer)
	{
		return;
	}
	// Emptied first, so a next-track timer that is already running finds nothing to play.
	CurrentTracks.Empty();
	MusicPlayer->OnAudioFinished.RemoveAll(this);
	MusicPlayer->FadeOut(FadeTime, 0.0f, EAudioFaderCurve::Linear);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(StopTimer, this, &UMusicManagerComponent::StopCurrentMusic, FadeTime, false);
	}
}

void UMusicManagerComponent::StopLooping()
{
	if (!MusicPlayer)
	{
		return;
	}
	// Swapping the handler leaves the sound itself untouched: at its end ClearMusicTracks empties
	// the set where PlayNextMusic would have drawn from it.
	MusicPlayer->OnAudioFinished.RemoveDynamic(this, &UMusicManagerComponent::PlayNextMusic);
	MusicPlayer->OnAudioFinished.AddUniqueDynamic(this, &UMusicManagerComponent::ClearMusicTracks);
}

void UMusicManagerComponent::ClearMusicTracks()
{
	if (!MusicPlayer)
	{
		return;
	}
	if (MusicPlayer->IsPlaying())
	{
		StopCurrentMusic();
	}
	CurrentTracks.Empty();
	MusicPlayer->OnAudioFinished.RemoveDynamic(this, &UMusicManagerComponent::ClearMusicTracks);
}

void UMusicManagerComponent::PauseMusic()
{
	++PauseCounter;
	if (MusicPlayer)
	{
		MusicPlayer->SetPaused(true);
	}
}

void UMusicManagerComponent::UnPauseMusic()
{
	// An unmatched unpause leaves the counter at 0, so the next pause still counts. After two
	// pauses one unpause gives 1, and the music stays paused.
	if (PauseCounter > 0)
	{
		--PauseCounter;
	}
	if (PauseCounter == 0 && MusicPlayer)
	{
		MusicPlayer->SetPaused(false);
	}
}

bool UMusicManagerComponent::IsMusicPlaying() const
{
	if (PauseCounter != 0)
	{
		return false;
	}
	return MusicPlayer && MusicPlayer->IsPlaying();
}

// ---- Volume and the next level ----

void UMusicManagerComponent::SetMusicVolumeMultiplier(float Volume, float FadeInTime)
{
	MusicSave.MusicVolumeMultiplier = Volume;
	// A class override takes effect only while its mix is active, hence the push before it.
	UGameplayStatics::PushSoundMixModifier(this, MusicSoundMix);
	UGameplayStatics::SetSoundMixClassOverride(this, MusicSoundMix, MusicSoundClass, Volume, 1.0f, FadeInTime, true);
}

void UMusicManagerComponent::SetVolumeMul(float Mul)
{
	// Stored even without a player, so that one created later starts with it.
	MusicSave.MusicVolumeMultiplier = Mul;
	if (MusicPlayer)
	{
		MusicPlayer->SetVolumeMultiplier(Mul);
	}
}

void UMusicManagerComponent::SetMusicForLevel(FName LevelName)
{
	const FLevelData* Row = MusicManagerComponentPrivate::FindLevelRow(LevelsData, LevelName);
	// The generic movie serves both a level without a row and a row that names none.
	LoadingScreenAudioMovieName = Row && !Row->LoadingScreenAudioMovieName.IsEmpty() ? Row->LoadingScreenAudioMovieName : GenericLoadingScreenAudioMovieName;
}

// ---- Save ----

void UMusicManagerComponent::OnBeforeSave()
{
	if (MusicPlayer)
	{
		MusicSave.PlayedSound = MusicPlayer->Sound;
		MusicSave.TrackList = CurrentTracks;
		MusicSave.bIsMusicPaused = false;
	}
	else
	{
		// Records that no player exists yet; the pause counter plays no part in it.
		MusicSave.bIsMusicPaused = true;
	}
}

void UMusicManagerComponent::OnAfterLoad()
{
	if (MusicSave.bIsMusicPaused)
	{
		TurnOffMusic(0.0f);
		return;
	}
	CurrentTracks.Empty();
	if (!MusicSave.TrackList.IsEmpty() && MusicSave.TrackList != BaseMusicTracks)
	{
		// The set must be in place before PlayTrack, which stops the playing sound if the set
		// lacks it. An empty saved list, or one equal to the base set, takes the other branch and
		// draws a track afresh.
		CurrentTracks = MusicSave.TrackList;
		PlayTrack(MusicSave.PlayedSound);
	}
	else
	{
		PlayBaseMusicSet();
	}
	UGameplayStatics::SetSoundMixClassOverride(this, MusicSoundMix, MusicSoundClass, MusicSave.MusicVolumeMultiplier, 1.0f, 0.0f, true);
}

double UMusicManagerComponent::WorldSeconds() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.0;
}

void UMusicManagerComponent::ClearMusicTimer(FTimerHandle& Handle)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(Handle);
	}
	// Outside the world check, so the handle is reset even when there is no world.
	Handle.Invalidate();
}
