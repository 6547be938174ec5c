#pragma once

// UMovieSceneSequencePlayer: plays a sequence on the game clock. Playing through a stretch of time
// fires its events; jumping does not. Camera cuts set the first local player's view target.
// The owner advances it every frame (Update); ALevelSequenceActor does so from its tick.

#include "CoreMinimal.h"
#include "LevelSequence/FrameRate.h"
#include "LevelSequence/FrameTime.h"
#include "LevelSequence/MovieSceneObjectBindingID.h"
#include "LevelSequence/MovieSceneSequencePlaybackSettings.h"
#include "LevelSequence/QualifiedFrameTime.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtr.h"

#include "MovieSceneSequencePlayer.generated.h"

class AActor;
class UCameraComponent;
class UMovieSceneSequence;
class UMovieSceneEventTrack;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMovieSceneSequencePlayerEvent);

UENUM(BlueprintType)
namespace EMovieScenePlayerStatus
{
	enum Type
	{
		Stopped,
		Playing,
		Scrubbing,
		Jumping,
		Stepping,
		Paused,
		MAX
	};
}

UENUM(BlueprintType)
enum class EUpdatePositionMethod : uint8
{
	// Evaluates the way from the current position: events on it fire.
	Play,
	// Moves without firing anything on the way.
	Jump,
	// Moves like a jump.
	Scrub,
};

UENUM(BlueprintType)
enum class EMovieScenePositionType : uint8
{
	Frame,
	Time,
	MarkedFrame,
	Timecode,
};

USTRUCT(BlueprintType)
struct FMovieSceneSequencePlaybackParams
{
	GENERATED_BODY()

	FMovieSceneSequencePlaybackParams() = default;
	FMovieSceneSequencePlaybackParams(FFrameTime InFrame, EUpdatePositionMethod InUpdateMethod)
		: Frame(InFrame), PositionType(EMovieScenePositionType::Frame), UpdateMethod(InUpdateMethod)
	{
	}
	FMovieSceneSequencePlaybackParams(float InTime, EUpdatePositionMethod InUpdateMethod)
		: Time(InTime), PositionType(EMovieScenePositionType::Time), UpdateMethod(InUpdateMethod)
	{
	}

	// Display-rate frame, for PositionType Frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	FFrameTime Frame;

	// Seconds, for PositionType Time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	float Time = 0.f;

	// Marked frames are not authored in our content; a marked-frame position is refused.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	FString MarkedFrame;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	EMovieScenePositionType PositionType = EMovieScenePositionType::Frame;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	EUpdatePositionMethod UpdateMethod = EUpdatePositionMethod::Play;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	bool bHasJumped = false;
};

UCLASS(BlueprintType)
class UMovieSceneSequencePlayer : public UObject
{
	GENERATED_BODY()

public:
	UMovieSceneSequencePlayer();

	// Takes a sequence and settings and moves to the start time; World is where bindings and the
	// player's camera are looked up.
	void Initialize(UMovieSceneSequence* InSequence, UWorld* InWorld, const FMovieSceneSequencePlaybackSettings& InSettings);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void Play();

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void PlayReverse();

	// NumLoops extra loops (-1 for ever), then plays.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void PlayLooping(int32 NumLoops = -1);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void Pause();

	// Stops and goes back to the start (the end when reversed).
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void Stop();

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void StopAtCurrentTime();

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void GoToEndAndStop();

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void SetPlaybackPosition(FMovieSceneSequencePlaybackParams PlaybackParams);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void PlayToFrame(FFrameTime NewPosition);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void JumpToFrame(FFrameTime NewPosition);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void ScrubToFrame(FFrameTime NewPosition);

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	FQualifiedFrameTime GetCurrentTime() const;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	FQualifiedFrameTime GetDuration() const;

	// Whole display frames of the playback range.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	int32 GetFrameDuration() const;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	FFrameRate GetFrameRate() const;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	FQualifiedFrameTime GetStartTime() const;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	FQualifiedFrameTime GetEndTime() const;

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	bool IsPlaying() const { return Status == EMovieScenePlayerStatus::Playing; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	bool IsPaused() const { return Status == EMovieScenePlayerStatus::Paused; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	bool IsReversed() const { return bReversePlayback; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	float GetPlayRate() const { return PlaybackSettings.PlayRate; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void SetPlayRate(float PlayRate);

	EMovieScenePlayerStatus::Type GetPlaybackStatus() const { return Status; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	UMovieSceneSequence* GetSequence() const { return Sequence; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	void SetDisableCameraCuts(bool bInDisableCameraCuts) { PlaybackSettings.bDisableCameraCuts = bInDisableCameraCuts; }

	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	bool GetDisableCameraCuts() const { return PlaybackSettings.bDisableCameraCuts; }

	// The objects the binding resolves to now (overrides first, then the level).
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	TArray<UObject*> GetBoundObjects(FMovieSceneObjectBindingID ObjectBinding);

	// The bindings that resolve to Object.
	UFUNCTION(BlueprintCallable, Category = "Sequencer|Player")
	TArray<FMovieSceneObjectBindingID> GetObjectBindings(UObject* InObject);

	// Moves playback by DeltaSeconds of game time (scaled by the play rate) when playing.
	void Update(float DeltaSeconds);

	UPROPERTY(BlueprintAssignable, Category = "Sequencer|Player")
	FOnMovieSceneSequencePlayerEvent OnPlay;

	UPROPERTY(BlueprintAssignable, Category = "Sequencer|Player")
	FOnMovieSceneSequencePlayerEvent OnPlayReverse;

	UPROPERTY(BlueprintAssignable, Category = "Sequencer|Player")
	FOnMovieSceneSequencePlayerEvent OnStop;

	UPROPERTY(BlueprintAssignable, Category = "Sequencer|Player")
	FOnMovieSceneSequencePlayerEvent OnPause;

	UPROPERTY(BlueprintAssignable, Category = "Sequencer|Player")
	FOnMovieSceneSequencePlayerEvent OnFinished;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Playback")
	FMovieSceneSequencePlaybackSettings PlaybackSettings;

protected:
	// Objects of a binding that the owner supplies instead of (or besides) the level's.
	// bOutAllowDefault false: the level's objects are not added.
	virtual void ResolveBindingOverrides(const FMovieSceneObjectBindingID& Binding, TArray<UObject*>& OutObjects, bool& bOutAllowDefault) const;
	// Receivers of master-track events.
	virtual void GetEventContexts(TArray<UObject*>& OutContexts) const;
	// A camera cut switched to Camera (null: back to the gameplay camera).
	virtual void OnCameraCutChanged(UCameraComponent* Camera);

	UWorld* GetPlaybackWorld() const;

private:
	double GetStartFrame() const;
	double GetEndFrame() const;
	// The last time inside the range.
	double GetLastValidFrame() const;
	void StartPlaying(bool bReverse);
	void StopInternal(double ResetFrame);
	void FinishPlayback();
	// Moves to Frame; events on the way fire when bFireEvents.
	void MoveTo(double Frame, bool bFireEvents);
	// Calls the events met going from From to To, in the order they are met. The range is
	// [From, To) forwards and (To, From] backwards; bIncludeTo adds To itself.
	void FireEventsBetween(double From, double To, bool bIncludeTo);
	void UpdateCameraCut();
	void ReleaseCameraCut();

	UPROPERTY()
	UMovieSceneSequence* Sequence = nullptr;

	TWeakObjectPtr<UWorld> World;
	EMovieScenePlayerStatus::Type Status = EMovieScenePlayerStatus::Stopped;
	bool bReversePlayback = false;
	// Display frames, decimal.
	double CurrentFrame = 0.0;
	int32 CurrentLoop = 0;

	// The camera cut in force and what the player looked at before the first cut.
	TWeakObjectPtr<AActor> CutCameraActor;
	TWeakObjectPtr<AActor> ViewTargetBeforeCuts;
	bool bCameraCutActive = false;
};
