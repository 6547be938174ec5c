/*
 * Plays a dialogue timeline against a clock. The play variants lead to PlayDialogueSequence and
 * PlaySequenceInternal, which copy the timeline and flatten its text, sound, animation, camera and
 * other events into one time-sorted list of moments. TickComponent advances CurrentTime and
 * executes the moments it has passed, while Skip works through the same list from the same cursor,
 * NextMomentIndex. Stop ends playback and releases a waiting latent node. Play requests are
 * ignored before BeginPlay and after EndPlay. The helper library at the end edits timeline tracks
 * by index.
 */
#include "Dialogue/DialoguePlayerComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/DialogueSequenceLatentAction.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "HUD/HUDWidget.h"
#include "HUD/RadioMessage.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "TimerManager.h"

UDialoguePlayerComponent::UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UDialoguePlayerComponent::BeginPlay()
{
	Super::BeginPlay();
	bHasBegunPlay = true;
	HUD = UGlobalFunctionLibrary::GetHUD(this);
	if (AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0)))
	{
		// The handle is kept so that EndPlay can remove exactly this binding.
		PauseHandle = Controller->OnPauseChanged().AddUObject(this, &UDialoguePlayerComponent::OnPauseChanged);
	}
}

void UDialoguePlayerComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	// Lowered early, so a play request made by anything called during the teardown below is
	// refused.
	bHasBegunPlay = false;
	for (UAudioComponent* Audio : AudioComponents)
	{
		if (Audio)
		{
			Audio->Stop();
		}
	}
	AudioComponents.Reset();
	// Unbinds from the speaker's dialogue event, which could otherwise still name this component.
	OnDialogueEnd();
	if (HUD)
	{
		HUD->DialogueTextArbiter.RemoveSource(this);
	}
	if (AMyPlayerController* Controller = Cast<AMyPlayerController>(UGameplayStatics::GetPlayerController(this, 0)))
	{
		Controller->OnPauseChanged().Remove(PauseHandle);
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(HoldSkipTimer);
	}
	bIsPlaying = false;
}

void UDialoguePlayerComponent::OnPauseChanged(bool bPaused)
{
	if (bPaused)
	{
		// Only voices playing at this moment are remembered, so unpausing touches no others. They
		// are held weakly because playback may drop them before the pause ends.
		PausedAudioComponents.Reset();
		for (UAudioComponent* Audio : AudioComponents)
		{
			if (Audio && Audio->IsPlaying())
			{
				Audio->SetPaused(true);
				PausedAudioComponents.Add(Audio);
			}
		}
		return;
	}
	for (const TWeakObjectPtr<UAudioComponent>& Paused : PausedAudioComponents)
	{
		if (UAudioComponent* Audio = Paused.Get())
		{
			Audio->SetPaused(false);
		}
	}
	PausedAudioComponents.Reset();
}

ACharacter* UDialoguePlayerComponent::GetPlayerCharacter() const
{
	return UGameplayStatics::GetPlayerCharacter(this, 0);
}

void UDialoguePlayerComponent::SetDialogueState(AInteractiveDialogueData* Dialogue, bool bSceneActive)
{
	// Stored before the broadcast, so listeners that read PlayedDialogue already see the new
	// value.
	PlayedDialogue = Dialogue;
	OnSceneActiveChanged.Broadcast(bSceneActive);
}

// ---- Starting ----

void UDialoguePlayerComponent::BuildAdditionalSpeakers(const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers)
{
	// Rebuilds the map from actor id to speaker that BuildMoments, GetSpeakerActor and
	// IsActorSpeaking search. The loop copies each entry because missing fields are filled in on
	// the copy, leaving the caller's array unchanged.
	CurrentAdditionalSpeakers.Reset();
	for (FDialogueAdditionalSpeaker Entry : AdditionalSpeakers)
	{
		// An entry without a resolved actor is left out, so its id is later treated as not being
		// an additional speaker.
		if (!Entry.ActorReference.Get())
		{
			continue;
		}
		// The mapping table is consulted only when the caller gave no name; a given name keeps the
		// caller's colour, image and rank as well.
		if (Entry.SpeakerName.IsEmpty())
		{
			if (const FArticyCharacterMappingsRow* Row = GetCharacterRowById(Entry.AdditionalActorId))
			{
				Entry.SpeakerColor = Row->CharacterColor;
				// For radio, the name comes from the row only when its radio-only flag is set;
				// otherwise it stays empty. bRadioMessageShown must therefore be set before the
				// speakers are built.
				if (bRadioMessageShown)
				{
					if (Row->bUseCustomNameForRadioOnly)
					{
						Entry.SpeakerName = Row->CustomNameForRadioOnly;
					}
					Entry.RadioImage = Row->RadioImageSoftPtr;
					Entry.Rank = Row->Rank;
				}
				else
				{
					Entry.SpeakerName = Row->CharacterName;
				}
			}
		}
		// A later entry of the same id replaces an earlier one.
		CurrentAdditionalSpeakers.Add(Entry.AdditionalActorId, Entry);
	}
}

void UDialoguePlayerComponent::PlayDialogueSequence(FDialogueTimeline Timeline, FText SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
	AActor* Speaker, float Start, float Rate, FLinearColor Color, USceneComponent* SoundSource, ESoundEffectSourcePresetChainType SourceEffectChain,
	int32 InPriority)
{
	if (!bHasBegunPlay || Timeline.bNotFound)
	{
		return;
	}
	// The speakers come first because BuildMoments looks them up to assign camera shots.
	BuildAdditionalSpeakers(AdditionalSpeakers);
	Priority = InPriority;
	PlaySequenceInternal(Timeline, SpeakerName, Speaker, Start, Rate, Color, SoundSource, SourceEffectChain);
}

// Shared by a fresh start and by Skip, which restarts the current timeline at a later line. It
// swaps in the new timeline and playback settings, then lets BeginSequencePlayback place the
// cursor and restore whatever is under way at Start.
void UDialoguePlayerComponent::PlaySequenceInternal(const FDialogueTimeline& Timeline, const FText& SpeakerName, AActor* Speaker, float Start, float Rate,
	const FLinearColor& Color, USceneComponent* SoundSource, ESoundEffectSourcePresetChainType SourceEffectChain)
{
	if (!bHasBegunPlay || Timeline.bNotFound)
	{
		return;
	}
	// Only a change of speaker counts as an interruption: the old playback is stopped and both
	// events are sent with the previous actor. The same speaker, as in a restart by Skip, is
	// replaced without any event.
	if (bIsPlaying && Speaker != CurrentSpeakerActor)
	{
		// Kept in a local so both broadcasts name the same actor, even if a listener changes the
		// member.
		AActor* Previous = CurrentSpeakerActor;
		Stop();
		OnPlaybackCompleted.Broadcast(Previous);
		OnPlaybackInterrupted.Broadcast(Previous);
		CurrentSpeakerActor = nullptr;
		// Releases the old speaker, so that the new one can be adopted below.
		OnDialogueEnd();
	}
	// The timeline may be our own copy (a skip restarts it), so copy before building.
	const FDialogueTimeline Copy = Timeline;
	CurrentTimeline = Copy;
	BuildMoments();
	CurrentRate = Rate;
	// Must be set before BeginSequencePlayback, which places the cursor by it.
	CurrentTime = Start;
	CurrentSpeakerName = SpeakerName;
	CurrentSpeakerActor = Speaker;
	CurrentColor = Color;
	// The speaker is adopted and its end event bound only while none is held. Further sequences of
	// the same conversation keep the binding until OnDialogueEnd clears it.
	if (!CurrentSpeaker.Get() && Speaker)
	{
		CurrentSpeaker = Speaker;
		if (UDialogueInteractiveComponent* Interaction = Speaker->FindComponentByClass<UDialogueInteractiveComponent>())
		{
			Interaction->OnDialogueEndedEvent.AddUniqueDynamic(this, &UDialoguePlayerComponent::OnDialogueEnd);
		}
	}
	CurrentSoundSource = SoundSource;
	CurrentSourceEffectChain = SourceEffectChain;
	bIsPlaying = true;
	LastSpeaker = EDialogueSpeaker::VE_Previous;
	bSkipDisabled = false;
	BeginSequencePlayback(Start);
}

// Executes the end of a blank text event, the same kind of call TickComponent makes when a line
// ends, then stops and drops all voices. Both starting and stopping use it, so nothing audible
// carries over between playbacks.
void UDialoguePlayerComponent::ClearPlaybackEffects()
{
	FDialogueTimelineTextEvent Empty;
	Empty.Execute(this, false, -1, 0.f);
	for (UAudioComponent* Audio : AudioComponents)
	{
		if (Audio)
		{
			Audio->Stop();
		}
	}
	AudioComponents.Reset();
}

void UDialoguePlayerComponent::BeginSequencePlayback(float Start)
{
	bPlaybackPaused = false;
	// Without a given source, the player's root component serves as the place the sound comes
	// from.
	if (!CurrentSoundSource)
	{
		if (ACharacter* Player = GetPlayerCharacter())
		{
			CurrentSoundSource = Player->GetRootComponent();
		}
	}
	ClearPlaybackEffects();
	// One empty slot per audio track. This must follow ClearPlaybackEffects, which empties the
	// array, and it is why loops over the array test for null.
	AudioComponents.SetNum(CurrentTimeline.AudioEvents.Num());
	NextMomentIndex = 0;
	// Passes over moments strictly before the start. With moments at 0, 2, 2 and 5 and a start of
	// 2, the cursor stops at index 1, and both moments at 2 fire on a tick once the clock exceeds
	// 2.
	while (CurrentTimeline.Moments.IsValidIndex(NextMomentIndex) && CurrentTimeline.Moments[NextMomentIndex].Time < CurrentTime)
	{
		++NextMomentIndex;
	}
	ShowRadioPortrait();
	// A start at zero has nothing already under way to restore.
	if (Start != 0.f)
	{
		RestoreStateAt(Start);
	}
}

void UDialoguePlayerComponent::ShowRadioPortrait()
{
	URadioMessage* Radio = HUD ? HUD->GetRadioMessage() : nullptr;
	// The portrait is shown only for a radio playback that asks for it, and not again while the
	// radio widget is already up, for example after Skip restarts the timeline.
	if (!bRadioMessageShown || !bShowRadioMessageWidgetOnStartOfRadioDialogue || !Radio || Radio->IsShown())
	{
		return;
	}
	// The first line whose table row exists and is not marked as a character supplies the
	// portrait; the remaining lines are not examined.
	for (const FDialogueTimelineTextEvent& Line : CurrentTimeline.TextEvents)
	{
		// A SpeakerID below 1 means the line names its speaker by AdditionalActorID instead.
		const int32 Id = Line.SpeakerID >= 1 ? Line.SpeakerID : Line.AdditionalActorID;
		const FArticyCharacterMappingsRow* Row = GetCharacterRowById(Id);
		if (!Row || Row->bIsCharacter)
		{
			continue;
		}
		// Get on a soft pointer does not load anything, so an image that is not in memory is
		// passed as null.
		Radio->ShowRadioMessage(Row->RadioImageSoftPtr.Get(), Row->GetRadioDisplayName(), Row->Rank, false);
		return;
	}
}

void UDialoguePlayerComponent::RestoreStateAt(float Start)
{
	// Begins the line that is under way at Start. The breaks in this method rely on events being
	// ordered by TimeStart. The comparison is strict because an event beginning exactly at Start
	// is still ahead of the cursor and would otherwise be executed twice.
	for (FDialogueTimelineTextEvent& Line : CurrentTimeline.TextEvents)
	{
		if (!(Start > Line.TimeStart))
		{
			break;
		}
		if (Start < Line.TimeEnd)
		{
			Line.Execute(this, true, -1, 0.f);
			break;
		}
	}
	for (int32 Track = 0; Track < CurrentTimeline.AudioEvents.Num(); ++Track)
	{
		for (FDialogueTimelineAudioEvent& Voice : CurrentTimeline.AudioEvents[Track].Timeline)
		{
			if (!(Start > Voice.TimeStart))
			{
				break;
			}
			if (Start < Voice.TimeEnd)
			{
				// The last argument is how far into the voice to begin: for a voice from 3 to 6
				// and a start of 4, it is 1.
				Voice.Execute(this, true, Track, Start - Voice.TimeStart);
				break;
			}
		}
	}
	for (int32 Track = 0; Track < CurrentTimeline.AnimEvents.Num(); ++Track)
	{
		FDialogueTimelineAnimEvent* LastBegun = nullptr;
		bool bStarted = false;
		for (FDialogueTimelineAnimEvent& Anim : CurrentTimeline.AnimEvents[Track].Timeline)
		{
			if (!(Start > Anim.TimeStart))
			{
				break;
			}
			if (Start < Anim.TimeEnd)
			{
				Anim.Execute(this, true, Track, Start - Anim.TimeStart);
				bStarted = true;
				break;
			}
			LastBegun = &Anim;
		}
		// When the track has no animation running at Start, the latest finished one is executed as
		// ended, with its full length as the offset. Skip treats passed animations the same way.
		if (!bStarted && LastBegun)
		{
			LastBegun->Execute(this, false, Track, LastBegun->TimeEnd - LastBegun->TimeStart);
		}
	}
	// There is no break after a match, so overlapping head animations are all begun.
	for (FDialogueTimelineHeadAnimEvent& Head : CurrentTimeline.AnimFaceEvents)
	{
		if (!(Start > Head.TimeStart))
		{
			break;
		}
		if (Head.TimeEnd > Start)
		{
			Head.Execute(this, true, 0, 0.f);
		}
	}
}

void UDialoguePlayerComponent::BuildMoments()
{
	TArray<FDialogueTimelineMoment>& Moments = CurrentTimeline.Moments;
	// Moments are derived data: whatever list came with the timeline is discarded and built again.
	Moments.Reset();
	// A moment points to its event by indices, not by address: LineID is the track and ID the
	// position in it. Inserting or removing events afterwards would make these indices refer to
	// the wrong event.
	auto Add = [&Moments](ETimelineEventType::Type Type, int32 LineID, int32 ID, const FDialogueTimelineEvent& Event, bool bWithEnd) {
		FDialogueTimelineMoment& StartMoment = Moments.AddDefaulted_GetRef();
		StartMoment.Type = Type;
		StartMoment.LineID = LineID;
		StartMoment.Time = Event.TimeStart;
		StartMoment.ID = ID;
		if (bWithEnd)
		{
			// Copied to a local first, because adding to the array may move its storage and leave
			// the StartMoment reference dangling.
			FDialogueTimelineMoment EndMoment = StartMoment;
			EndMoment.Time = Event.TimeEnd;
			EndMoment.bIsEnd = true;
			Moments.Add(EndMoment);
		}
	};
	// The order of adding decides ties after the stable sort: text, sound, animation, head,
	// custom, look-at, then camera. Within a track, an event's end is added before the next one's
	// start, so if one line ends at 3 and the next begins at 3, the old one is ended first.
	for (int32 Index = 0; Index < CurrentTimeline.TextEvents.Num(); ++Index)
	{
		Add(ETimelineEventType::VE_Text, 0, Index, CurrentTimeline.TextEvents[Index], true);
	}
	for (int32 Track = 0; Track < CurrentTimeline.AudioEvents.Num(); ++Track)
	{
		for (int32 Index = 0; Index < CurrentTimeline.AudioEvents[Track].Timeline.Num(); ++Index)
		{
			Add(ETimelineEventType::VE_Sound, Track, Index, CurrentTimeline.AudioEvents[Track].Timeline[Index], true);
		}
	}
	for (int32 Track = 0; Track < CurrentTimeline.AnimEvents.Num(); ++Track)
	{
		for (int32 Index = 0; Index < CurrentTimeline.AnimEvents[Track].Timeline.Num(); ++Index)
		{
			Add(ETimelineEventType::VE_Anim, Track, Index, CurrentTimeline.AnimEvents[Track].Timeline[Index], true);
		}
	}
	for (int32 Index = 0; Index < CurrentTimeline.AnimFaceEvents.Num(); ++Index)
	{
		Add(ETimelineEventType::VE_AnimHead, 0, Index, CurrentTimeline.AnimFaceEvents[Index], true);
	}
	// Custom events, look-ats and camera shots get a start moment only, so nothing is executed at
	// their TimeEnd.
	for (int32 Index = 0; Index < CurrentTimeline.CustomEvents.Num(); ++Index)
	{
		Add(ETimelineEventType::VE_Event, 0, Index, CurrentTimeline.CustomEvents[Index], false);
	}
	for (int32 Index = 0; Index < CurrentTimeline.LookAtEvents.Num(); ++Index)
	{
		Add(ETimelineEventType::VE_LookAt, 0, Index, CurrentTimeline.LookAtEvents[Index], false);
	}
	if (!CurrentTimeline.CameraEvents.IsEmpty())
	{
		// For existing shots, an additional speaker with the shot's id overrides its speaker type.
		// Only the player's own copy of the timeline is changed.
		for (FDialogueTimelineCameraEvent& Shot : CurrentTimeline.CameraEvents)
		{
			if (const FDialogueAdditionalSpeaker* Entry = CurrentAdditionalSpeakers.Find(Shot.SpeakerID))
			{
				Shot.Speaker = Entry->SpeakerType;
			}
		}
	}
	else
	{
		// No edited shots: one per line, lasting to the next line (the last to the end).
		const TArray<FDialogueTimelineTextEvent>& Lines = CurrentTimeline.TextEvents;
		// Lines starting at 0, 4 and 9 in a timeline of length 12 give shots 0 to 4, 4 to 9 and 9
		// to 12. The shots stay in CurrentTimeline, so a restart by Skip finds them and takes the
		// branch above.
		for (int32 Index = 0; Index < Lines.Num(); ++Index)
		{
			FDialogueTimelineCameraEvent& Shot = CurrentTimeline.CameraEvents.AddDefaulted_GetRef();
			Shot.TimeStart = Lines[Index].TimeStart;
			Shot.TimeEnd = Lines.IsValidIndex(Index + 1) ? Lines[Index + 1].TimeStart : CurrentTimeline.Length;
			Shot.SpeakerID = Lines[Index].AdditionalActorID;
			const FDialogueAdditionalSpeaker* Entry = CurrentAdditionalSpeakers.Find(Shot.SpeakerID);
			Shot.Speaker = Entry ? Entry->SpeakerType : Lines[Index].Speaker;
			Shot.SpeakerDialogueID = Index;
			Shot.CameraIDSelected = -1;
			Shot.bIsManuallyEdited = false;
		}
	}
	for (int32 Index = 0; Index < CurrentTimeline.CameraEvents.Num(); ++Index)
	{
		Add(ETimelineEventType::VE_Camera, 0, Index, CurrentTimeline.CameraEvents[Index], false);
	}
	// Stable: moments of equal time keep the order they were added in.
	Algo::StableSort(Moments, [](const FDialogueTimelineMoment& A, const FDialogueTimelineMoment& B) { return A.Time < B.Time; });
}

// Turns a moment's indices back into its event. Each index is checked, and null is returned when
// it does not fit, which callers treat as nothing to execute. The pointer is good only until the
// event arrays change.
FDialogueTimelineEvent* UDialoguePlayerComponent::FindMomentEvent(const FDialogueTimelineMoment& Moment)
{
	FDialogueTimeline& T = CurrentTimeline;
	switch (Moment.Type)
	{
	case ETimelineEventType::VE_Text:
		return T.TextEvents.IsValidIndex(Moment.ID) ? &T.TextEvents[Moment.ID] : nullptr;
	case ETimelineEventType::VE_Sound:
		return T.AudioEvents.IsValidIndex(Moment.LineID) && T.AudioEvents[Moment.LineID].Timeline.IsValidIndex(Moment.ID)
			? &T.AudioEvents[Moment.LineID].Timeline[Moment.ID]
			: nullptr;
	case ETimelineEventType::VE_Anim:
		return T.AnimEvents.IsValidIndex(Moment.LineID) && T.AnimEvents[Moment.LineID].Timeline.IsValidIndex(Moment.ID)
			? &T.AnimEvents[Moment.LineID].Timeline[Moment.ID]
			: nullptr;
	case ETimelineEventType::VE_AnimHead:
		return T.AnimFaceEvents.IsValidIndex(Moment.ID) ? &T.AnimFaceEvents[Moment.ID] : nullptr;
	case ETimelineEventType::VE_Event:
		return T.CustomEvents.IsValidIndex(Moment.ID) ? &T.CustomEvents[Moment.ID] : nullptr;
	case ETimelineEventType::VE_Camera:
		return T.CameraEvents.IsValidIndex(Moment.ID) ? &T.CameraEvents[Moment.ID] : nullptr;
	case ETimelineEventType::VE_LookAt:
		return T.LookAtEvents.IsValidIndex(Moment.ID) ? &T.LookAtEvents[Moment.ID] : nullptr;
	default:
		return nullptr;
	}
}

// ---- Ticking ----

void UDialoguePlayerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A paused playback also has this flag down, which is what freezes its clock.
	if (!bIsPlaying)
	{
		return;
	}
	// The rate scales the clock: a frame of 0.1 seconds at rate 2 advances it by 0.2.
	CurrentTime += DeltaTime * CurrentRate;
	// Moments fire once the clock is strictly past them.
	while (bIsPlaying && CurrentTimeline.Moments.IsValidIndex(NextMomentIndex) && CurrentTime > CurrentTimeline.Moments[NextMomentIndex].Time)
	{
		// Taken as a copy, because executing the event may start another sequence and rebuild the
		// list.
		const FDialogueTimelineMoment Moment = CurrentTimeline.Moments[NextMomentIndex];
		// Advanced before the event is executed. If the event starts a new sequence, the cursor
		// set for it must not be moved afterwards.
		++NextMomentIndex;
		if (FDialogueTimelineEvent* Event = FindMomentEvent(Moment))
		{
			Event->Execute(this, !Moment.bIsEnd, Moment.LineID, 0.f);
		}
	}
	// Moments at or before Length have already been handled by the loop, since the clock is past
	// Length here. Moments placed later than Length are not reached.
	if (bIsPlaying && CurrentTime > CurrentTimeline.Length)
	{
		CurrentTime = CurrentTimeline.Length;
		// Stopped before the broadcast, so a listener that starts the next sequence does not find
		// this one still playing.
		Stop();
		OnPlaybackCompleted.Broadcast(CurrentSpeakerActor);
		if (bRadioMessageShown)
		{
			if (URadioMessage* Radio = HUD ? HUD->GetRadioMessage() : nullptr)
			{
				Radio->HideRadioMessageDelayed();
			}
			bRadioMessageShown = false;
		}
	}
}

// ---- Skipping ----

void UDialoguePlayerComponent::Skip()
{
	if (!bIsPlaying || bSkipDisabled)
	{
		return;
	}
	// Jumps to the next text line while still executing what must not be lost on the way. Custom
	// events, camera shots and look-ats are started, animations are executed as ended, and voices
	// are passed over.
	for (int32 Index = NextMomentIndex; Index < CurrentTimeline.Moments.Num(); ++Index)
	{
		const FDialogueTimelineMoment Moment = CurrentTimeline.Moments[Index];
		FDialogueTimelineEvent* Event = FindMomentEvent(Moment);
		if (!Event)
		{
			continue;
		}
		switch (Moment.Type)
		{
		case ETimelineEventType::VE_Event:
		case ETimelineEventType::VE_Camera:
		case ETimelineEventType::VE_LookAt:
			if (!Moment.bIsEnd)
			{
				Event->Execute(this, true, -1, 0.f);
			}
			break;
		case ETimelineEventType::VE_Anim:
		case ETimelineEventType::VE_AnimHead:
			if (Moment.bIsEnd)
			{
				Event->Execute(this, false, Moment.LineID, Event->TimeEnd - Event->TimeStart);
			}
			break;
		case ETimelineEventType::VE_Text:
			if (!Moment.bIsEnd)
			{
				// Restarts the timeline at the next line's start. With the clock at 4 and that
				// line at 6, playback begins again at 6. Text sorts first among equal times, so a
				// camera shot also at 6 has not been executed here and fires after the restart.
				PlaySequenceInternal(CurrentTimeline, CurrentSpeakerName, CurrentSpeakerActor, Moment.Time, CurrentRate, CurrentColor, CurrentSoundSource,
					CurrentSourceEffectChain);
				OnSkippedSingle.Broadcast();
				// The call above has rebuilt the moments, so this loop must not go on with its old
				// index.
				return;
			}
			break;
		default:
			break;
		}
	}
	// No line is left. Putting the clock at Length with the cursor at the end makes the next
	// advancing tick finish normally, so Stop and OnPlaybackCompleted come from TickComponent.
	NextMomentIndex = CurrentTimeline.Moments.Num();
	CurrentTime = CurrentTimeline.Length;
	OnSkippedSequence.Broadcast();
}

void UDialoguePlayerComponent::SkipPressed()
{
	if (!bIsPlaying)
	{
		return;
	}
	switch (CurrentTimeline.DialogueSkipMethod)
	{
	case EDialogueSkipMethod::Press:
		Skip();
		break;
	case EDialogueSkipMethod::Hold:
		if (UWorld* World = GetWorld())
		{
			// The timer loops, so while the button stays down, Skip is called again after every
			// HoldSkipSequenceTime.
			World->GetTimerManager().SetTimer(HoldSkipTimer, this, &UDialoguePlayerComponent::Skip, HoldSkipSequenceTime, true);
		}
		OnSkipOnHoldStart.Broadcast();
		break;
	default:
		break;
	}
}

void UDialoguePlayerComponent::SkipReleased()
{
	if (HoldSkipTimer.IsValid())
	{
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(HoldSkipTimer);
		}
		HoldSkipTimer.Invalidate();
	}
	// Sent on every release, even when no hold was being timed.
	OnSkipOnHoldEnd.Broadcast();
}

// Returns 0 when nothing is playing, -1 when no hold is being timed, and otherwise the seconds
// until the held button skips.
float UDialoguePlayerComponent::GetTimeToSkipLeft() const
{
	if (!bIsPlaying)
	{
		return 0.f;
	}
	const UWorld* World = GetWorld();
	if (!World || !World->GetTimerManager().IsTimerActive(HoldSkipTimer))
	{
		return -1.0f;
	}
	return World->GetTimerManager().GetTimerRemaining(HoldSkipTimer);
}

// ---- Stopping ----

void UDialoguePlayerComponent::Stop()
{
	// Cleared so that ResumePlayback cannot revive a stopped sequence.
	bPlaybackPaused = false;
	// Records who took part, for StopParticipantsAnimations to use after the playback is over. The
	// list holds the additional speakers plus the main speaker if he is not already among them.
	LastParticipants.Reset();
	for (const TPair<int32, FDialogueAdditionalSpeaker>& Entry : CurrentAdditionalSpeakers)
	{
		LastParticipants.Add(Entry.Value.ActorReference);
	}
	if (AActor* Speaker = CurrentSpeaker.Get(); Speaker && !LastParticipants.Contains(Speaker))
	{
		LastParticipants.Add(Speaker);
	}
	bPreviewMode = false;
	bIsPlaying = false;
	ClearPlaybackEffects();
	// The pointer is cleared before MarkDone. The world's latent action manager owns the action
	// and deletes it once finished, so it must not stay reachable from here.
	if (FDialogueSequenceLatentAction* Action = PendingLatentAction)
	{
		PendingLatentAction = nullptr;
		Action->MarkDone();
	}
}

// Runs when the speaker's dialogue ends, when another speaker interrupts and on EndPlay. It
// removes the binding made in PlaySequenceInternal and frees the speaker slot for the next
// sequence. It does not stop playback by itself.
void UDialoguePlayerComponent::OnDialogueEnd()
{
	if (AActor* Speaker = CurrentSpeaker.Get())
	{
		if (UDialogueInteractiveComponent* Interaction = Speaker->FindComponentByClass<UDialogueInteractiveComponent>())
		{
			Interaction->OnDialogueEndedEvent.RemoveDynamic(this, &UDialoguePlayerComponent::OnDialogueEnd);
		}
	}
	CurrentSpeaker.Reset();
	CurrentText = FDialogueText();
}

// Acts on the participants recorded by the latest Stop, so calling it before Stop would reach
// those of an earlier playback.
void UDialoguePlayerComponent::StopParticipantsAnimations()
{
	for (const TWeakObjectPtr<AActor>& Participant : LastParticipants)
	{
		AActor* Actor = Participant.Get();
		if (!Actor)
		{
			continue;
		}
		TArray<USkeletalMeshComponent*> Meshes;
		Actor->GetComponents<USkeletalMeshComponent>(Meshes);
		for (USkeletalMeshComponent* Mesh : Meshes)
		{
			if (UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr)
			{
				// A blend-out time of zero ends the montages at once.
				Anim->StopAllMontages(0.f);
			}
		}
	}
}

void UDialoguePlayerComponent::TryHideRadioMessage()
{
	URadioMessage* Radio = HUD ? HUD->GetRadioMessage() : nullptr;
	if (Radio && Radio->IsShown())
	{
		Radio->HideRadioMessageDelayed();
		// Lowered only when a shown message was actually hidden; otherwise the flag keeps its
		// value.
		bRadioMessageShown = false;
	}
}

void UDialoguePlayerComponent::PausePlayback()
{
	if (!bIsPlaying)
	{
		return;
	}
	// Distinguishes a pause from an end, since bIsPlaying is false in both. The clock, the cursor
	// and the voices are kept, which lets ResumePlayback continue from the same point.
	bPlaybackPaused = true;
	for (UAudioComponent* Audio : AudioComponents)
	{
		if (Audio)
		{
			Audio->SetPaused(true);
		}
	}
	if (HUD)
	{
		HUD->DialogueTextArbiter.RemoveSource(this);
	}
	bIsPlaying = false;
}

void UDialoguePlayerComponent::ResumePlayback()
{
	// Only a paused sequence goes on: resuming a finished or stopped one would play it again.
	if (bIsPlaying || !bPlaybackPaused)
	{
		return;
	}
	bPlaybackPaused = false;
	for (UAudioComponent* Audio : AudioComponents)
	{
		if (Audio)
		{
			Audio->SetPaused(false);
		}
	}
	if (HUD)
	{
		// Gives back the text source that PausePlayback removed.
		HUD->DialogueTextArbiter.AddSource(this);
	}
	bIsPlaying = true;
}

// ---- Reading ----

EDialogueSkipMethod UDialoguePlayerComponent::GetDialgoueSkipMethod() const
{
	// Reports Press when idle, whatever the last timeline used.
	return bIsPlaying ? CurrentTimeline.DialogueSkipMethod : EDialogueSkipMethod::Press;
}

AActor* UDialoguePlayerComponent::GetDialoguePlayerActor() const
{
	const ADialogueScene* Scene = CurrentScene.Get();
	return Scene ? Scene->GetScenePlayerActor() : nullptr;
}

void UDialoguePlayerComponent::SetHudWidget(UHUDWidget* InHUD)
{
	HUD = InHUD;
}

// Finds the row by its UniqueId field, not by row name, with a linear search in which the first
// match wins. The rows are gathered anew on each call, so it is costly for per-frame use. Null
// means that the id is unknown or that the game state, store or table is not there.
const FArticyCharacterMappingsRow* UDialoguePlayerComponent::GetCharacterRowById(int32 Id) const
{
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTableStore* Store = State ? State->DataTableStore.Get() : nullptr;
	const UDataTable* Table = Store ? Store->ArticyCharacterMappings.Get() : nullptr;
	if (!Table)
	{
		return nullptr;
	}
	TArray<FArticyCharacterMappingsRow*> Rows;
	Table->GetAllRows(TEXT("UDialoguePlayerComponent::GetCharacterRowById"), Rows);
	for (const FArticyCharacterMappingsRow* Row : Rows)
	{
		if (Row && Row->UniqueId == Id)
		{
			return Row;
		}
	}
	return nullptr;
}

float UDialoguePlayerComponent::GetDistanceToPlayer() const
{
	const ACharacter* Player = GetPlayerCharacter();
	if (!CurrentSoundSource || !Player)
	{
		// -1 marks an unknown distance, since a real one cannot be negative.
		return -1.0f;
	}
	return FVector::Distance(CurrentSoundSource->GetComponentLocation(), Player->GetActorLocation());
}

AActor* UDialoguePlayerComponent::GetSpeakerActor(int32 Id, EDialogueSpeaker::Type Speaker) const
{
	// The checks run from specific to general: non-positive ids have no actor, an additional
	// speaker's entry wins even for id 1, then come the player and the main speaker.
	if (Id <= 0)
	{
		return nullptr;
	}
	if (const FDialogueAdditionalSpeaker* Entry = CurrentAdditionalSpeakers.Find(Id))
	{
		return Entry->ActorReference.Get();
	}
	if (Id == 1 || Speaker == EDialogueSpeaker::VE_Player)
	{
		// Inside a dialogue scene, the scene's own player actor is used instead of the player's
		// pawn.
		if (const ADialogueScene* Scene = CurrentScene.Get())
		{
			return Scene->GetScenePlayerActor();
		}
		return UGameplayStatics::GetPlayerPawn(this, 0);
	}
	if (Speaker == EDialogueSpeaker::VE_Previous || Speaker == EDialogueSpeaker::VE_NPC)
	{
		return CurrentSpeaker.Get();
	}
	return nullptr;
}

bool UDialoguePlayerComponent::IsActorSpeaking(AActor* Actor)
{
	if (!bIsPlaying || !Actor)
	{
		return false;
	}
	bool bSpeaking = false;
	for (const FDialogueTimelineAudioEventArray& Track : CurrentTimeline.AudioEvents)
	{
		for (const FDialogueTimelineAudioEvent& Voice : Track.Timeline)
		{
			// The interval includes its start but not its end: a voice from 2 to 5 counts at 2 and
			// no longer at 5. Back-to-back voices therefore never both count.
			if (!(Voice.TimeStart <= CurrentTime && CurrentTime < Voice.TimeEnd))
			{
				continue;
			}
			if (Voice.Speaker == EDialogueSpeaker::VE_Player)
			{
				bSpeaking = Actor == UGameplayStatics::GetPlayerPawn(this, 0);
			}
			else if (Voice.Speaker == EDialogueSpeaker::VE_NPC)
			{
				const FDialogueAdditionalSpeaker* Entry = CurrentAdditionalSpeakers.Find(Voice.AdditionalActorID);
				// A voice that matches no additional speaker is attributed to the sequence's own
				// speaker. When voices overlap within one track, the later entry decides.
				bSpeaking = Actor == (Entry ? Entry->ActorReference.Get() : CurrentSpeakerActor.Get());
			}
		}
		if (bSpeaking)
		{
			break;
		}
	}
	return bSpeaking;
}

// ---- Variants ----

void UDialoguePlayerComponent::RegisterLatentAction(const FLatentActionInfo& LatentInfo)
{
	// Ties a Blueprint latent node to the playback. It has to be called after the play request,
	// because bIsPlaying then tells whether there is something to wait for.
	UWorld* World = GetWorld();
	UObject* Target = LatentInfo.CallbackTarget.Get();
	if (!World || !Target)
	{
		return;
	}
	FDialogueSequenceLatentAction* Action = new FDialogueSequenceLatentAction(LatentInfo, this);
	// From here on the manager owns the action; this component only keeps a pointer to it.
	World->GetLatentActionManager().AddNewAction(Target, LatentInfo.UUID, Action);
	if (bIsPlaying)
	{
		// Needed when the same speaker's sequence is replaced, since that path does not go through
		// Stop, which would have released the node.
		if (PendingLatentAction)
		{
			// An earlier node waits no longer for a playback that is being replaced.
			PendingLatentAction->MarkDone();
		}
		PendingLatentAction = Action;
	}
	else
	{
		// Nothing is playing, for instance because the timeline was not found, so the node is
		// released instead of waiting for a Stop.
		Action->MarkDone();
	}
}

void UDialoguePlayerComponent::PlayDialogueSequenceDelay(FDialogueTimeline Timeline, FText SpeakerName,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, FLatentActionInfo LatentInfo, AActor* Speaker, float Start, float Rate,
	FLinearColor Color, USceneComponent* SoundSource, ESoundEffectSourcePresetChainType SourceEffectChain)
{
	// Played first: a Stop caused by this call must release the previous node, not the one
	// registered next.
	PlayDialogueSequence(Timeline, SpeakerName, AdditionalSpeakers, Speaker, Start, Rate, Color, SoundSource, SourceEffectChain, 1);
	RegisterLatentAction(LatentInfo);
}

void UDialoguePlayerComponent::PlayDialogueSequenceOnNPC(AActor* NPC, FDialogueTimeline Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
	float Start, float Rate, ESoundEffectSourcePresetChainType SourceEffectChain, int32 InPriority)
{
	const UGameplayComponent* Gameplay = NPC ? NPC->FindComponentByClass<UGameplayComponent>() : nullptr;
	const UDialogueInteractiveComponent* Interaction = NPC ? NPC->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr;
	USkeletalMeshComponent* Mesh = NPC ? UPawnFunctionLibrary::GetMainMesh(NPC) : nullptr;
	// The NPC must supply all three: the gameplay component gives the name, the dialogue component
	// the colour and the main mesh the sound source. If one is missing, current playback is left
	// untouched.
	if (!Gameplay || !Interaction || !Mesh)
	{
		return;
	}
	PlayDialogueSequence(Timeline, Gameplay->OwnerDisplayedName, AdditionalSpeakers, NPC, Start, Rate, FLinearColor(Interaction->SpeakerColorOverride), Mesh,
		SourceEffectChain, InPriority);
}

void UDialoguePlayerComponent::PlayDialogueSequenceOnNPCDelayed(AActor* NPC, FDialogueTimeline Timeline,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, FLatentActionInfo LatentInfo, float Start, float Rate,
	ESoundEffectSourcePresetChainType SourceEffectChain)
{
	// Repeats the conditions of PlayDialogueSequenceOnNPC, which does not report a refusal.
	// Without this, the node could be tied to an unrelated sequence that happens to be playing.
	const bool bQualifies = NPC && NPC->FindComponentByClass<UGameplayComponent>() && NPC->FindComponentByClass<UDialogueInteractiveComponent>()
		&& UPawnFunctionLibrary::GetMainMesh(NPC);
	if (!bQualifies)
	{
		return;
	}
	PlayDialogueSequenceOnNPC(NPC, Timeline, AdditionalSpeakers, Start, Rate, SourceEffectChain, 1);
	RegisterLatentAction(LatentInfo);
}

void UDialoguePlayerComponent::PlayRadioDialogueSequence(FDialogueTimeline Timeline, FText SpeakerName,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, ESoundEffectSourcePresetChainType SourceEffectChain)
{
	ACharacter* Player = GetPlayerCharacter();
	if (!Player)
	{
		return;
	}
	// Set before playing, because BuildAdditionalSpeakers and ShowRadioPortrait read it during the
	// start.
	bRadioMessageShown = true;
	// No speaker actor is passed, so no conversation is bound; the player's root component is the
	// sound source.
	PlayDialogueSequence(Timeline, SpeakerName, AdditionalSpeakers, nullptr, 0.f, 1.0f, RadioColor, Player->GetRootComponent(), SourceEffectChain, 1);
}

void UDialoguePlayerComponent::PlayRadioDialogueSequenceDelay(FDialogueTimeline Timeline, FText SpeakerName, FLatentActionInfo LatentInfo,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, ESoundEffectSourcePresetChainType SourceEffectChain)
{
	PlayRadioDialogueSequence(Timeline, SpeakerName, AdditionalSpeakers, SourceEffectChain);
	RegisterLatentAction(LatentInfo);
}

void UDialoguePlayerComponent::PlayCustomTextSequence(const FDialogueTimeline& Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers)
{
	ACharacter* Player = GetPlayerCharacter();
	if (!Player)
	{
		return;
	}
	// Uses the radio colour and the player's root like a radio sequence, but does not set
	// bRadioMessageShown itself.
	PlayDialogueSequence(Timeline, FText::GetEmpty(), AdditionalSpeakers, nullptr, 0.f, 1.0f, RadioColor, Player->GetRootComponent(),
		ESoundEffectSourcePresetChainType::SEC_None, 1);
}

void UDialoguePlayerComponent::PlayEditorPreviewSequence(const FDialogueTimeline& Timeline, AActor* Speaker,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, float Start)
{
	bPreviewMode = true;
	// The 8-bit navy the preview names: blue 128 of 255.
	PlayDialogueSequence(Timeline, FText::FromString(TEXT("SpeakerName")), AdditionalSpeakers, Speaker, Start, 1.0f, FLinearColor(0.f, 0.f, 128.f / 255.f, 1.f),
		nullptr, ESoundEffectSourcePresetChainType::SEC_None, 1);
}

// ---- The helper library ----

namespace DialoguePlayerHelperPrivate
{
// An ID equal to the track's length is allowed and appends: a track of 3 events accepts 0 to 3.
// Other positions outside the track are ignored.
template<typename TEvent>
void Insert(TArray<TEvent>& Track, int32 ID, const TEvent& Event)
{
	if (ID >= 0 && ID <= Track.Num())
	{
		Track.Insert(Event, ID);
	}
}

// Later events move down by one, so indices a caller holds beyond ID must be adjusted. An invalid
// ID changes nothing.
template<typename TEvent>
void Remove(TArray<TEvent>& Track, int32 ID)
{
	if (Track.IsValidIndex(ID))
	{
		Track.RemoveAt(ID);
	}
}

// Replaces an existing event only; unlike Insert, an ID equal to the length is ignored.
template<typename TEvent>
void Set(TArray<TEvent>& Track, int32 ID, const TEvent& Event)
{
	if (Track.IsValidIndex(ID))
	{
		Track[ID] = Event;
	}
}
}

// Like its siblings below, it edits the caller's timeline in place and ignores an unknown track.
// Moments are not rebuilt here; PlaySequenceInternal does that when the timeline is played. Events
// should be inserted in order of TimeStart, because RestoreStateAt stops at the first one that has
// not begun.
void UDialoguePlayerHelperLibrary::InsertSequenceAnimTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAnimEvent Event)
{
	if (Timeline.AnimEvents.IsValidIndex(TimelineID))
	{
		DialoguePlayerHelperPrivate::Insert(Timeline.AnimEvents[TimelineID].Timeline, ID, Event);
	}
}

void UDialoguePlayerHelperLibrary::InsertSequenceAudioTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAudioEvent Event)
{
	if (Timeline.AudioEvents.IsValidIndex(TimelineID))
	{
		DialoguePlayerHelperPrivate::Insert(Timeline.AudioEvents[TimelineID].Timeline, ID, Event);
	}
}

void UDialoguePlayerHelperLibrary::RemoveSequenceAnimTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID)
{
	if (Timeline.AnimEvents.IsValidIndex(TimelineID))
	{
		DialoguePlayerHelperPrivate::Remove(Timeline.AnimEvents[TimelineID].Timeline, ID);
	}
}

void UDialoguePlayerHelperLibrary::RemoveSequenceAudioTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID)
{
	if (Timeline.AudioEvents.IsValidIndex(TimelineID))
	{
		DialoguePlayerHelperPrivate::Remove(Timeline.AudioEvents[TimelineID].Timeline, ID);
	}
}

void UDialoguePlayerHelperLibrary::SetSequenceAnimTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAnimEvent Event)
{
	if (Timeline.AnimEvents.IsValidIndex(TimelineID))
	{
		DialoguePlayerHelperPrivate::Set(Timeline.AnimEvents[TimelineID].Timeline, ID, Event);
	}
}

void UDialoguePlayerHelperLibrary::SetSequenceAudioTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAudioEvent Event)
{
	if (Timeline.AudioEvents.IsValidIndex(TimelineID))
	{
		DialoguePlayerHelperPrivate::Set(Timeline.AudioEvents[TimelineID].Timeline, ID, Event);
	}
}
