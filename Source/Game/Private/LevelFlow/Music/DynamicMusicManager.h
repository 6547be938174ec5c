#pragma once

// ADynamicMusicManager: plays one layered sound cue through the game state's music manager and
// fades the cue's action layer in while the player is in battle and out afterwards.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DynamicMusicManager.generated.h"

class APawn;
class UMusicManagerComponent;
class USoundBase;

UCLASS(Blueprintable)
class ADynamicMusicManager : public AActor
{
	GENERATED_BODY()

public:
	ADynamicMusicManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	// The cue becomes the music manager's current and base set, its action layer silent.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void PlayMusic();

	// Bound to the player character's battle event.
	UFUNCTION()
	void UpdateBattleState(bool bState);

	float GetCurrentActionVolume() const { return CurrentActionVolume; }
	bool IsInBattle() const { return bInBattle; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	TObjectPtr<USoundBase> LayeredMusicCue;

	// The cue parameter that carries the action layer's volume.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	FName VolumeParameter = FName(TEXT("ActionVolume"));

	// Volume units per second; the value is not clamped, so it may pass 1 or 0 by one step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	float VolumeFadeMultiplier = 0.35f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	bool bPlayMusicOnBeginPlay = true;

private:
	// A player possessed after begin-play is followed from then on, as the music manager does.
	UFUNCTION()
	void OnPawnPossessed(APawn* NewPawn);

	bool bInBattle = false;
	float CurrentActionVolume = 0.0f;

	UPROPERTY(Transient)
	TObjectPtr<UMusicManagerComponent> MusicManager;

	UPROPERTY(Transient)
	TArray<USoundBase*> MusicTracks;
};
