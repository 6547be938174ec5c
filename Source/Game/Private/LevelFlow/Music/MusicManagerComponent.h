#pragma once

// UMusicManagerComponent: the level and battle music of a map.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Save/SaveLoadObjectInterface.h"

#include "MusicManagerComponent.generated.h"

class USoundMix;
class USoundClass;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UMusicManagerComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UMusicManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Starts the music of the current level and tells the game state it has begun.
	UFUNCTION(BlueprintCallable, Category = "Music")
	void LoadPerLevelMusic();

	UFUNCTION(BlueprintCallable, Category = "Music")
	void StopCurrentMusic();

	// The level whose music plays next (set before a travel).
	UFUNCTION(BlueprintCallable, Category = "Music")
	void SetMusicForLevel(FName LevelName);

	UFUNCTION(BlueprintCallable, Category = "Music")
	void SetMusicVolumeMultiplier(float Volume, float FadeInTime);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	TObjectPtr<USoundMix> MusicSoundMix;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Music")
	TObjectPtr<USoundClass> MusicSoundClass;

	UPROPERTY(BlueprintReadOnly, Category = "Music")
	FName MusicLevelName;

	UPROPERTY(BlueprintReadOnly, Category = "Music")
	float MusicVolumeMultiplier = 1.f;

	UPROPERTY(BlueprintReadOnly, Category = "Music")
	bool bMusicPlaying = false;
};
