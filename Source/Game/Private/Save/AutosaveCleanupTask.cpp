#include "Save/AutosaveCleanupTask.h"

#include "Misc/ScopeLock.h"
#include "SaveGameSystem.h"
#include "Save/SaveFileAccess.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "Save/SaveManagerState.h"

FAutosaveCleanupTask::FAutosaveCleanupTask(FSettings&& InSettings)
	: Settings(MoveTemp(InSettings))
{
}

namespace AutosaveCleanupTaskPrivate
{
// Whether the slot, or else its backup, holds a complete slot image: what a load could still use.
bool IsGoodSlot(ISaveGameSystem& System, const FString& SlotName, int32 UserIndex)
{
	for (const FString& Candidate : {SlotName, TEXT("Backup/") + SlotName})
	{
		TArray<uint8> Image;
		TArray<uint8> Data;
		FString Reason;
		if (System.LoadGame(false, *Candidate, UserIndex, Image) && FSaveFileAccess::InflateSlotImage(Image, Data, Reason))
		{
			return true;
		}
	}
	return false;
}
}

void FAutosaveCleanupTask::RemoveOldestAutosave(const FSettings& Settings)
{
	using namespace AutosaveCleanupTaskPrivate;
	ISaveGameSystem* System = FSaveManagerState::GetSaveSystem();
	FSaveIndex* Index = GetSaveIndex();
	if (!System || !Index)
	{
		return;
	}
	FScopeLock Lock(&SaveFileLock);
	auto SlotOf = [&Settings](int32 Number) { return Settings.Base + FString::FromInt(Number); };

	// Every autosave there is, newest first: the indexed ones and those on disk the index missed.
	TArray<int32> Numbers = Index->FindNumberedSlotsOnDisk(Settings.Base, false);
	for (const FSaveFileDescriptor& Entry : Index->GetEntries())
	{
		const int32 Number = FSaveIndex::ParseSlotNumber(Entry.File, Settings.Base);
		if (Number != INDEX_NONE)
		{
			Numbers.AddUnique(Number);
		}
	}
	Numbers.RemoveAll([&](int32 Number) { return !System->DoesSaveGameExist(*SlotOf(Number), Settings.UserIndex); });
	Numbers.Sort([](int32 A, int32 B) { return A > B; });

	const int32 NumKept = FMath::Max(Settings.AutosaveSlotsNum / 2, 1);
	TArray<int32> Kept;
	for (int32 Position = 0; Position < Numbers.Num() && Position < NumKept; ++Position)
	{
		Kept.Add(Numbers[Position]);
	}
	if (Numbers.Num() > NumKept)
	{
		// A damaged newest slot must not push the newest good one out of the rotation.
		for (const int32 Number : Numbers)
		{
			if (IsGoodSlot(*System, SlotOf(Number), Settings.UserIndex))
			{
				Kept.AddUnique(Number);
				break;
			}
		}
		for (const int32 Number : Numbers)
		{
			if (!Kept.Contains(Number))
			{
				System->DeleteGame(false, *SlotOf(Number), Settings.UserIndex);
				Index->RemoveEntry(SlotOf(Number));
			}
		}
	}
	if (Settings.bDeleteBackup && !Kept.IsEmpty())
	{
		int32 OldestKept = Kept[0];
		for (const int32 Number : Kept)
		{
			OldestKept = FMath::Min(OldestKept, Number);
		}
		for (const int32 Number : Index->FindNumberedSlotsOnDisk(Settings.Base, true))
		{
			if (Number < OldestKept)
			{
				System->DeleteGame(false, *(TEXT("Backup/") + SlotOf(Number)), Settings.UserIndex);
			}
		}
	}
	Index->Save();
}

void FAutosaveCleanupTask::DoThreadedWork()
{
	RemoveOldestAutosave(Settings);
	FSaveManagerState& State = FSaveManagerState::Get();
	State.OnTaskDone(&State.bCleanupFinished);
	delete this;
}

void FAutosaveCleanupTask::Abandon()
{
	// The save itself is written; only the rotation is skipped.
	FSaveManagerState& State = FSaveManagerState::Get();
	State.OnTaskDone(&State.bCleanupFinished);
	delete this;
}
