#pragma once

// How a sequence player plays: auto play, loops, rate, camera cuts, end behaviour.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "MovieSceneSequencePlaybackSettings.generated.h"

USTRUCT(BlueprintType)
struct FMovieSceneSequenceLoopCount
{
	GENERATED_BODY()

	// Extra times to play after the first; -1 loops for ever.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback", meta = (UIMin = "-1", DisplayName = "Loop"))
	int32 Value = 0;
};

USTRUCT(BlueprintType)
struct FMovieSceneSequencePlaybackSettings
{
	GENERATED_BODY()

	// Plays at begin play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	uint8 bAutoPlay : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	FMovieSceneSequenceLoopCount LoopCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback", meta = (UIMin = "0.001", UIMax = "10.0"))
	float PlayRate = 1.f;

	// Seconds into the sequence to start at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	float StartTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	uint8 bRandomStartTime : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	uint8 bRestoreState : 1 = 0;

	// Holds the last frame (paused) instead of stopping at the end.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	uint8 bPauseAtEnd : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cinematic")
	uint8 bDisableMovementInput : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cinematic")
	uint8 bDisableLookAtInput : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cinematic")
	uint8 bHidePlayer : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cinematic")
	uint8 bHideHud : 1 = 0;

	// Camera cuts leave the player's view alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cinematic")
	uint8 bDisableCameraCuts : 1 = 0;
};
