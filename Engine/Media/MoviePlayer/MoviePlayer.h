#pragma once

// The movie player of loading screens. Nothing is decoded: a movie lasts the duration written
// beside it ("Content/Movies/<Name>.json": {"Duration": seconds}), or DefaultMovieSeconds when
// only the movie file is there, and plays on the frame clock, paused game or not.
// A loading screen set up before a map load starts at the pre-load-map event; with
// bAutoCompleteWhenLoadingCompletes it ends when the map has loaded.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"

enum EMoviePlaybackType : uint8
{
	MT_Normal,
	MT_Looped,
	MT_LoadingLoop,
	MT_MAX
};

struct FLoadingScreenAttributes
{
	// Seconds the screen stays up at least; below zero: no minimum (and no screen without movies).
	float MinimumLoadingScreenDisplayTime = -1.f;
	bool bAutoCompleteWhenLoadingCompletes = true;
	bool bMoviesAreSkippable = true;
	bool bWaitForManualStop = false;
	bool bAllowInEarlyStartup = false;
	bool bAllowEngineTick = false;
	// Names under Content/Movies, without extension, played in order.
	TArray<FString> MoviePaths;
	EMoviePlaybackType PlaybackType = MT_Normal;

	bool IsValid() const { return MoviePaths.Num() > 0 || MinimumLoadingScreenDisplayTime >= 0.f; }
};

class IGameMoviePlayer
{
public:
	DECLARE_EVENT(IGameMoviePlayer, FOnMoviePlaybackStarted)
	DECLARE_EVENT(IGameMoviePlayer, FOnMoviePlaybackFinished)
	DECLARE_EVENT(IGameMoviePlayer, FOnPrepareLoadingScreen)

	virtual ~IGameMoviePlayer() = default;

	// The screen (and its movies) for the next map load, or for PlayMovie.
	virtual void SetupLoadingScreen(const FLoadingScreenAttributes& InLoadingScreenAttributes) = 0;
	virtual bool LoadingScreenIsPrepared() const = 0;
	// Starts the prepared screen now; false when none is prepared or one is already playing.
	virtual bool PlayMovie() = 0;
	// Ends the screen (an unskippable movie too) and reports the end of playback.
	virtual void StopMovie() = 0;
	// The loading side is done; an auto-completing screen ends, others play on.
	virtual void WaitForMovieToFinish(bool bAllowEngineTick = false) = 0;
	virtual bool IsLoadingFinished() const = 0;
	virtual bool IsMovieCurrentlyPlaying() const = 0;
	virtual bool MovieStreamingIsPrepared() const = 0;
	virtual void SetSlateOverlayWidget(TSharedPtr<class SWidget> /*NewOverlayWidget*/) {}
	virtual bool WillAutoCompleteWhenLoadFinishes() = 0;
	virtual FString GetMovieName() = 0;
	virtual bool IsLastMovieInPlaylist() = 0;
	// Seconds into the current movie.
	virtual double GetMovieTime() const = 0;

	FOnPrepareLoadingScreen& OnPrepareLoadingScreen() { return OnPrepareLoadingScreenDelegate; }
	FOnMoviePlaybackStarted& OnMoviePlaybackStarted() { return OnMoviePlaybackStartedDelegate; }
	FOnMoviePlaybackFinished& OnMoviePlaybackFinished() { return OnMoviePlaybackFinishedDelegate; }

	// Seconds a movie lasts when only its file (no duration file) is found.
	static constexpr double DefaultMovieSeconds = 5.0;
	// The duration of a movie file (a path under the project or absolute); false when neither the
	// file nor its duration file exists, or the duration file is not valid.
	static bool FindMovieDuration(const FString& MovieFile, double& OutSeconds);

protected:
	FOnPrepareLoadingScreen OnPrepareLoadingScreenDelegate;
	FOnMoviePlaybackStarted OnMoviePlaybackStartedDelegate;
	FOnMoviePlaybackFinished OnMoviePlaybackFinishedDelegate;
};

// The process's movie player; never null once the Media module is linked.
IGameMoviePlayer* GetMoviePlayer();
IGameMoviePlayer& GetMoviePlayerRef();
bool IsMoviePlayerEnabled();
