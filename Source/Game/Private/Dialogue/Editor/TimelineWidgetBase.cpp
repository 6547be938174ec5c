/*
 * Edits the working timeline in place and plays it back. Selecting a block stores indices that the
 * animation and camera setters later use to find their event, so a selection has to come first;
 * look-at edits ask the look-at tracks for their active block instead. InitTimeline gathers the
 * speaker names that blocks copy when they initialise. Playback builds a separate preview: its
 * events come from the blocks of active tracks, its length and names from CurrentTimeline.
 */
#include "Dialogue/Editor/TimelineWidgetBase.h"

#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/Editor/SingleTimelineWidgetBase.h"
#include "Dialogue/Editor/TimelineBlockWidgetBase.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/Class.h"

void UTimelineWidgetBase::CallOnBlockSelectedWrapper(USingleTimelineWidgetBase* TimelineWidget, int32 TimelineID, int32 BlockID)
{
	// The selection is stored before the broadcast, so a handler that reads the getters already
	// sees the new block.
	SelectedTrackID = TimelineID;
	SelectedBlockID = BlockID;
	// With no track widget the sub-track becomes -1, which fails the index check in
	// SetAnimationEventSettings and turns that call into a no-op.
	SelectedSubTrackID = TimelineWidget ? TimelineWidget->GetSubID() : -1;
	OnBlockSelected.Broadcast(TimelineWidget, TimelineID, BlockID);
}

FString UTimelineWidgetBase::GetNameBasedOnSpeakerID(int32 SpeakerID)
{
	const FString* Name = SpeakerNames.Find(SpeakerID);
	return Name ? *Name : FString(TEXT("None"));
}

void UTimelineWidgetBase::InitTimeline(AInteractiveDialogueData* NewDialogueData)
{
	// Null is stored too, so a call with null detaches the dialogue data while the names gathered
	// earlier stay.
	CurrentDialogueData = NewDialogueData;
	if (!NewDialogueData)
	{
		return;
	}
	// The row struct must match exactly because the rows are read as FArticyCharacterMappingsRow.
	// With no table or another struct, Rows stays empty and unnamed speakers get the fallback
	// text.
	const bool bMappingsTable = SpeakersDataTable && SpeakersDataTable->GetRowStruct() == FArticyCharacterMappingsRow::StaticStruct();
	TArray<FArticyCharacterMappingsRow*> Rows;
	if (bMappingsTable)
	{
		SpeakersDataTable->GetAllRows(TEXT("Timeline Widget Base"), Rows);
	}
	for (const FDialogueAdditionalSpeaker& Entry : NewDialogueData->GetMapActorNameToIdPreview())
	{
		FString Name = Entry.SpeakerName.ToString();
		// The entry's own name wins, then the mappings row with the same id, then a placeholder:
		// id 7 without either becomes "Missing name, ID: 7".
		if (Name.IsEmpty())
		{
			// The speaker's own row of the character mappings.
			const FArticyCharacterMappingsRow* const* Row =
				Rows.FindByPredicate([&Entry](const FArticyCharacterMappingsRow* Candidate) { return Candidate->UniqueId == Entry.AdditionalActorId; });
			Name = Row ? (*Row)->CharacterName.ToString() : FString::Printf(TEXT("Missing name, ID: %d"), Entry.AdditionalActorId);
		}
		// Add replaces the value of an existing key, so when an id occurs twice the later entry's
		// name is kept.
		SpeakerNames.Add(Entry.AdditionalActorId, Name);
	}
}

void UTimelineWidgetBase::ShiftEventsAfter(float Cursor, float Offset)
{
	for (FDialogueTimelineEvent* Event : CurrentTimeline.GetAllEvents())
	{
		// Only the start decides. With Cursor 5 and Offset 2, an event from 4 to 6 stays although
		// it spans the cursor, while one from 5 to 8 moves to 7 to 10 and stretches a Length of 9
		// to 10.
		if (Event->TimeStart < Cursor)
		{
			continue;
		}
		if (Offset > 0.f)
		{
			Event->TimeStart += Offset;
			Event->TimeEnd += Offset;
			CurrentTimeline.Length = FMath::Max(CurrentTimeline.Length, Event->TimeEnd);
		}
		else if (Event->TimeStart + Offset >= 0.f)
		{
			// Shifts to the left land here, as does an Offset of 0, which changes nothing. Length
			// is not reduced on this path.
			Event->TimeStart += Offset;
			Event->TimeEnd += Offset;
		}
		else
		{
			// Clamped at the start; the event keeps its length.
			Event->TimeEnd -= Event->TimeStart;
			// The end was reduced by the old start just above, so the start may be zeroed only
			// now. With Offset -2, an event from 1 to 4 first gets end 3 and then start 0.
			Event->TimeStart = 0.f;
		}
	}
}

void UTimelineWidgetBase::SetAnimationEventSettings(bool bStopAnimOnEventEnd, int32 SpeakerID)
{
	// Reads the selection as an animation sub-track and a block within it. Only the index ranges
	// are checked here, so the caller must make sure that an animation block is selected.
	if (!CurrentTimeline.AnimEvents.IsValidIndex(SelectedSubTrackID))
	{
		return;
	}
	TArray<FDialogueTimelineAnimEvent>& Track = CurrentTimeline.AnimEvents[SelectedSubTrackID].Timeline;
	if (Track.IsValidIndex(SelectedBlockID))
	{
		Track[SelectedBlockID].bStopAnimOnEventEnd = bStopAnimOnEventEnd;
		Track[SelectedBlockID].SpeakerID = SpeakerID;
	}
}

void UTimelineWidgetBase::UpdateCameraDefaultSetupData(bool bShouldUseDefault)
{
	if (CurrentTimeline.CameraEvents.IsValidIndex(SelectedBlockID))
	{
		// A reference, so the change lands in CurrentTimeline. The redraw takes the event by value
		// and therefore has to come after the flag is set.
		FDialogueTimelineCameraEvent& Event = CurrentTimeline.CameraEvents[SelectedBlockID];
		Event.bIsManuallyEdited = !bShouldUseDefault;
		UpdateCameraEventData(Event, SelectedBlockID);
	}
}

void UTimelineWidgetBase::SetCameraEventSpeakerID(int32 SpeakerID)
{
	if (CurrentTimeline.CameraEvents.IsValidIndex(SelectedBlockID))
	{
		FDialogueTimelineCameraEvent& Event = CurrentTimeline.CameraEvents[SelectedBlockID];
		Event.SpeakerID = SpeakerID;
		UpdateCameraEventData(Event, SelectedBlockID);
	}
}

void UTimelineWidgetBase::ApplyLookAtEvent(const FDialogueTimelineLookAtEvent& LookAtEvent)
{
	for (USingleTimelineWidgetBase* Track : GetTimelineWidgets())
	{
		if (!Track || Track->TimelineType != ETimelineType::LookAt)
		{
			continue;
		}
		// One index serves both LookAtEvents and the track's blocks, so the two lists must keep
		// the same order.
		const int32 Index = Track->GetActiveBlockID();
		if (!CurrentTimeline.LookAtEvents.IsValidIndex(Index))
		{
			continue;
		}
		FDialogueTimelineLookAtEvent& Event = CurrentTimeline.LookAtEvents[Index];
		// Only the look-at fields are taken over; the event's start and end times stay as they are
		// in the timeline.
		Event.bIsLookAtStopEvent = LookAtEvent.bIsLookAtStopEvent;
		Event.SpeakerID = LookAtEvent.SpeakerID;
		Event.SpeakerDialogueIDToLookAt = LookAtEvent.SpeakerDialogueIDToLookAt;
		const TArray<TObjectPtr<UTimelineBlockWidgetBase>>& Blocks = Track->GetEventBlocks();
		if (Blocks.IsValidIndex(Index) && Blocks[Index])
		{
			// The block receives the merged timeline event, not the argument, so it gets the times
			// as well and rewrites its tooltip.
			Blocks[Index]->SetLookAtEventData(Event);
		}
	}
}

USingleTimelineWidgetBase* UTimelineWidgetBase::FindTrackByType(ETimelineType Type) const
{
	// The first track of the type in the order given by GetTimelineWidgets wins; null entries are
	// skipped.
	for (USingleTimelineWidgetBase* Track : GetTimelineWidgets())
	{
		if (Track && Track->TimelineType == Type)
		{
			return Track;
		}
	}
	return nullptr;
}

void UTimelineWidgetBase::SetSkipMethod(const FString& NewSkipMethodEnumName)
{
	// A name that is no skip method leaves the timeline's as it is.
	const int64 Value = StaticEnum<EDialogueSkipMethod>()->GetValueByNameString(NewSkipMethodEnumName);
	if (Value != INDEX_NONE)
	{
		CurrentTimeline.DialogueSkipMethod = EDialogueSkipMethod(Value);
	}
}

void UTimelineWidgetBase::SynchroniseCameraSaveSystems(FName& DialogueSequenceName)
{
	// The sequence name only acts as a gate: once it has saved scene settings, all camera events
	// of the working timeline are refreshed.
	if (!CurrentDialogueScene || !CurrentDialogueData || !CurrentDialogueData->SequenceSavedSceneSettings.Contains(DialogueSequenceName))
	{
		return;
	}
	for (int32 Index = 0; Index < CurrentTimeline.CameraEvents.Num(); ++Index)
	{
		// The scene lists no cameras per actor, so the event's camera set stays as it is.
		TArray<FSingleCineCamera> Cameras;
		CurrentDialogueScene->GetCamerasForActor(CurrentTimeline.CameraEvents[Index].Speaker, Cameras);
		for (const FSingleCineCamera& Camera : Cameras)
		{
			CurrentTimeline.CameraEvents[Index].CameraIDToUse.Add(Camera.CameraID);
		}
		UpdateCameraEventData(CurrentTimeline.CameraEvents[Index], Index);
	}
}

void UTimelineWidgetBase::PlayTimelineBack(float StartTime)
{
	const UWorld* World = GetWorld();
	// GetAuthGameMode returns null on network clients, so playback needs a world with authority
	// and a game mode that carries the player component.
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	UDialoguePlayerComponent* Player = GameMode ? GameMode->FindComponentByClass<UDialoguePlayerComponent>() : nullptr;
	if (!Player)
	{
		return;
	}
	FDialogueTimeline Preview;
	// Animation and audio events are nested one level deeper than the others. The one inner
	// timeline added to each here is what index 0 below relies on, and all sub-tracks are merged
	// into it: two active audio tracks with 2 and 3 blocks give one timeline of 5 events.
	Preview.AnimEvents.AddDefaulted();
	Preview.AudioEvents.AddDefaulted();
	for (USingleTimelineWidgetBase* Track : GetTimelineWidgets())
	{
		if (!Track || !Track->bIsTimelineActive)
		{
			continue;
		}
		for (UTimelineBlockWidgetBase* Block : Track->GetEventBlocks())
		{
			FDialogueTimelineEvent* Event = Block ? Block->GetEventData() : nullptr;
			if (!Event)
			{
				continue;
			}
			const TEnumAsByte<EDialogueSpeaker::Type>* Slot = CurrentDialogueData ? CurrentDialogueData->EditorPreviewSpeakerSlots.Find(Event->SpeakerID) : nullptr;
			// Event points into the block, so the speaker slot is written to the block's record as
			// well. It must be set before the switch copies the event into the preview. A speaker
			// without a slot falls back to VE_Previous.
			Event->Speaker = Slot ? Slot->GetValue() : EDialogueSpeaker::VE_Previous;
			// The static casts are valid because GetEventData picks the record by this same event
			// type.
			switch (Block->GetEventType())
			{
			case ETimelineEventType::VE_Text: Preview.TextEvents.Add(*static_cast<FDialogueTimelineTextEvent*>(Event)); break;
			case ETimelineEventType::VE_Sound: Preview.AudioEvents[0].Timeline.Add(*static_cast<FDialogueTimelineAudioEvent*>(Event)); break;
			case ETimelineEventType::VE_Anim: Preview.AnimEvents[0].Timeline.Add(*static_cast<FDialogueTimelineAnimEvent*>(Event)); break;
			case ETimelineEventType::VE_AnimHead: Preview.AnimFaceEvents.Add(*static_cast<FDialogueTimelineHeadAnimEvent*>(Event)); break;
			case ETimelineEventType::VE_Event: Preview.CustomEvents.Add(*static_cast<FDialogueTimelineCustomEvent*>(Event)); break;
			case ETimelineEventType::VE_Camera: Preview.CameraEvents.Add(*static_cast<FDialogueTimelineCameraEvent*>(Event)); break;
			case ETimelineEventType::VE_LookAt: Preview.LookAtEvents.Add(*static_cast<FDialogueTimelineLookAtEvent*>(Event)); break;
			default: break;
			}
		}
	}
	// Taken from the working timeline, so leaving out inactive tracks does not shorten the
	// preview.
	Preview.Length = CurrentTimeline.Length;
	Preview.Name = CurrentTimeline.Name;
	Preview.FriendlyName = CurrentTimeline.FriendlyName;
	Preview.bNotFound = CurrentTimeline.bNotFound;

	// Without a scene the preview still plays, with a null speaker and no additional speakers.
	ACharacter* Speaker = nullptr;
	TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers;
	if (CurrentDialogueScene)
	{
		CurrentDialogueScene->LinkPreviewLookAt();
		Speaker = CurrentDialogueScene->GetMainPreviewCharacter();
		AdditionalSpeakers = CurrentDialogueScene->GetPreviewAdditionalSpeakers();
	}
	Player->PlayEditorPreviewSequence(Preview, Speaker, AdditionalSpeakers, StartTime);
}
