#pragma once

// UMusicManagerComponent: the game state's music. One 2D audio component plays the tracks of the
// current set one after another in random order without early repeats; the level's exploration
// and battle sets come from the levels table, and the player character's battle state switches
// between them with a delay each way. An exploration track cut off by other music resumes where it
// stopped. Music pauses by counter, fades out, stops after the current track, follows a volume set
// through a sound mix or on the player, names the next loading screen's audio movie and goes into
// the save.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "LevelFlow/Music/SaveMusic.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/SoftObjectPtr.h"

#include "MusicManagerComponent.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogMusic, Log, All);

class APawn;
class UAudioComponent;
class UDataTable;
class USoundBase;
class USoundClass;
class USoundMix;
struct FLevelData;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UMusicManagerComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UMusicManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	// Follows the player's battle state and takes the level's row and battle set.
	void InitializeMusic();

	// The level's exploration set becomes the current and the base set (the game mode calls it
	// when play starts); the game state hears that the level music has begun.
	void LoadPerLevelMusic();

	// A set change fades the playing track out first; the next track of the new set follows.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void SetCurrentMusicSet(const TArray<USoundBase*>& MusicTracks, bool bOverrideBaseSet, bool bDisableBattleMusic);

	// Back to the base (exploration) set.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void PlayBaseMusicSet();

	// The current track finishes and nothing follows.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void StopLooping();

	UFUNCTION(BlueprintCallable, Category = "Music")
	void TurnOffMusic(float FadeTime);

	// Counted: as many unpauses as pauses let it play again.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void PauseMusic();

	UFUNCTION(BlueprintCallable, Category = "Music")
	void UnPauseMusic();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Music")
	bool IsMusicPlaying() const;

	// The music volume through the music sound mix.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void SetMusicVolumeMultiplier(float Volume, float FadeInTime);

	// The music volume on the music player itself.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void SetVolumeMul(float Mul);

	// Chooses the loading screen's audio movie for the level travelled to.
	void SetMusicForLevel(FName LevelName);

	void StopCurrentMusic();

	void PlayTrack(USoundBase* Sound);
	void PlayTrackOnMusicPlayer(USoundBase* Sound, bool bFresh);
	bool IsExplorationTrack(const USoundBase* Sound) const;

	// ---- Save ----

	void OnBeforeSave() override;
	void OnAfterLoad() override;

	// ---- Read by tests and the dynamic music manager ----

	const TArray<USoundBase*>& GetCurrentTracks() const { return CurrentTracks; }
	const TArray<USoundBase*>& GetBaseMusicTracks() const { return BaseMusicTracks; }
	const TArray<USoundBase*>& GetLevelBattleMusic() const { return LevelBattleMusic; }
	float GetPausedPosition() const { return PausedPosition; }
	int32 GetPauseCounter() const { return PauseCounter; }

	// ---- Settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	TObjectPtr<UDataTable> LevelsData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	float DelayBeforeBattleMusic = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	float DelayAfterBattleMusic = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	TObjectPtr<USoundMix> MusicSoundMix;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	TObjectPtr<USoundClass> MusicSoundClass;

	// Made when the first track plays.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Music")
	TObjectPtr<UAudioComponent> MusicPlayer;

	// The fade-out before a set change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	float MusicFadeTime = 0.0f;

	// Battle state changes switch the music only while set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	bool bBattleMusicEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	FString GenericLoadingScreenAudioMovieName;

	// Chosen for the next level.
	UPROPERTY(BlueprintReadOnly, Category = "Music")
	FString LoadingScreenAudioMovieName;

	// The exploration track other music cut off.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Music")
	TObjectPtr<USoundBase> CurrentlyPausedMusic;

	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Music")
	FSaveMusic MusicSave;

private:
	UFUNCTION()
	void PlayNextMusic();

	UFUNCTION()
	void OnPlayBaseBattleMusicSet();

	UFUNCTION()
	void OnPlayCustomBattleMusicSet();

	UFUNCTION()
	void OnBattleMusicChanged(bool bState);

	UFUNCTION()
	void OnPawnPossessed(APawn* NewPawn);

	UFUNCTION()
	void ClearMusicTracks();

	// The music player has just played its sound to the end by itself.
	bool HasCurrentTrackRunOut() const;
	void ClearMusicTimer(FTimerHandle& Handle);
	double WorldSeconds() const;
	TArray<USoundBase*> LoadSet(const TArray<TSoftObjectPtr<USoundBase>>& Set) const;

	UPROPERTY(Transient)
	TArray<USoundBase*> CurrentTracks;

	// Indices of the current set chosen in this cycle.
	TArray<int32> PlayedIndices;

	UPROPERTY(Transient)
	TArray<USoundBase*> BaseMusicTracks;

	float PausedPosition = 0.0f;
	// World game time of the last track start.
	float TrackStartTime = 0.0f;
	int32 PauseCounter = 0;

	const FLevelData* LevelRow = nullptr;

	UPROPERTY(Transient)
	TArray<USoundBase*> LevelBattleMusic;

	FTimerHandle BattleStateTimer;
	FTimerHandle NextTrackTimer;
	FTimerHandle StopTimer;
};
