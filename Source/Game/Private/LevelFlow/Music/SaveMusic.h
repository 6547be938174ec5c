#pragma once

// FSaveMusic: what the music manager writes into a save: the track playing, the set it came from,
// whether music was off, and the music volume in use.

#include "CoreMinimal.h"

#include "SaveMusic.generated.h"

class USoundBase;

USTRUCT(BlueprintType)
struct FSaveMusic
{
	GENERATED_BODY()

	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Music")
	USoundBase* PlayedSound = nullptr;

	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Music")
	TArray<USoundBase*> TrackList;

	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Music")
	bool bIsMusicPaused = false;

	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Music")
	float MusicVolumeMultiplier = 1.0f;
};
