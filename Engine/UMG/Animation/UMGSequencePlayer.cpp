/*
 * Moves a time cursor over one animation's range on behalf of one widget. Play and PlayTo reset
 * the cursor, direction and loop count through one shared path; Tick then spends each time step on
 * the distance to the next range bound, carrying what is left into the next loop. Running out and
 * being stopped both end in Finish, which tells the widget first and the event's listeners second.
 * The cursor is relative to the range start, which is added or removed only where times enter or
 * leave on the animation's clock.
 */
#include "Animation/UMGSequencePlayer.h"

#include "Animation/WidgetAnimation.h"

namespace UMGSequencePlayerPrivate
{
// More bounds than this in one tick (a tiny animation, a huge step) drop the rest of the step.
constexpr int32 MaxBoundsPerTick = 10000;
}

UUMGSequencePlayer::UUMGSequencePlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UUMGSequencePlayer::InitSequencePlayer(UWidgetAnimation& InAnimation, UUserWidget& InUserWidget)
{
	Animation = &InAnimation;
	// Held weakly, so the player doesn't keep its widget alive; each use has to check that it
	// still exists.
	UserWidget = &InUserWidget;
	TimeCursorPosition = 0.0f;
	PlayerStatus = EMovieScenePlayerStatus::Stopped;
}

float UUMGSequencePlayer::GetLength() const
{
	return Animation ? FMath::Max(0.0f, Animation->GetLength()) : 0.0f;
}

float UUMGSequencePlayer::GetStartTime() const
{
	return Animation ? Animation->GetStartTime() : 0.0f;
}

float UUMGSequencePlayer::GetEndTime() const
{
	return GetStartTime() + GetLength();
}

float UUMGSequencePlayer::GetTimeRangeEnd() const
{
	if (bHasEndTime)
	{
		return GetStartTime() + EndTime;
	}
	return bIsPlayingForward ? GetEndTime() : GetStartTime();
}

float UUMGSequencePlayer::GetCurrentTime() const
{
	return GetStartTime() + TimeCursorPosition;
}

void UUMGSequencePlayer::SetCurrentTime(float InTime)
{
	// For a range of 2 to 5 seconds, time 4 is stored as 2 and time 9 is held at 3.
	TimeCursorPosition = FMath::Clamp(InTime - GetStartTime(), 0.0f, GetLength());
}

void UUMGSequencePlayer::SetNumLoopsToPlay(int32 InNumLoopsToPlay)
{
	const int32 Loops = FMath::Max(0, InNumLoopsToPlay);
	// Tick counts each ping-pong leg as a loop, so 3 loops there and back are stored as 6. This
	// reads PlayMode, so the mode must be set before the loops. A negative count becomes 0, which
	// plays for ever.
	NumLoopsToPlay = PlayMode == EUMGSequencePlayMode::PingPong ? Loops * 2 : Loops;
}

void UUMGSequencePlayer::Play(float StartAtTime, int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode, float InPlaybackSpeed, bool bInRestoreState)
{
	PlayInternal(StartAtTime, 0.0f, false, InNumLoopsToPlay, InPlayMode, InPlaybackSpeed, bInRestoreState);
}

void UUMGSequencePlayer::PlayTo(float StartAtTime, float EndAtTime, int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode, float InPlaybackSpeed,
	bool bInRestoreState)
{
	PlayInternal(StartAtTime, EndAtTime, true, InNumLoopsToPlay, InPlayMode, InPlaybackSpeed, bInRestoreState);
}

void UUMGSequencePlayer::PlayInternal(float StartAtTime, float EndAtTime, bool bInHasEndTime, int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode,
	float InPlaybackSpeed, bool bInRestoreState)
{
	// Starts (or restarts) a play: the cursor, the loops and the direction are set afresh.
	const float Length = GetLength();
	PlayMode = InPlayMode;
	// The sign is dropped because a new play takes its direction from the mode; only
	// SetPlaybackSpeed can store a negative speed.
	PlaybackSpeed = FMath::Abs(InPlaybackSpeed);
	bRestoreState = bInRestoreState;
	bIsPlayingForward = InPlayMode != EUMGSequencePlayMode::Reverse;
	// In reverse the start time counts back from the end.
	const float Cursor = InPlayMode == EUMGSequencePlayMode::Reverse ? Length - StartAtTime : StartAtTime;
	// In reverse over a length of 2, a start time of 0.5 puts the cursor at 1.5.
	TimeCursorPosition = FMath::Clamp(Cursor, 0.0f, Length);
	bHasEndTime = bInHasEndTime;
	EndTime = FMath::Clamp(EndAtTime, 0.0f, Length);
	NumLoopsCompleted = 0;
	SetNumLoopsToPlay(InNumLoopsToPlay);
	PlayerStatus = EMovieScenePlayerStatus::Playing;

	// Notified last, once all state is set, so a handler that stops or restarts the player isn't
	// overwritten here.
	if (UUserWidget* Widget = UserWidget.Get())
	{
		Widget->OnAnimationStarted_Internal(this);
	}
}

void UUMGSequencePlayer::Tick(float DeltaTime)
{
	// Moves the cursor, bouncing or wrapping at the range bounds, until the step is used up or
	// the last loop ends.
	if (PlayerStatus != EMovieScenePlayerStatus::Playing || DeltaTime <= 0.0f)
	{
		return;
	}
	const float Length = GetLength();
	// Remaining is a distance without a sign; the direction is worked out inside the loop because
	// a bounce can change it.
	float Remaining = FMath::Abs(DeltaTime * PlaybackSpeed);
	if (Remaining <= 0.0f)
	{
		return;
	}

	for (int32 Bounds = 0; Bounds < UMGSequencePlayerPrivate::MaxBoundsPerTick; ++Bounds)
	{
		// A negative speed set on a playing animation runs it the other way.
		const bool bMovingForward = bIsPlayingForward == (PlaybackSpeed >= 0.0f);
		// Of 2 loops, the last begins once 1 is completed. Playing for ever has no last loop, so
		// the PlayTo end time doesn't apply then.
		const bool bLastLoop = NumLoopsToPlay != 0 && NumLoopsCompleted >= NumLoopsToPlay - 1;
		if (bLastLoop && bHasEndTime)
		{
			// From 0.5 with a step of 0.3, an end time of 0.7 is reached and the cursor is set to
			// exactly 0.7. A cursor already at or past the end time doesn't match and runs on to
			// the range bound.
			const bool bReachesEnd = bMovingForward ? (TimeCursorPosition < EndTime && TimeCursorPosition + Remaining >= EndTime)
													: (TimeCursorPosition > EndTime && TimeCursorPosition - Remaining <= EndTime);
			if (bReachesEnd)
			{
				TimeCursorPosition = EndTime;
				Finish();
				return;
			}
		}

		const float ToBound = bMovingForward ? Length - TimeCursorPosition : TimeCursorPosition;
		// Landing exactly on the bound isn't less, so it ends the loop in this tick.
		if (Remaining < ToBound)
		{
			TimeCursorPosition += bMovingForward ? Remaining : -Remaining;
			return;
		}

		// The bound ends a loop.
		Remaining -= ToBound;
		// With length 1, cursor 0.8 and step 0.5, 0.2 reaches the bound and 0.3 carries over: a
		// forward loop goes on to 0.3, a ping-pong one back to 0.7.
		TimeCursorPosition = bMovingForward ? Length : 0.0f;
		++NumLoopsCompleted;
		// Checked before the wrap below, so a finished animation rests on the bound it reached
		// instead of jumping to the other one.
		if (NumLoopsToPlay != 0 && NumLoopsCompleted >= NumLoopsToPlay)
		{
			Finish();
			return;
		}
		if (PlayMode == EUMGSequencePlayMode::PingPong)
		{
			bIsPlayingForward = !bIsPlayingForward;
		}
		else
		{
			TimeCursorPosition = bMovingForward ? 0.0f : Length;
		}
		// An empty range ends one loop per tick.
		if (Remaining <= 0.0f || Length <= 0.0f)
		{
			return;
		}
	}
}

void UUMGSequencePlayer::Finish()
{
	// Set before the callbacks, so handlers see a stopped player, a Stop from one of them does
	// nothing, and a Play from one of them stays in force.
	PlayerStatus = EMovieScenePlayerStatus::Stopped;
	if (UUserWidget* Widget = UserWidget.Get())
	{
		Widget->OnAnimationFinished_Internal(this);
	}
	OnSequenceFinishedPlayingEvent.Broadcast(*this);
}

void UUMGSequencePlayer::Stop()
{
	// A paused player passes this check, so stopping it still fires the finished events.
	if (PlayerStatus == EMovieScenePlayerStatus::Stopped)
	{
		return;
	}
	Finish();
}

void UUMGSequencePlayer::Pause()
{
	if (PlayerStatus == EMovieScenePlayerStatus::Playing)
	{
		PlayerStatus = EMovieScenePlayerStatus::Paused;
	}
}

void UUMGSequencePlayer::Reverse()
{
	// The cursor stays where it is, and the bound it now heads for ends a loop like the other.
	if (PlayerStatus == EMovieScenePlayerStatus::Playing)
	{
		bIsPlayingForward = !bIsPlayingForward;
	}
}
