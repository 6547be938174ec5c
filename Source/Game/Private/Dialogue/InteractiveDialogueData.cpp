/*
 * Stores a dialogue's timelines in the AllSequences map and derives the name list and the previews
 * from it. Methods that add, rename or remove a sequence end by rebuilding the name list; the
 * text, event and character previews stay as they are until their own rebuild is called.
 * FindSequence resolves a key or a friendly name to a stored timeline. The option slots, one
 * pending choice and the weakly held participants are kept beside the timelines.
 */
#include "Dialogue/InteractiveDialogueData.h"

#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Engine/DataTable.h"

namespace InteractiveDialogueDataPrivate
{
constexpr int32 OptionSlots = 6;
constexpr int32 PreviewPieceLength = 50;

FAnimConfig MakeAnimConfig(const TCHAR* Slot, float Blend)
{
	FAnimConfig Config;
	Config.AnimSlotName = FName(Slot);
	Config.BlendInTime = Blend;
	Config.BlendOutTime = Blend;
	return Config;
}

// Pieces of 50 characters; a piece runs on to the next space, where the line breaks.
FString WrapPreviewText(const FString& Text)
{
	FString Out;
	int32 Position = 0;
	while (Position < Text.Len())
	{
		Out += Text.Mid(Position, PreviewPieceLength);
		Position += PreviewPieceLength;
		if (Position >= Text.Len())
		{
			break;
		}
		int32 Space = INDEX_NONE;
		for (int32 Index = Position; Index < Text.Len(); ++Index)
		{
			if (Text[Index] == TEXT(' '))
			{
				Space = Index;
				break;
			}
		}
		// With no space left, the remainder stays on this line, however long it is.
		if (Space == INDEX_NONE)
		{
			Out += Text.Mid(Position);
			break;
		}
		// Takes the rest of the word together with its space. In a text of 60 characters whose
		// next space is at index 55, the first piece is 0 to 49, this adds 50 to 55, and the next
		// line starts at 56.
		Out += Text.Mid(Position, Space - Position + 1);
		Out += TEXT("\n");
		Position = Space + 1;
	}
	return Out;
}
}

AInteractiveDialogueData::AInteractiveDialogueData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	using namespace InteractiveDialogueDataPrivate;
	// An empty slot is -1 because 0 is a valid option index.
	OptionsAtSlots.Init(-1, OptionSlots);
	FaceAnim = MakeAnimConfig(TEXT("FaceAnimSlot"), 0.25f);
	FaceAnimAdd = MakeAnimConfig(TEXT("AdditiveHeadSlot"), 0.25f);
	IdleAnim = MakeAnimConfig(TEXT("BaseLayer"), 0.25f);
	FullBodyAnim = MakeAnimConfig(TEXT("FullBody"), 0.f);
	SpeakerSnapSettings.SetNum(EDialogueSpeaker::VE_MAX);
}

void AInteractiveDialogueData::PostInitProperties()
{
	Super::PostInitProperties();
	// The names come first because the dialogue preview walks SequenceNames.
	RebuildSequencesArray();
	RebuildDialoguesPreview();
	RebuildMapActorNameToId();
}

// Entries are weak pointers, so a destroyed actor stays in the array as a null that matches no
// participant; GetDialogueParticipants skips it.
void AInteractiveDialogueData::AddDialogueParticipant(AActor* Participant)
{
	if (!Participant)
	{
		return;
	}
	for (const TWeakObjectPtr<AActor>& Entry : Participants)
	{
		if (Entry.Get() == Participant)
		{
			return;
		}
	}
	Participants.Add(Participant);
}

TArray<AActor*> AInteractiveDialogueData::GetDialogueParticipants() const
{
	TArray<AActor*> Result;
	for (const TWeakObjectPtr<AActor>& Entry : Participants)
	{
		if (AActor* Participant = Entry.Get())
		{
			Result.Add(Participant);
		}
	}
	return Result;
}

// ---- Sequences ----

const FDialogueTimeline* AInteractiveDialogueData::FindSequence(FName NameOrFriendlyName) const
{
	// Keys win: a name that is one sequence's key and another's friendly name gives the first. The
	// returned pointer leads into the map and holds only until a sequence is added or removed.
	if (const FDialogueTimeline* ByKey = AllSequences.Find(NameOrFriendlyName))
	{
		return ByKey;
	}
	for (const TPair<FName, FDialogueTimeline>& Entry : AllSequences)
	{
		if (Entry.Value.FriendlyName == NameOrFriendlyName)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

FDialogueTimeline* AInteractiveDialogueData::FindSequence(FName NameOrFriendlyName)
{
	return const_cast<FDialogueTimeline*>(static_cast<const AInteractiveDialogueData*>(this)->FindSequence(NameOrFriendlyName));
}

FDialogueTimeline AInteractiveDialogueData::GetSequenceByName(const FName& NameOrFriendlyName) const
{
	const FDialogueTimeline* Found = FindSequence(NameOrFriendlyName);
	return Found ? *Found : FDialogueTimeline();
}

TArray<FDialogueTimeline> AInteractiveDialogueData::GetAllSequences() const
{
	TArray<FDialogueTimeline> Sequences;
	for (const TPair<FName, FDialogueTimeline>& Entry : AllSequences)
	{
		Sequences.Add(Entry.Value);
	}
	return Sequences;
}

FName AInteractiveDialogueData::GetFirstSequence() const
{
	// FName comparison ignores case, so this equals NAME_None and callers can test it with IsNone.
	return SequenceNames.IsEmpty() ? FName(TEXT("none")) : SequenceNames[0];
}

void AInteractiveDialogueData::ChangeOrAddSequence(FDialogueTimeline Sequence)
{
	// Copied first, because the move hands over the whole timeline and the key must not refer into
	// it.
	const FName Key = Sequence.Name;
	AllSequences.Add(Key, MoveTemp(Sequence));
	RebuildSequencesArray();
}

// OldName must be the key; a friendly name changes nothing. The timeline is taken out and its Name
// set before it is stored again, so key and Name agree. A sequence already stored under NewName is
// replaced.
void AInteractiveDialogueData::ChangeSequenceName(const FName& OldName, FName NewName)
{
	FDialogueTimeline Moved;
	if (!AllSequences.RemoveAndCopyValue(OldName, Moved))
	{
		return;
	}
	Moved.Name = NewName;
	AllSequences.Add(NewName, MoveTemp(Moved));
	RebuildSequencesArray();
}

void AInteractiveDialogueData::ChangeSequenceFriendlyName(const FName& OldName, FName NewFriendlyName)
{
	if (FDialogueTimeline* Found = FindSequence(OldName))
	{
		Found->FriendlyName = NewFriendlyName;
		RebuildSequencesArray();
	}
}

void AInteractiveDialogueData::RemoveSequence(const FName& NameOrFriendlyName)
{
	// A copy, since the caller's reference may point into a timeline or the name list, and both
	// can change below.
	const FName Name = NameOrFriendlyName;
	if (AllSequences.Remove(Name) == 0)
	{
		for (auto It = AllSequences.CreateIterator(); It; ++It)
		{
			if (It->Value.FriendlyName == Name)
			{
				// RemoveCurrent lets the loop go on after a removal; there is no break because
				// several sequences may share a friendly name.
				It.RemoveCurrent();
			}
		}
	}
	RebuildSequencesArray();
}

void AInteractiveDialogueData::SetStartingSequence(FName NewSequence)
{
	if (ContainsSequence(NewSequence))
	{
		StartingSequence = NewSequence;
	}
}

void AInteractiveDialogueData::SetStartingPhrase(int32 Id)
{
	if (SequenceNames.IsValidIndex(Id) && ContainsSequence(SequenceNames[Id]))
	{
		// Id is a position in SequenceNames, so the stored value may be a friendly name;
		// FindSequence accepts that too.
		StartingSequence = SequenceNames[Id];
	}
}

FText AInteractiveDialogueData::GetTimelineText(FDialogueTimeline& Timeline, int32 Id)
{
	return Timeline.TextEvents.IsValidIndex(Id) ? Timeline.TextEvents[Id].Text : FText::GetEmpty();
}

// Edits the timeline passed in. GetSequenceByName hands out copies, so a change to one reaches the
// dialogue only when it is given to ChangeOrAddSequence.
void AInteractiveDialogueData::SetTimelineText(FDialogueTimeline& Timeline, int32 Id, FText NewText)
{
	if (Timeline.TextEvents.IsValidIndex(Id))
	{
		Timeline.TextEvents[Id].Text = NewText;
	}
}

// ---- Options ----

void AInteractiveDialogueData::SetCurrentAvailableOptions(int32 Slot1Option, int32 Slot2Option, int32 Slot3Option, int32 Slot4Option, int32 Slot5Option,
	int32 Slot6Option)
{
	const int32 Values[] = {Slot1Option, Slot2Option, Slot3Option, Slot4Option, Slot5Option, Slot6Option};
	// The second test covers an OptionsAtSlots edited to fewer than six entries.
	for (int32 Slot = 0; Slot < 6 && OptionsAtSlots.IsValidIndex(Slot); ++Slot)
	{
		OptionsAtSlots[Slot] = Values[Slot];
	}
}

// Index is slot and option at once: 2 puts option 2 into slot 2. An index outside the slots is
// ignored.
void AInteractiveDialogueData::SetCurrentAvailableOption(int32 Index)
{
	if (OptionsAtSlots.IsValidIndex(Index))
	{
		OptionsAtSlots[Index] = Index;
	}
}

void AInteractiveDialogueData::UnSetCurrentAvailableOption(int32 Index)
{
	if (OptionsAtSlots.IsValidIndex(Index))
	{
		OptionsAtSlots[Index] = -1;
	}
}

void AInteractiveDialogueData::FlushPendingOptionChosen()
{
	if (PendingChosenOption != -1)
	{
		const int32 Option = PendingChosenOption;
		// Cleared before the event, so a handler that sets a new pending option does not lose it,
		// and a nested flush does not announce the same one twice.
		PendingChosenOption = -1;
		OnOptionChosenEvent(Option);
	}
}

// The answer when no Blueprint overrides the event.
bool AInteractiveDialogueData::IsAvailable_Implementation()
{
	return false;
}

void AInteractiveDialogueData::SaveChanges_Implementation()
{
}

// ---- Derived lists ----

void AInteractiveDialogueData::RebuildSequencesArray()
{
	SequenceNames.Reset();
	for (const TPair<FName, FDialogueTimeline>& Entry : AllSequences)
	{
		// The friendly name is preferred, so entries are not always keys. The order is the map's,
		// which can shift when a sequence is removed and another added; a position kept from
		// before may then mean another sequence.
		SequenceNames.Add(Entry.Value.FriendlyName.IsNone() ? Entry.Key : Entry.Value.FriendlyName);
	}
}

void AInteractiveDialogueData::RebuildDialoguesPreview()
{
	DialoguesPreview.Reset();
	if (AllSequences.IsEmpty())
	{
		return;
	}
	// Null on the class default object, which has no other defaults to copy to.
	AInteractiveDialogueData* Defaults = HasAnyFlags(RF_ClassDefaultObject) ? nullptr : GetClass()->GetDefaultObject<AInteractiveDialogueData>();
	for (const FName& Name : SequenceNames)
	{
		const FDialogueTimeline* Timeline = FindSequence(Name);
		if (!Timeline)
		{
			continue;
		}
		FString Preview;
		for (int32 Index = 0; Index < Timeline->TextEvents.Num(); ++Index)
		{
			const FDialogueTimelineTextEvent& Line = Timeline->TextEvents[Index];
			if (Index > 0)
			{
				Preview += TEXT("\n");
			}
			Preview += Line.Speaker == EDialogueSpeaker::VE_Player ? FString(TEXT("Player: ")) : FString::Printf(TEXT("NPC %d: "), Line.AdditionalActorID);
			Preview += InteractiveDialogueDataPrivate::WrapPreviewText(Line.Text.ToString());
		}
		DialoguesPreview.Add(MoveTemp(Preview));
		if (Defaults && Defaults != this)
		{
			Defaults->DialoguesPreview = DialoguesPreview;
		}
	}
}

// Makes one entry per sequence found, headed by its Name even where the list shows a friendly
// name. A sequence without custom events still gets its heading.
void AInteractiveDialogueData::RebuildEventsPreview()
{
	EventsPreview.Reset();
	for (const FName& Name : SequenceNames)
	{
		const FDialogueTimeline* Timeline = FindSequence(Name);
		if (!Timeline)
		{
			continue;
		}
		FString Preview = Timeline->Name.ToString() + TEXT(": ");
		for (const FDialogueTimelineCustomEvent& Event : Timeline->CustomEvents)
		{
			Preview += Event.EventName.ToString() + TEXT("; ");
		}
		EventsPreview.Add(MoveTemp(Preview));
	}
}

void AInteractiveDialogueData::RebuildMapActorNameToId()
{
	if (AllSequences.IsEmpty())
	{
		return;
	}
	TArray<int32> Ids;
	for (const TPair<FName, FDialogueTimeline>& Entry : AllSequences)
	{
		for (const FDialogueTimelineTextEvent& Line : Entry.Value.TextEvents)
		{
			Ids.AddUnique(Line.AdditionalActorID);
		}
	}
	// With no sequences the old list is kept; from here on it is cleared, so a missing table
	// leaves it empty.
	MapActorNameToIdPreview.Reset();

	const AMyGameState* State = HasAnyFlags(RF_ClassDefaultObject) ? nullptr : UGlobalFunctionLibrary::GetMyGameState(this);
	const UDataTableStore* Store = State ? State->DataTableStore.Get() : nullptr;
	const UDataTable* Table = Store ? Store->ArticyCharacterMappings.Get() : nullptr;
	if (!Table || !Table->GetRowStruct())
	{
		return;
	}
	TArray<FArticyCharacterMappingsRow*> Rows;
	Table->GetAllRows(TEXT("AInteractiveDialogueData::RebuildMapActorNameToId()"), Rows);
	for (const int32 Id : Ids)
	{
		// Row positions are id - 1, so ids start at 1 and lower ones are passed over.
		if (Id <= 0)
		{
			continue;
		}
		// The table is laid out by id, so the row at id - 1 is taken without comparing.
		const FArticyCharacterMappingsRow* Row = Rows.IsValidIndex(Id - 1) ? Rows[Id - 1] : nullptr;
		if (!Row)
		{
			// Reached when that position has no row: with 10 rows, id 12 would need index 11, so
			// the rows are searched by UniqueId. The loop does not stop at a match, so the last
			// one wins.
			for (const FArticyCharacterMappingsRow* Candidate : Rows)
			{
				if (Candidate && Candidate->UniqueId == Id)
				{
					Row = Candidate;
				}
			}
		}
		if (!Row)
		{
			continue;
		}
		FDialogueAdditionalSpeaker& Entry = MapActorNameToIdPreview.AddDefaulted_GetRef();
		Entry.AdditionalActorId = Id;
		Entry.SpeakerType = EDialogueSpeaker::VE_Previous;
		Entry.SpeakerName = Row->CharacterName;
		Entry.SpeakerColor = Row->CharacterColor;
	}
}
