/*
 * Drives a sequence over time: keeps a fractional frame position, fires the event keys a move
 * passes and points the first player controller's view at the camera of the current cut.
 * Initialize sets the sequence and start position, the play methods set status and direction, and
 * Update then advances the position by elapsed time. Update and the position setters share MoveTo,
 * which stores the frame before handing the span to FireEventsBetween. StopInternal gives the view
 * back through ReleaseCameraCut. Subclasses supply binding overrides, event receivers and a
 * reaction to camera changes through virtual hooks.
 */
#include "LevelSequence/MovieSceneSequencePlayer.h"

#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "LevelSequence/MovieScene.h"
#include "LevelSequence/MovieSceneCameraCutSection.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "LevelSequence/MovieSceneEventTriggerSection.h"
#include "LevelSequence/MovieSceneEventTrack.h"
#include "LevelSequence/MovieSceneSequence.h"
#include "Logging/LogMacros.h"
#include "Math/UnrealMathUtility.h"
#include "UObject/Class.h"
#include "UObject/StructOnScope.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogMovieScene, Log, All);

namespace MovieSceneSequencePlayerPrivate
{
// The largest float below one: the last time inside a frame.
constexpr double LastSubFrame = double(0.99999994f);

// An event copied out of its track before the first call is made, so a called function can change
// the tracks without disturbing the loop. Receivers are weak because an earlier event may destroy
// them.
struct FPendingEvent
{
	int32 Frame = 0;
	FName FunctionName;
	TArray<TWeakObjectPtr<UObject>> Receivers;
};

// Gathers the keys of one track between Low and High; the caller decides whether a key exactly on
// either bound counts. Tracks that are disabled or silent in this direction add nothing, nor do
// inactive sections and keys without a function name. Section and key order is kept, which the
// later stable sort preserves for events on the same frame.
void AddTrackEvents(const UMovieSceneEventTrack& Track, const TArray<UObject*>& Receivers, double Low, double High,
	bool bIncludeLow, bool bIncludeHigh, bool bBackwards, TArray<FPendingEvent>& OutEvents)
{
	if (Track.bIsEvalDisabled || (bBackwards ? !Track.bFireEventsWhenBackwards : !Track.bFireEventsWhenForwards))
	{
		return;
	}
	for (const UMovieSceneSection* Section : Track.GetAllSections())
	{
		const UMovieSceneEventTriggerSection* Events = Cast<UMovieSceneEventTriggerSection>(Section);
		if (!Events || !Events->IsActive())
		{
			continue;
		}
		for (const FMovieSceneEventKey& Key : Events->Keys)
		{
			const double Frame = double(Key.Frame.Value);
			const bool bAboveLow = bIncludeLow ? Frame >= Low : Frame > Low;
			const bool bBelowHigh = bIncludeHigh ? Frame <= High : Frame < High;
			if (bAboveLow && bBelowHigh && !Key.FunctionName.IsNone())
			{
				FPendingEvent& Event = OutEvents.AddDefaulted_GetRef();
				Event.Frame = Key.Frame.Value;
				Event.FunctionName = Key.FunctionName;
				for (UObject* Receiver : Receivers)
				{
					Event.Receivers.Add(Receiver);
				}
			}
		}
	}
}

// The camera an actor is looked through with: a camera actor's own, else its first active one.
UCameraComponent* FindCameraComponent(AActor* Actor)
{
	if (!Actor)
	{
		return nullptr;
	}
	if (ACameraActor* CameraActor = Cast<ACameraActor>(Actor))
	{
		return CameraActor->GetCameraComponent();
	}
	TArray<UCameraComponent*> Cameras;
	Actor->GetComponents<UCameraComponent>(Cameras);
	for (UCameraComponent* Camera : Cameras)
	{
		if (Camera && Camera->IsActive())
		{
			return Camera;
		}
	}
	return nullptr;
}
}

UMovieSceneSequencePlayer::UMovieSceneSequencePlayer()
{
}

void UMovieSceneSequencePlayer::Initialize(UMovieSceneSequence* InSequence, UWorld* InWorld, const FMovieSceneSequencePlaybackSettings& InSettings)
{
	// Stops while Sequence and World still hold the previous values, because ReleaseCameraCut
	// needs that world to hand the view back.
	if (Status != EMovieScenePlayerStatus::Stopped)
	{
		StopInternal(GetStartFrame());
	}
	Sequence = InSequence;
	World = InWorld;
	PlaybackSettings = InSettings;
	bReversePlayback = false;
	CurrentLoop = 0;

	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	const double Rate = MovieScene ? MovieScene->GetDisplayRate().AsDecimal() : 0.0;
	double Offset = double(PlaybackSettings.StartTime) * Rate;
	// A random start replaces StartTime instead of adding to it.
	if (PlaybackSettings.bRandomStartTime)
	{
		Offset = FMath::FRandRange(0.0, double(GetFrameDuration()));
	}
	// With start 100, duration 60 and 30 frames a second, a StartTime of 1 gives frame 130; a
	// StartTime of 5 would give 250 and is held just below 160.
	CurrentFrame = FMath::Clamp(GetStartFrame() + Offset, GetStartFrame(), GetLastValidFrame());
}

double UMovieSceneSequencePlayer::GetStartFrame() const
{
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	return MovieScene ? double(MovieScene->GetPlaybackStartFrame().Value) : 0.0;
}

double UMovieSceneSequencePlayer::GetEndFrame() const
{
	return GetStartFrame() + double(GetFrameDuration());
}

double UMovieSceneSequencePlayer::GetLastValidFrame() const
{
	const int32 Duration = GetFrameDuration();
	// The end frame is exclusive, so start 0 and duration 60 give a position just under 60, still
	// inside frame 59. An empty range gives the start frame.
	return Duration < 1 ? GetStartFrame() : GetStartFrame() + double(Duration - 1) + MovieSceneSequencePlayerPrivate::LastSubFrame;
}

UWorld* UMovieSceneSequencePlayer::GetPlaybackWorld() const
{
	return World.Get();
}

void UMovieSceneSequencePlayer::Play()
{
	StartPlaying(false);
}

void UMovieSceneSequencePlayer::PlayReverse()
{
	StartPlaying(true);
}

void UMovieSceneSequencePlayer::PlayLooping(int32 NumLoops)
{
	PlaybackSettings.LoopCount.Value = NumLoops;
	StartPlaying(false);
}

void UMovieSceneSequencePlayer::StartPlaying(bool bReverse)
{
	// Starts or resumes; playing from the far end restarts from the near one.
	if (!Sequence || !Sequence->GetMovieScene())
	{
		UE_LOG(LogMovieScene, Warning, TEXT("%s: no sequence to play"), *GetName());
		return;
	}
	// Asking for the direction already playing changes nothing and broadcasts nothing, whereas the
	// opposite direction turns playback round at the current frame. After PlayLooping on a forward
	// player, the new loop count applies but the loops already played still count.
	if (IsPlaying() && bReversePlayback == bReverse)
	{
		return;
	}
	bReversePlayback = bReverse;
	if (!bReverse && CurrentFrame >= GetLastValidFrame())
	{
		CurrentFrame = GetStartFrame();
		CurrentLoop = 0;
	}
	else if (bReverse && CurrentFrame <= GetStartFrame())
	{
		CurrentFrame = GetLastValidFrame();
		CurrentLoop = 0;
	}
	Status = EMovieScenePlayerStatus::Playing;
	UpdateCameraCut();
	if (bReverse)
	{
		OnPlayReverse.Broadcast();
	}
	else
	{
		OnPlay.Broadcast();
	}
}

void UMovieSceneSequencePlayer::Pause()
{
	// A paused player keeps its camera cut; the view is released on stopping or when no cut
	// applies.
	if (IsPlaying())
	{
		Status = EMovieScenePlayerStatus::Paused;
		OnPause.Broadcast();
	}
}

void UMovieSceneSequencePlayer::Stop()
{
	StopInternal(bReversePlayback ? GetLastValidFrame() : GetStartFrame());
}

void UMovieSceneSequencePlayer::StopAtCurrentTime()
{
	StopInternal(CurrentFrame);
}

void UMovieSceneSequencePlayer::GoToEndAndStop()
{
	// Moves without firing the events in between. On a player already stopped the position still
	// changes, but StopInternal then returns without a broadcast.
	MoveTo(GetLastValidFrame(), false);
	StopInternal(GetLastValidFrame());
}

// The shared way to stop. A player already stopped keeps its position and raises nothing. Status,
// position and loop count are settled before the view is released and OnStop is raised, so a
// listener sees a stopped player and may start it again.
void UMovieSceneSequencePlayer::StopInternal(double ResetFrame)
{
	if (Status == EMovieScenePlayerStatus::Stopped)
	{
		return;
	}
	Status = EMovieScenePlayerStatus::Stopped;
	CurrentFrame = ResetFrame;
	CurrentLoop = 0;
	ReleaseCameraCut();
	OnStop.Broadcast();
}

void UMovieSceneSequencePlayer::FinishPlayback()
{
	// Either way OnFinished comes last, after OnPause or OnStop.
	if (PlaybackSettings.bPauseAtEnd)
	{
		Pause();
	}
	else
	{
		StopInternal(bReversePlayback ? GetLastValidFrame() : GetStartFrame());
	}
	OnFinished.Broadcast();
}

void UMovieSceneSequencePlayer::SetPlaybackPosition(FMovieSceneSequencePlaybackParams PlaybackParams)
{
	// Moves to a frame or time, firing the events on the way for the Play method.
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	if (!MovieScene)
	{
		return;
	}
	double Target = 0.0;
	switch (PlaybackParams.PositionType)
	{
	case EMovieScenePositionType::Frame:
		Target = PlaybackParams.Frame.AsDecimal();
		break;
	case EMovieScenePositionType::Time:
		// Time counts from frame 0 of the grid, not from the playback start: 2 seconds at 30
		// frames a second is frame 60, which is then clamped to the range. StartTime in the
		// settings is an offset from the start instead.
		Target = double(PlaybackParams.Time) * MovieScene->GetDisplayRate().AsDecimal();
		break;
	default:
		UE_LOG(LogMovieScene, Warning, TEXT("%s: marked frames and timecodes are not supported; position kept"), *GetName());
		return;
	}
	Target = FMath::Clamp(Target, GetStartFrame(), GetLastValidFrame());
	// Jump and Scrub are treated alike here: both move without events.
	MoveTo(Target, PlaybackParams.UpdateMethod == EUpdatePositionMethod::Play);
	// Checked after the move, since an event may have stopped the player; a stopped player must
	// not take the view.
	if (Status != EMovieScenePlayerStatus::Stopped)
	{
		UpdateCameraCut();
	}
}

void UMovieSceneSequencePlayer::PlayToFrame(FFrameTime NewPosition)
{
	SetPlaybackPosition(FMovieSceneSequencePlaybackParams(NewPosition, EUpdatePositionMethod::Play));
}

void UMovieSceneSequencePlayer::JumpToFrame(FFrameTime NewPosition)
{
	SetPlaybackPosition(FMovieSceneSequencePlaybackParams(NewPosition, EUpdatePositionMethod::Jump));
}

void UMovieSceneSequencePlayer::ScrubToFrame(FFrameTime NewPosition)
{
	SetPlaybackPosition(FMovieSceneSequencePlaybackParams(NewPosition, EUpdatePositionMethod::Scrub));
}

void UMovieSceneSequencePlayer::SetPlayRate(float PlayRate)
{
	PlaybackSettings.PlayRate = PlayRate;
}

FQualifiedFrameTime UMovieSceneSequencePlayer::GetCurrentTime() const
{
	return FQualifiedFrameTime(FFrameTime::FromDecimal(CurrentFrame), GetFrameRate());
}

FQualifiedFrameTime UMovieSceneSequencePlayer::GetDuration() const
{
	return FQualifiedFrameTime(FFrameTime(GetFrameDuration()), GetFrameRate());
}

int32 UMovieSceneSequencePlayer::GetFrameDuration() const
{
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	return MovieScene ? MovieScene->GetPlaybackDuration() : 0;
}

FFrameRate UMovieSceneSequencePlayer::GetFrameRate() const
{
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	return MovieScene ? MovieScene->GetDisplayRate() : FFrameRate();
}

FQualifiedFrameTime UMovieSceneSequencePlayer::GetStartTime() const
{
	return FQualifiedFrameTime(FFrameTime::FromDecimal(GetStartFrame()), GetFrameRate());
}

FQualifiedFrameTime UMovieSceneSequencePlayer::GetEndTime() const
{
	return FQualifiedFrameTime(FFrameTime::FromDecimal(GetEndFrame()), GetFrameRate());
}

void UMovieSceneSequencePlayer::Update(float DeltaSeconds)
{
	// Advances playback, wrapping for loops and finishing at the end.
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	if (!IsPlaying() || !MovieScene)
	{
		return;
	}
	// The distance to cover in frames: 0.1 seconds at rate 2 and 30 frames a second is 6.
	// Direction comes from bReversePlayback alone, so a zero or negative play rate leaves the
	// position where it is.
	double Remaining = double(DeltaSeconds) * double(PlaybackSettings.PlayRate) * MovieScene->GetDisplayRate().AsDecimal();
	if (Remaining <= 0.0)
	{
		return;
	}
	const double Duration = double(GetFrameDuration());
	while (IsPlaying())
	{
		if (!bReversePlayback)
		{
			const double Target = CurrentFrame + Remaining;
			if (Target < GetEndFrame())
			{
				MoveTo(Target, true);
				break;
			}
			// What lies beyond the end is carried into the next loop. In a range from 0 to 60, a
			// step of 5 from frame 58 reaches 63: the move first runs to the last valid frame,
			// then 3 frames remain to play from 0.
			Remaining = Target - GetEndFrame();
			MoveTo(GetLastValidFrame(), true);
		}
		else
		{
			const double Target = CurrentFrame - Remaining;
			if (Target > GetStartFrame())
			{
				MoveTo(Target, true);
				break;
			}
			Remaining = GetStartFrame() - Target;
			MoveTo(GetStartFrame(), true);
		}
		// An event fired by the move may have paused or stopped the player; its decision stands
		// and neither looping nor finishing follows.
		if (!IsPlaying())
		{
			return;
		}
		// A LoopCount of 2 plays three times in all, and a negative one never runs out. The
		// duration test is needed because an empty range would never use up Remaining and the loop
		// would not end.
		const bool bLoopAgain = Duration > 0.0 && (PlaybackSettings.LoopCount.Value < 0 || CurrentLoop < PlaybackSettings.LoopCount.Value);
		if (!bLoopAgain)
		{
			// Brings the view to the cut at the final frame first, which matters when bPauseAtEnd
			// holds that frame.
			UpdateCameraCut();
			FinishPlayback();
			return;
		}
		++CurrentLoop;
		// Assigned directly because MoveTo would treat the wrap as a move in the opposite
		// direction and fire its events.
		CurrentFrame = bReversePlayback ? GetLastValidFrame() : GetStartFrame();
	}
	if (IsPlaying())
	{
		UpdateCameraCut();
	}
}

void UMovieSceneSequencePlayer::MoveTo(double Frame, bool bFireEvents)
{
	const double From = CurrentFrame;
	// The position is set first so that an event that moves or stops the player has the last word.
	CurrentFrame = Frame;
	if (bFireEvents && Frame != From)
	{
		const bool bBackwards = Frame < From;
		// A backward move normally leaves out the frame it lands on. At the range start no later
		// move would pick that frame up, so it is included there.
		FireEventsBetween(From, Frame, bBackwards && Frame <= GetStartFrame());
	}
}

// Spans are half open so that consecutive moves fire a key once. Forwards, 10 to 12.5 takes keys
// 10, 11 and 12, and a following move to 15 takes 13 and 14. Backwards, 15 to 12 takes 15, 14 and
// 13, and 12 only with bIncludeTo.
void UMovieSceneSequencePlayer::FireEventsBetween(double From, double To, bool bIncludeTo)
{
	using namespace MovieSceneSequencePlayerPrivate;
	UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	if (!MovieScene)
	{
		return;
	}
	const bool bBackwards = To < From;
	const double Low = bBackwards ? To : From;
	const double High = bBackwards ? From : To;
	const bool bIncludeLow = bBackwards ? bIncludeTo : true;
	const bool bIncludeHigh = bBackwards;

	TArray<FPendingEvent> Events;
	TArray<UObject*> Contexts;
	GetEventContexts(Contexts);
	for (const UMovieSceneTrack* Track : MovieScene->GetMasterTracks())
	{
		if (const UMovieSceneEventTrack* EventTrack = Cast<UMovieSceneEventTrack>(Track))
		{
			AddTrackEvents(*EventTrack, Contexts, Low, High, bIncludeLow, bIncludeHigh, bBackwards, Events);
		}
	}
	for (const FMovieSceneBinding& Binding : MovieScene->GetBindings())
	{
		TArray<UObject*> Bound;
		bool bResolved = false;
		for (const UMovieSceneTrack* Track : Binding.GetTracks())
		{
			const UMovieSceneEventTrack* EventTrack = Cast<UMovieSceneEventTrack>(Track);
			if (!EventTrack)
			{
				continue;
			}
			// Objects are looked up once per binding, and only if it has an event track, since the
			// lookup may walk every actor in the world.
			if (!bResolved)
			{
				Bound = GetBoundObjects(FMovieSceneObjectBindingID(Binding.GetObjectGuid()));
				bResolved = true;
			}
			AddTrackEvents(*EventTrack, Bound, Low, High, bIncludeLow, bIncludeHigh, bBackwards, Events);
		}
	}
	if (Events.Num() == 0)
	{
		return;
	}
	// In the order playback meets them; tracks keep their order within a frame.
	std::stable_sort(Events.begin(), Events.end(), [bBackwards](const FPendingEvent& A, const FPendingEvent& B)
	{
		return bBackwards ? A.Frame > B.Frame : A.Frame < B.Frame;
	});
	// An event may destroy this player, so its validity is tested after each call and the
	// remaining events are dropped if it is gone. Pausing or stopping does not cancel events
	// already gathered.
	const TWeakObjectPtr<UMovieSceneSequencePlayer> Self(this);
	for (const FPendingEvent& Event : Events)
	{
		// Receivers without the function are passed over; an event nobody takes is reported.
		int32 Calls = 0;
		for (const TWeakObjectPtr<UObject>& WeakReceiver : Event.Receivers)
		{
			UObject* Receiver = WeakReceiver.Get();
			UFunction* Function = Receiver ? Receiver->FindFunction(Event.FunctionName) : nullptr;
			if (!Function)
			{
				continue;
			}
			++Calls;
			// ProcessEvent needs a parameter block laid out for the function; this one holds
			// default values and is freed at the end of the scope.
			FStructOnScope Parms(Function);
			Receiver->ProcessEvent(Function, Parms.GetStructMemory());
			if (!Self.IsValid())
			{
				return;
			}
		}
		if (Calls == 0)
		{
			UE_LOG(LogMovieScene, Warning, TEXT("%s: no receiver of the event at frame %d has a function '%s'"),
				*GetName(), Event.Frame, *Event.FunctionName.ToString());
		}
	}
}

// Overrides come first, and the level is searched as well only if they allow the default. The
// binding is found by guid alone. Without a binding, a world, or an actor name or tag to search
// for, the result is just the overrides, possibly empty.
TArray<UObject*> UMovieSceneSequencePlayer::GetBoundObjects(FMovieSceneObjectBindingID ObjectBinding)
{
	TArray<UObject*> Objects;
	bool bAllowDefault = true;
	ResolveBindingOverrides(ObjectBinding, Objects, bAllowDefault);
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	const FMovieSceneBinding* Binding = MovieScene ? MovieScene->FindBinding(ObjectBinding.GetGuid()) : nullptr;
	UWorld* PlaybackWorld = World.Get();
	if (!bAllowDefault || !Binding || !PlaybackWorld || (Binding->ActorName.IsNone() && Binding->ActorTag.IsNone()))
	{
		return Objects;
	}
	// The level's actors: by name (or label) first, by tag when no name is given.
	for (TActorIterator<AActor> It(PlaybackWorld); It; ++It)
	{
		AActor* Actor = *It;
		if (!IsValid(Actor))
		{
			continue;
		}
		// The tag is used only when the binding has no actor name; a name that matches nothing
		// does not fall back to the tag.
		const bool bMatches = !Binding->ActorName.IsNone()
			? (Actor->GetFName() == Binding->ActorName || Actor->GetActorLabel() == Binding->ActorName.ToString())
			: Actor->ActorHasTag(Binding->ActorTag);
		if (bMatches)
		{
			Objects.AddUnique(Actor);
			// A name stands for one actor, so the first match ends the search, while a tag
			// collects all its carriers.
			if (!Binding->ActorName.IsNone())
			{
				break;
			}
		}
	}
	return Objects;
}

// Works backwards by resolving each binding and testing for the object, so overrides count too.
// Each call may search the world once per binding, which makes it costly to call every frame.
TArray<FMovieSceneObjectBindingID> UMovieSceneSequencePlayer::GetObjectBindings(UObject* InObject)
{
	TArray<FMovieSceneObjectBindingID> Result;
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	if (!MovieScene || !InObject)
	{
		return Result;
	}
	for (const FMovieSceneBinding& Binding : MovieScene->GetBindings())
	{
		const FMovieSceneObjectBindingID Id(Binding.GetObjectGuid());
		if (GetBoundObjects(Id).Contains(InObject))
		{
			Result.Add(Id);
		}
	}
	return Result;
}

void UMovieSceneSequencePlayer::ResolveBindingOverrides(const FMovieSceneObjectBindingID& /*Binding*/, TArray<UObject*>& /*OutObjects*/, bool& bOutAllowDefault) const
{
	bOutAllowDefault = true;
}

void UMovieSceneSequencePlayer::GetEventContexts(TArray<UObject*>& /*OutContexts*/) const
{
}

void UMovieSceneSequencePlayer::OnCameraCutChanged(UCameraComponent* /*Camera*/)
{
}

void UMovieSceneSequencePlayer::UpdateCameraCut()
{
	// Looks through the camera of the cut at the current time; outside the cuts, back to gameplay.
	using namespace MovieSceneSequencePlayerPrivate;
	const UMovieScene* MovieScene = Sequence ? Sequence->GetMovieScene() : nullptr;
	const UMovieSceneCameraCutTrack* Track = MovieScene ? MovieScene->GetCameraCutTrack() : nullptr;
	UMovieSceneCameraCutSection* Cut = (Track && !Track->bIsEvalDisabled) ? Track->FindCutAt(CurrentFrame) : nullptr;
	AActor* CameraActor = nullptr;
	if (Cut)
	{
		// The first bound actor or camera component decides the cut. A component stands for its
		// owner, because the view target has to be an actor.
		for (UObject* Object : GetBoundObjects(Cut->GetCameraBindingID()))
		{
			if (AActor* Actor = Cast<AActor>(Object))
			{
				CameraActor = Actor;
				break;
			}
			if (UCameraComponent* Camera = Cast<UCameraComponent>(Object))
			{
				CameraActor = Camera->GetOwner();
				break;
			}
		}
	}
	if (!CameraActor)
	{
		ReleaseCameraCut();
		return;
	}
	// Two neighbouring cuts on the same camera count as one, with no new view change or
	// notification.
	if (PlaybackSettings.bDisableCameraCuts || (bCameraCutActive && CutCameraActor.Get() == CameraActor))
	{
		return;
	}
	UWorld* PlaybackWorld = World.Get();
	APlayerController* Controller = PlaybackWorld ? PlaybackWorld->GetFirstPlayerController() : nullptr;
	// Remembered only when entering from gameplay. In a run from camera A to camera B, saving
	// again at B would later return the view to A instead of the gameplay target.
	if (!bCameraCutActive)
	{
		ViewTargetBeforeCuts = Controller ? Controller->GetViewTarget() : nullptr;
	}
	bCameraCutActive = true;
	CutCameraActor = CameraActor;
	if (Controller)
	{
		Controller->SetViewTargetWithBlend(CameraActor, 0.f);
	}
	// Called even without a controller. An actor with no active camera component passes null here
	// although the cut is active.
	OnCameraCutChanged(FindCameraComponent(CameraActor));
}

void UMovieSceneSequencePlayer::ReleaseCameraCut()
{
	if (!bCameraCutActive)
	{
		return;
	}
	// Cleared before the view changes and the hook runs, so a nested release returns at once.
	bCameraCutActive = false;
	AActor* CutActor = CutCameraActor.Get();
	CutCameraActor = nullptr;
	UWorld* PlaybackWorld = World.Get();
	APlayerController* Controller = PlaybackWorld ? PlaybackWorld->GetFirstPlayerController() : nullptr;
	// Only a view the sequence set is handed back; someone who changed it since keeps it.
	if (Controller && (!CutActor || Controller->GetViewTarget() == CutActor))
	{
		AActor* Previous = ViewTargetBeforeCuts.Get();
		// The earlier view target may be gone or never have been recorded; the controller's pawn
		// takes its place, or the controller itself when it has no pawn.
		if (!Previous)
		{
			Previous = Controller->GetPawn() ? static_cast<AActor*>(Controller->GetPawn()) : static_cast<AActor*>(Controller);
		}
		Controller->SetViewTargetWithBlend(Previous, 0.f);
	}
	ViewTargetBeforeCuts = nullptr;
	OnCameraCutChanged(nullptr);
}
