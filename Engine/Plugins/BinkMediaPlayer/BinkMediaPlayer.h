#pragma once

// UBinkMediaPlayer: one video of the video plugin. Nothing is decoded on this machine: a video is a
// duration that plays on the game clock (so it stands still while the game is paused) and raises
// OnMediaReachedEnd when it runs out. The duration comes from the movie file's info beside it under
// the content folder (as the engine's movies), else from SetDuration.

#include "CoreMinimal.h"
#include "Misc/Timespan.h"
#include "Tickable.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"

#include "BinkMediaPlayer.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBinkMediaPlayerMediaReachedEnd);

UCLASS(BlueprintType)
class UBinkMediaPlayer : public UObject, public FTickableGameObject
{
	GENERATED_BODY()

public:
	// (Re)opens the video at NewUrl from its start, paused; false (and nothing changed) for an
	// empty url.
	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	bool OpenUrl(const FString& NewUrl);

	// Plays the open video; one that reached its end plays again from the start. False when
	// nothing is open.
	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	bool Play();

	// Holds the video where it is; false when it was not playing.
	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	bool Pause();

	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	bool IsPlaying() const { return bOpen && bPlaying; }

	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	bool IsPaused() const { return bOpen && !bPlaying; }

	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	FTimespan GetTime() const { return FTimespan::FromSeconds(PositionSeconds); }

	UFUNCTION(BlueprintCallable, Category = "Bink|MediaPlayer")
	FTimespan GetDuration() const { return FTimespan::FromSeconds(DurationSeconds); }

	// The length of a video whose file gives none (the default for every url without one).
	void SetDuration(double Seconds);

	// The video this player opens.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Bink")
	FString URL;

	// Raised on the frame the video runs out.
	UPROPERTY(BlueprintAssignable, Category = "Bink|MediaPlayer")
	FOnBinkMediaPlayerMediaReachedEnd OnMediaReachedEnd;

	// ---- Game clock ----

	void Tick(float DeltaTime) override;
	bool IsTickable() const override;

private:
	double PositionSeconds = 0.0;
	double DurationSeconds = 0.0;
	double FallbackDurationSeconds = 0.0;
	bool bOpen = false;
	bool bPlaying = false;
};
