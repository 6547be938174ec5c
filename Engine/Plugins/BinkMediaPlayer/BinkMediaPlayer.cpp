/*
 * Plays a video as a position that moves with game time towards a known duration. OpenUrl sets the
 * duration and rewinds, Play and Pause switch bPlaying, and Tick advances the position while
 * IsTickable allows it.
 */
#include "BinkMediaPlayer.h"

#include "MoviePlayer/MediaPlayer.h"
#include "MoviePlayer/MoviePlayer.h"

DEFINE_LOG_CATEGORY_STATIC(LogBinkMediaPlayer, Log, All);

bool UBinkMediaPlayer::OpenUrl(const FString& NewUrl)
{
	if (NewUrl.IsEmpty())
	{
		UE_LOG(LogBinkMediaPlayer, Warning, TEXT("%s: no video url to open"), *GetName());
		return false;
	}
	double Seconds = FallbackDurationSeconds;
	IGameMoviePlayer::FindMovieDuration(UMediaPlayer::ResolveMoviePath(NewUrl), Seconds);
	URL = NewUrl;
	DurationSeconds = Seconds;
	PositionSeconds = 0.0;
	bOpen = true;
	bPlaying = false;
	return true;
}

bool UBinkMediaPlayer::Play()
{
	if (!bOpen)
	{
		return false;
	}
	if (!bPlaying && PositionSeconds >= DurationSeconds)
	{
		PositionSeconds = 0.0;
	}
	bPlaying = true;
	return true;
}

bool UBinkMediaPlayer::Pause()
{
	const bool bWasPlaying = IsPlaying();
	bPlaying = false;
	return bWasPlaying;
}

void UBinkMediaPlayer::SetDuration(double Seconds)
{
	FallbackDurationSeconds = FMath::Max(0.0, Seconds);
	// An open video whose file gives a duration keeps that one; otherwise the new fallback applies
	// at once.
	if (bOpen)
	{
		double FileSeconds = 0.0;
		if (!IGameMoviePlayer::FindMovieDuration(UMediaPlayer::ResolveMoviePath(URL), FileSeconds))
		{
			DurationSeconds = FallbackDurationSeconds;
		}
	}
}

bool UBinkMediaPlayer::IsTickable() const
{
	return IsPlaying() && !HasAnyFlags(RF_ClassDefaultObject);
}

void UBinkMediaPlayer::Tick(float DeltaTime)
{
	PositionSeconds = FMath::Min(DurationSeconds, PositionSeconds + double(DeltaTime));
	if (PositionSeconds >= DurationSeconds)
	{
		// Cleared before the broadcast, so a handler that calls Play rewinds and restarts the
		// video without having that undone here.
		bPlaying = false;
		OnMediaReachedEnd.Broadcast();
	}
}
