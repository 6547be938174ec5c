#pragma once

// USoundWave: one recorded sound: its length, whether it loops, its own volume and pitch, and the
// subtitles shown while it plays.

#include "CoreMinimal.h"
#include "Sound/SoundBase.h"

#include "SoundWave.generated.h"

// One line of subtitle text and when, from the start of the sound, it appears.
USTRUCT(BlueprintType)
struct FSubtitleCue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Subtitle")
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Subtitle")
	float Time = 0.0f;
};

UCLASS(BlueprintType)
class USoundWave : public USoundBase
{
	GENERATED_BODY()

public:
	USoundWave(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float GetDuration() const override;
	float GetVolumeMultiplier() const override { return Volume; }
	float GetPitchMultiplier() const override { return Pitch; }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	bool bLooping = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	float Volume = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sound")
	float Pitch = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Subtitles")
	TArray<FSubtitleCue> Subtitles;
};
