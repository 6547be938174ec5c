#pragma once

// UUMGSequencePlayer: plays one widget animation for one user widget. The widget ticks it
// (TickActionsAndAnimation); it runs forward, in reverse or ping-pong over the animation's
// range, loops (0: for ever), and tells the widget when it starts and when it runs out or is
// stopped. A widget keeps one player per animation: playing a playing animation again restarts
// that player.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/Object.h"

#include "UMGSequencePlayer.generated.h"

class UWidgetAnimation;

namespace EMovieScenePlayerStatus
{
	enum Type : int
	{
		Stopped,
		Playing,
		Scrubbing,
		Jumping,
		Stepping,
		Paused,
		MAX,
	};
}

UCLASS(Transient, BlueprintType)
class UUMGSequencePlayer : public UObject
{
	GENERATED_BODY()

public:
	UUMGSequencePlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	DECLARE_EVENT_OneParam(UUMGSequencePlayer, FOnSequenceFinishedPlaying, UUMGSequencePlayer&);

	void InitSequencePlayer(UWidgetAnimation& InAnimation, UUserWidget& InUserWidget);

	// Advances a playing animation by DeltaTime x speed; running out fires the finished event.
	void Tick(float DeltaTime);

	// Plays from StartAtTime (seconds from the range start; in reverse, seconds back from its
	// end) for InNumLoopsToPlay loops (0: for ever; in ping-pong a loop is there and back).
	void Play(float StartAtTime, int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode, float InPlaybackSpeed, bool bInRestoreState = false);
	// The same, ending the last loop at EndAtTime (seconds from the range start) when it passes it.
	void PlayTo(float StartAtTime, float EndAtTime, int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode, float InPlaybackSpeed, bool bInRestoreState = false);
	// Stops where it is; the finished event fires (nothing when already stopped).
	void Stop();
	// Holds the time; a new Play (e.g. from the time Pause left) goes on.
	void Pause();
	// Turns the direction of a playing animation.
	void Reverse();

	// Seconds on the animation's clock (range start + time into it).
	float GetCurrentTime() const;
	void SetCurrentTime(float InTime);
	// The range this play runs over, seconds on the animation's clock.
	float GetStartTime() const;
	float GetEndTime() const;
	// Where the last loop ends: the range end (start in reverse) or the PlayTo end time.
	float GetTimeRangeEnd() const;

	EMovieScenePlayerStatus::Type GetPlaybackStatus() const { return PlayerStatus; }
	void SetPlaybackStatus(EMovieScenePlayerStatus::Type InStatus) { PlayerStatus = InStatus; }
	bool IsPlaying() const { return PlayerStatus == EMovieScenePlayerStatus::Playing; }
	bool IsPaused() const { return PlayerStatus == EMovieScenePlayerStatus::Paused; }
	bool IsStopped() const { return PlayerStatus == EMovieScenePlayerStatus::Stopped; }

	bool IsPlayingForward() const { return bIsPlayingForward; }
	EUMGSequencePlayMode::Type GetPlayMode() const { return PlayMode; }
	// Loops of this play, as given to Play (not doubled for ping-pong).
	void SetNumLoopsToPlay(int32 InNumLoopsToPlay);
	int32 GetNumLoopsCompleted() const { return NumLoopsCompleted; }
	void SetPlaybackSpeed(float InPlaybackSpeed) { PlaybackSpeed = InPlaybackSpeed; }
	float GetPlaybackSpeed() const { return PlaybackSpeed; }
	bool GetRestoreState() const { return bRestoreState; }

	UWidgetAnimation* GetAnimation() const { return Animation; }
	UUserWidget* GetUserWidget() const { return UserWidget.Get(); }

	void SetUserTag(FName InUserTag) { UserTag = InUserTag; }
	FName GetUserTag() const { return UserTag; }

	FOnSequenceFinishedPlaying& OnSequenceFinishedPlaying() { return OnSequenceFinishedPlayingEvent; }

private:
	void PlayInternal(float StartAtTime, float EndAtTime, bool bInHasEndTime, int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode,
		float InPlaybackSpeed, bool bInRestoreState);
	float GetLength() const;
	// Ran out: stopped, finished events.
	void Finish();

	UPROPERTY(Transient)
	TObjectPtr<UWidgetAnimation> Animation = nullptr;

	TWeakObjectPtr<UUserWidget> UserWidget;

	// Seconds into the range [0, length].
	float TimeCursorPosition = 0.0f;
	// Seconds into the range where the last loop stops (PlayTo only).
	float EndTime = 0.0f;
	bool bHasEndTime = false;
	// Loops to play, ping-pong ones counted one way each; 0 is for ever.
	int32 NumLoopsToPlay = 1;
	int32 NumLoopsCompleted = 0;
	float PlaybackSpeed = 1.0f;
	EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward;
	EMovieScenePlayerStatus::Type PlayerStatus = EMovieScenePlayerStatus::Stopped;
	bool bIsPlayingForward = true;
	bool bRestoreState = false;
	FName UserTag;
	FOnSequenceFinishedPlaying OnSequenceFinishedPlayingEvent;
};
