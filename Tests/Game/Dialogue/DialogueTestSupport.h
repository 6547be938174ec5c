#pragma once

// Helpers of the dialogue tests: the three-row character table, the test scripts on a world's
// story database, timelines made line by line and the test sounds.

#include "ArticyDatabase.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "CoreMinimal.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialogueTimeline.h"
#include "DialogueTestTypes.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"

namespace DialogueTest
{
// Ids 1 (the player, a character), 2 (Mara, a character) and 3 (Control: a radio voice with a rank
// and a name for the radio).
inline UDataTable* AddCharacterTable(UWorld* World)
{
	AMyGameState* State = World ? World->GetGameState<AMyGameState>() : nullptr;
	if (!State)
	{
		return nullptr;
	}
	if (!State->DataTableStore)
	{
		State->DataTableStore = NewObject<UDataTableStore>(State);
	}
	UDataTable* Table = NewObject<UDataTable>(State);
	Table->RowStruct = FArticyCharacterMappingsRow::StaticStruct();
	auto Add = [Table](int32 Id, const TCHAR* Name, bool bCharacter, const TCHAR* Rank, const TCHAR* RadioName, FLinearColor Colour) {
		FArticyCharacterMappingsRow Row;
		Row.UniqueId = Id;
		Row.CharacterName = FText::FromString(Name);
		Row.bIsCharacter = bCharacter;
		Row.Rank = FText::FromString(Rank);
		Row.bUseCustomNameForRadioOnly = RadioName != nullptr;
		Row.CustomNameForRadioOnly = FText::FromString(RadioName ? RadioName : TEXT(""));
		Row.CharacterColor = Colour;
		Table->AddRow(FName(Name), Row);
	};
	Add(1, TEXT("Player"), true, TEXT(""), nullptr, FLinearColor(0.f, 1.f, 0.f, 1.f));
	Add(2, TEXT("Mara"), true, TEXT(""), nullptr, FLinearColor(1.f, 1.f, 0.f, 1.f));
	Add(3, TEXT("Control"), false, TEXT("Sergeant"), TEXT("Overwatch"), FLinearColor(0.f, 0.f, 1.f, 1.f));
	State->DataTableStore->ArticyCharacterMappings = Table;
	return Table;
}

// A fresh story database for the world, whose scripts are the test scripts.
inline void UseTestScripts(UWorld* World)
{
	if (UArticyDatabase* Old = UArticyDatabase::Get(World))
	{
		Old->UnloadDatabase();
	}
	if (UArticyDatabase* Database = UArticyDatabase::Get(World))
	{
		Database->SetExpressoScriptsClass(UDialogueTestScripts::StaticClass());
	}
}

inline USoundWave* MakeSound(float Seconds)
{
	USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage());
	Sound->Duration = Seconds;
	return Sound;
}

// A timeline of Length seconds without the default line.
inline FDialogueTimeline MakeTimeline(FName Name, float Length)
{
	FDialogueTimeline Timeline;
	Timeline.Name = Name;
	Timeline.Length = Length;
	Timeline.TextEvents.Reset();
	return Timeline;
}

inline FDialogueTimelineTextEvent& AddLine(FDialogueTimeline& Timeline, float Start, float End, const TCHAR* Text,
	EDialogueSpeaker::Type Speaker = EDialogueSpeaker::VE_NPC, int32 ActorId = -1)
{
	FDialogueTimelineTextEvent& Line = Timeline.TextEvents.AddDefaulted_GetRef();
	Line.TimeStart = Start;
	Line.TimeEnd = End;
	Line.Text = FText::FromString(Text);
	Line.Speaker = Speaker;
	Line.AdditionalActorID = ActorId;
	return Line;
}
}
