/*
 * Runs a movie as a position in seconds that moves towards a duration looked up when the movie is
 * opened; no video is decoded here. Opening closes the previous movie, finds the duration and
 * registers the player with a shared clock, which then calls TickPlayer each frame until the
 * player is closed or destroyed. The playback controls only change position, rate and state, and
 * they refuse to act until a movie is open. State is updated before each event is broadcast, so
 * handlers may call back into the player.
 */
#include "MoviePlayer/MediaPlayer.h"

#include "Logging/LogMacros.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/Paths.h"
#include "MoviePlayer/MediaSource.h"
#include "MoviePlayer/MoviePlayer.h"
#include "Tickable.h"
#include "UObject/WeakObjectPtr.h"

DEFINE_LOG_CATEGORY_STATIC(LogMediaPlayer, Log, All);

namespace MediaPlayerPrivate
{
// Advances every open media player once per frame, paused game or not.
class FMediaPlayerClock final : public FTickableGameObject
{
public:
	void Add(UMediaPlayer* Player) { Players.AddUnique(Player); }
	void Remove(UMediaPlayer* Player) { Players.Remove(Player); }

	void Tick(float DeltaTime) override
	{
		// Copied: a finished movie may open another player or close this one.
		const TArray<TWeakObjectPtr<UMediaPlayer>> Current = Players;
		// A player closed by an earlier handler is still in the copy, but its TickPlayer returns
		// at once because it is no longer Playing.
		for (const TWeakObjectPtr<UMediaPlayer>& Player : Current)
		{
			if (UMediaPlayer* Resolved = Player.Get())
			{
				Resolved->TickPlayer(DeltaTime);
			}
		}
		Players.RemoveAll([](const TWeakObjectPtr<UMediaPlayer>& Player) { return !Player.IsValid(); });
	}

	bool IsTickableWhenPaused() const override { return true; }
	ETickableTickType GetTickableTickType() const override { return ETickableTickType::Always; }

private:
	// Weak, so that being on the clock does not keep a player alive; dead entries are dropped
	// after each tick.
	TArray<TWeakObjectPtr<UMediaPlayer>> Players;
};

FMediaPlayerClock& GetClock()
{
	static FMediaPlayerClock Clock;
	return Clock;
}
}

UMediaPlayer::UMediaPlayer()
{
}

void UMediaPlayer::BeginDestroy()
{
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		// A player can be destroyed without having been closed, so it leaves the clock here too.
		MediaPlayerPrivate::GetClock().Remove(this);
	}
	Super::BeginDestroy();
}

FString UMediaPlayer::ResolveMoviePath(const FString& Url)
{
	FString Path = Url;
	if (Path.StartsWith(TEXT("file://")))
	{
		Path = Path.RightChop(7);
	}
	if (Path.IsEmpty() || !FPaths::IsRelative(Path))
	{
		return Path;
	}
	if (Path.StartsWith(TEXT("./")))
	{
		return FPaths::Combine(FPaths::ProjectContentDir(), Path.RightChop(2));
	}
	return FPaths::Combine(FPaths::ProjectDir(), Path);
}

bool UMediaPlayer::OpenUrl(const FString& Url)
{
	// Opening again re-initialises the player on the file, from its start.
	Close();
	double Seconds = 0.0;
	// The previous movie is already closed by now, so a failed open leaves the player in Error
	// with nothing to play.
	if (Url.IsEmpty() || !IGameMoviePlayer::FindMovieDuration(ResolveMoviePath(Url), Seconds))
	{
		UE_LOG(LogMediaPlayer, Warning, TEXT("%s: cannot open '%s'"), *GetName(), *Url);
		State = EMediaPlayerState::Error;
		OnMediaOpenFailed.Broadcast(Url);
		return false;
	}
	URL = Url;
	DurationSeconds = Seconds;
	PositionSeconds = 0.0;
	State = EMediaPlayerState::Stopped;
	// Registered and Stopped before the broadcast, so an OnMediaOpened handler can already seek or
	// play.
	MediaPlayerPrivate::GetClock().Add(this);
	OnMediaOpened.Broadcast(Url);
	if (PlayOnOpen)
	{
		Play();
	}
	return true;
}

bool UMediaPlayer::OpenFile(const FString& FilePath)
{
	return OpenUrl(FilePath);
}

bool UMediaPlayer::OpenSource(UMediaSource* MediaSource)
{
	// A source refused here leaves the current movie open and the state unchanged, as OpenUrl has
	// not been reached.
	if (!MediaSource || !MediaSource->Validate())
	{
		UE_LOG(LogMediaPlayer, Warning, TEXT("%s: no valid media source to open"), *GetName());
		OnMediaOpenFailed.Broadcast(MediaSource ? MediaSource->GetUrl() : FString());
		return false;
	}
	return OpenUrl(MediaSource->GetUrl());
}

bool UMediaPlayer::CanPlaySource(UMediaSource* MediaSource)
{
	double Seconds = 0.0;
	// Makes the same duration lookup as OpenUrl but changes nothing in the player.
	return MediaSource && MediaSource->Validate() && IGameMoviePlayer::FindMovieDuration(ResolveMoviePath(MediaSource->GetUrl()), Seconds);
}

void UMediaPlayer::Close()
{
	if (State == EMediaPlayerState::Closed)
	{
		return;
	}
	// Leaving the Error state is silent: OnMediaClosed is sent only if a movie was really open.
	const bool bWasOpen = State != EMediaPlayerState::Error;
	State = EMediaPlayerState::Closed;
	PositionSeconds = 0.0;
	DurationSeconds = 0.0;
	MediaPlayerPrivate::GetClock().Remove(this);
	if (bWasOpen)
	{
		OnMediaClosed.Broadcast();
	}
}

bool UMediaPlayer::Play()
{
	if (!IsReady())
	{
		return false;
	}
	// Calling Play while already playing returns true without a second OnPlaybackResumed.
	if (State != EMediaPlayerState::Playing)
	{
		// A movie that reached its end plays again from the start.
		if (PositionSeconds >= DurationSeconds)
		{
			PositionSeconds = 0.0;
		}
		State = EMediaPlayerState::Playing;
		OnPlaybackResumed.Broadcast();
	}
	return true;
}

bool UMediaPlayer::Pause()
{
	if (!IsReady())
	{
		return false;
	}
	// A stopped movie stays Stopped, yet the call still returns true.
	if (State == EMediaPlayerState::Playing)
	{
		State = EMediaPlayerState::Paused;
		OnPlaybackSuspended.Broadcast();
	}
	return true;
}

bool UMediaPlayer::Rewind()
{
	if (!IsReady())
	{
		return false;
	}
	PositionSeconds = 0.0;
	return true;
}

bool UMediaPlayer::Seek(const FTimespan& Time)
{
	if (!IsReady())
	{
		return false;
	}
	// The state is kept. With a 10 s movie, -5 becomes 0 and 12 becomes 10; if it is playing, the
	// next tick then reaches the end.
	PositionSeconds = FMath::Clamp(Time.GetTotalSeconds(), 0.0, DurationSeconds);
	return true;
}

bool UMediaPlayer::SetRate(float InRate)
{
	if (InRate < 0.f)
	{
		return false;
	}
	Rate = InRate;
	if (InRate == 0.f)
	{
		// A rate of zero is stored and also pauses, so the result is that of Pause: false when no
		// movie is open.
		return Pause();
	}
	return true;
}

bool UMediaPlayer::SetLooping(bool Looping)
{
	bLoop = Looping;
	return true;
}

FTimespan UMediaPlayer::GetTime() const
{
	return FTimespan::FromSeconds(PositionSeconds);
}

FTimespan UMediaPlayer::GetDuration() const
{
	return FTimespan::FromSeconds(DurationSeconds);
}

void UMediaPlayer::TickPlayer(float DeltaTime)
{
	if (State != EMediaPlayerState::Playing || DeltaTime <= 0.f)
	{
		return;
	}
	PositionSeconds += double(DeltaTime) * double(Rate);
	if (PositionSeconds < DurationSeconds)
	{
		return;
	}
	// A movie of zero length takes the non-looping way out, since subtracting zero in the loop
	// below would never end.
	if (bLoop && DurationSeconds > 0.0)
	{
		while (PositionSeconds >= DurationSeconds)
		{
			// Keeps the time past the end: 10.2 s in a 10 s movie goes on from 0.2 s. Several
			// wraps in one long frame still send a single OnEndReached.
			PositionSeconds -= DurationSeconds;
		}
		OnEndReached.Broadcast();
		return;
	}
	PositionSeconds = DurationSeconds;
	// Stopped at the full duration, before the broadcast, so a handler that calls Play restarts
	// from zero.
	State = EMediaPlayerState::Stopped;
	OnEndReached.Broadcast();
}
