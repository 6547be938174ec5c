#pragma once

// UMediaPlayer: plays one movie at a time. Open a file or source, play, pause, seek, close; the
// end is reached after the movie's duration (IGameMoviePlayer::FindMovieDuration) of frame time,
// which runs while the game is paused, as video does.

#include "CoreMinimal.h"
#include "Misc/Timespan.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"

#include "MediaPlayer.generated.h"

class UMediaSource;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMediaPlayerMediaEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMediaPlayerMediaOpened, FString, OpenedUrl);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMediaPlayerMediaOpenFailed, FString, FailedUrl);

UENUM(BlueprintType)
enum class EMediaPlayerState : uint8
{
	Closed,
	Error,
	Paused,
	Playing,
	Stopped,
};

UCLASS(BlueprintType)
class UMediaPlayer : public UObject
{
	GENERATED_BODY()

public:
	UMediaPlayer();
	void BeginDestroy() override;

	// Opens a movie file ("./Movies/X.mp4" under the content folder); false with OnMediaOpenFailed
	// when it cannot be found. Starts playing when PlayOnOpen.
	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	virtual bool OpenUrl(const FString& Url);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool OpenFile(const FString& FilePath);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool OpenSource(UMediaSource* MediaSource);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	void Close();

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool Play();

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool Pause();

	// Back to the start, paused.
	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool Rewind();

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool Seek(const FTimespan& Time);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool SetRate(float Rate);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool SetLooping(bool Looping);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool IsPlaying() const { return State == EMediaPlayerState::Playing; }

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool IsPaused() const { return State == EMediaPlayerState::Paused; }

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool IsReady() const { return State == EMediaPlayerState::Paused || State == EMediaPlayerState::Playing || State == EMediaPlayerState::Stopped; }

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool IsLooping() const { return bLoop; }

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	bool CanPlaySource(UMediaSource* MediaSource);

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	FTimespan GetTime() const;

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	FTimespan GetDuration() const;

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	float GetRate() const { return State == EMediaPlayerState::Playing ? Rate : 0.f; }

	UFUNCTION(BlueprintCallable, Category = "Media|MediaPlayer")
	const FString& GetUrl() const { return URL; }

	EMediaPlayerState GetState() const { return State; }

	UPROPERTY(BlueprintAssignable, Category = "Media|MediaPlayer")
	FOnMediaPlayerMediaEvent OnEndReached;

	UPROPERTY(BlueprintAssignable, Category = "Media|MediaPlayer")
	FOnMediaPlayerMediaEvent OnMediaClosed;

	UPROPERTY(BlueprintAssignable, Category = "Media|MediaPlayer")
	FOnMediaPlayerMediaOpened OnMediaOpened;

	UPROPERTY(BlueprintAssignable, Category = "Media|MediaPlayer")
	FOnMediaPlayerMediaOpenFailed OnMediaOpenFailed;

	UPROPERTY(BlueprintAssignable, Category = "Media|MediaPlayer")
	FOnMediaPlayerMediaEvent OnPlaybackResumed;

	UPROPERTY(BlueprintAssignable, Category = "Media|MediaPlayer")
	FOnMediaPlayerMediaEvent OnPlaybackSuspended;

	// Plays as soon as a movie is opened.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	bool PlayOnOpen = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	bool bLoop = false;

	// The file last opened.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Media")
	FString URL;

	// Advances an open, playing movie; every live player is advanced once per frame.
	void TickPlayer(float DeltaTime);

	// The file on disk a url names.
	static FString ResolveMoviePath(const FString& Url);

private:
	EMediaPlayerState State = EMediaPlayerState::Closed;
	double PositionSeconds = 0.0;
	double DurationSeconds = 0.0;
	float Rate = 1.f;
};
