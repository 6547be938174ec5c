/*
 * Names, lists, writes, reads and deletes save slots for the save manager, which supplies the
 * bytes, the names and the current save kind. A write moves the manager's bytes into a task that
 * runs on the save pool or at once on the calling thread. A read goes from slot image through
 * length trailer and inflated data to the layout check, and turns to the backup copy when any of
 * these fails. Listing and deleting a slot take SaveFileLock around their index work.
 */
#include "Save/SaveFileAccess.h"

#include "Internationalization/Text.h"
#include "Misc/Compression.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"
#include "Misc/ScopeLock.h"
#include "SaveGameSystem.h"
#include "Save/AutosaveCleanupTask.h"
#include "Save/DeleteAllSavesTask.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "Save/SaveManagerComponent.h"
#include "Save/SaveManagerState.h"
#include "Save/SaveWriteTask.h"

FSaveFileAccess::FSaveFileAccess(USaveManagerComponent* InManager)
	: Manager(InManager)
{
}

TArray<FSaveFileDescriptor> FSaveFileAccess::GetSaveSlotsNames()
{
	FSaveIndex* Index = GetSaveIndex();
	if (!Index)
	{
		return {};
	}
	FScopeLock Lock(&SaveFileLock);
	// A copy is sorted and walked, so RemoveEntry can change the index without disturbing the
	// loop.
	TArray<FSaveFileDescriptor> Listing = Index->GetEntries();
	Listing.Sort([](const FSaveFileDescriptor& A, const FSaveFileDescriptor& B) { return A.Time > B.Time; });
	for (const FSaveFileDescriptor& Entry : Listing)
	{
		if (!Manager->DoesSaveExist(Entry.File))
		{
			Index->RemoveEntry(Entry.File);
		}
	}
	return Listing;
}

void FSaveFileAccess::DeleteSave(const FString& Name)
{
	FString Reason;
	if (!Name.IsEmpty() && !IsPlainSaveName(Name, &Reason))
	{
		UE_LOG(LogSave, Warning, TEXT("Save '%s' not deleted: %s"), *Name, *Reason);
		return;
	}
	if (ISaveGameSystem* System = FSaveManagerState::GetSaveSystem())
	{
		System->DeleteGame(false, *Name, FSaveManagerState::UserIndex);
	}
	// The entry goes whatever the deletion returned, so one whose slot is already gone is cleared
	// too.
	if (FSaveIndex* Index = GetSaveIndex())
	{
		FScopeLock Lock(&SaveFileLock);
		Index->RemoveEntry(Name);
		Index->Save();
	}
}

void FSaveFileAccess::RemoveOldestAutosave()
{
	FAutosaveCleanupTask::RemoveOldestAutosave(Manager->MakeCleanupSettings());
}

FString FSaveFileAccess::GetSaveFileName()
{
	switch (Manager->GetCurrentSaveType())
	{
		case ESaveType::AUTOSAVE:
		case ESaveType::SYNCHRONOUS_AUTOSAVE:
		{
			// Base "Auto" and next number 7 give "Auto7". Without an index there is no number to
			// add, and the empty string says so.
			const FString Base = Manager->GetAutosaveBase();
			FSaveIndex* Index = GetSaveIndex();
			return Index ? Base + FString::FromInt(Index->GetNextNumber(Base)) : FString();
		}
		case ESaveType::CUSTOM:
			return Manager->RequestedSaveName;
		case ESaveType::QUICKSAVE:
			// The source string is the text before translation, so the slot keeps its name when
			// the player changes language.
			return FTextInspector::GetSourceString(Manager->QuicksaveName);
		case ESaveType::CHAPTER:
			return Manager->GetFormattedPrefix() + FTextInspector::GetSourceString(Manager->ChapterName);
		default:
			return FString();
	}
}

FString FSaveFileAccess::GetSaveDisplayName()
{
	switch (Manager->GetCurrentSaveType())
	{
		case ESaveType::AUTOSAVE:
		case ESaveType::SYNCHRONOUS_AUTOSAVE:
		{
			FSaveIndex* Index = GetSaveIndex();
			return Index ? Manager->GetFormattedPrefix() + Manager->AutosaveName.ToString() + FString::FromInt(Index->GetNextNumber(Manager->GetAutosaveBase())) : FString();
		}
		case ESaveType::CHAPTER:
			return Manager->GetFormattedPrefix() + Manager->ChapterName.ToString();
		default:
			return FString();
	}
}

void FSaveFileAccess::StartSaveTask(const FString& LevelName, const FString& SlotName, const FString& DisplayName)
{
	FSaveManagerState& State = FSaveManagerState::Get();
	State.CurrentSaveFileName = SlotName;
	// Cleared before the task can run; doing it after queuing could wipe out a result the worker
	// has already reported.
	State.bSaveWriteSucceeded = false;
	State.bSaveWriteFinished = false;

	const ESaveType Type = Manager->GetCurrentSaveType();
	FSaveWriteTask::FSettings Settings;
	Settings.SlotName = SlotName;
	Settings.DisplayName = DisplayName;
	Settings.LevelName = LevelName;
	Settings.SaveType = Type;
	Settings.UserIndex = FSaveManagerState::UserIndex;
	Settings.bWriteBackup = !IsAutosaveKind(Type) || Manager->bKeepAutosavesInBackupFolder;
	FSaveWriteTask* Task = new FSaveWriteTask(MoveTemp(Settings), MoveTemp(Manager->SaveObjectBytes), Manager->ThumbnailBitmap);
	Manager->SaveObjectBytes.Empty();

	FQueuedThreadPool* Pool = Manager->GetSaveThreadPool();
	if (IsWrittenOnSavePool(Type) && Pool)
	{
		// The state hears of the task first, because a worker may pick it up and finish at once.
		// After AddQueuedWork the task must not be touched here.
		State.OnTaskQueued();
		Pool->AddQueuedWork(Task);
		return;
	}
	// Without a pool every kind is written here, on the calling thread; the task stays ours and is
	// deleted below.
	Task->DoWork();
	// The slot image stays with the manager, so the data can never be written a second time.
	Manager->SaveObjectBytes = MoveTemp(Task->GetBytes());
	delete Task;
	State.bSaveWriteFinished = true;
	Manager->HandleSaveProgress();
}

void FSaveFileAccess::DeleteAllIndexedSavesAsync()
{
	Manager->ForgetLoadedSave();
	FQueuedThreadPool* Pool = Manager->GetSaveThreadPool();
	FDeleteAllSavesTask* Task = new FDeleteAllSavesTask();
	FSaveManagerState::Get().OnTaskQueued();
	if (Pool)
	{
		Pool->AddQueuedWork(Task);
	}
	else
	{
		Task->DoThreadedWork();
	}
}

void FSaveFileAccess::DeleteAllDefaultSaves()
{
	Manager->DeleteAllGameTypeSaves(ENewGameType::Default);
}

bool FSaveFileAccess::DecodeSlotImage(const TArray<uint8>& Image, TArray<uint8>& OutBytes, FString& OutReason)
{
	TArray<uint8> Inflated;
	if (!InflateSlotImage(Image, Inflated, OutReason))
	{
		return false;
	}
	// OutBytes is filled only after both stages pass. A failure leaves the caller's array as it
	// was, so ReadSaveFile can go on to the backup with the same one.
	FString DataReason;
	if (!USaveCreatorComponent::ValidateSaveData(Inflated, DataReason))
	{
		OutReason = TEXT("its save data does not parse: ") + DataReason;
		return false;
	}
	OutBytes = MoveTemp(Inflated);
	return true;
}

bool FSaveFileAccess::InflateSlotImage(const TArray<uint8>& Image, TArray<uint8>& OutBytes, FString& OutReason)
{
	if (Image.Num() < 4)
	{
		OutReason = FString::Printf(TEXT("it holds %d bytes, too few for its length trailer"), Image.Num());
		return false;
	}
	// The last four bytes hold the uncompressed length, lowest byte first: 10 27 00 00 gives
	// 0x2710, which is 10000. Building it by shifts works on any byte order, and the uint32 cast
	// keeps the top byte out of a sign bit.
	const int32 StreamSize = Image.Num() - 4;
	uint32 Length = 0;
	for (int32 Byte = 0; Byte < 4; ++Byte)
	{
		Length |= uint32(Image[StreamSize + Byte]) << (8 * Byte);
	}
	// Tested before inflating, so a damaged trailer cannot ask for a huge buffer: 268435456
	// passes, 268435457 is refused. In 64 bits a length above 2147483647 stays positive.
	if (int64(Length) > MaxSaveDataSize)
	{
		OutReason = FString::Printf(TEXT("its stated length %u is beyond the %lld bytes a save may hold"), Length, MaxSaveDataSize);
		return false;
	}
	TArray<uint8> Inflated;
	bool bComplete = false;
	if (!FCompression::UncompressMemory(Inflated, int64(Length), Image.GetData(), StreamSize, &bComplete))
	{
		OutReason = TEXT("its zlib stream is damaged or cut short");
		return false;
	}
	// A stream that goes on past the stated length was never checked against its checksum.
	if (!bComplete)
	{
		OutReason = FString::Printf(TEXT("its zlib stream is longer than its stated length %u"), Length);
		return false;
	}
	OutBytes = MoveTemp(Inflated);
	return true;
}

bool FSaveFileAccess::ReadSlot(const FString& SlotName, TArray<uint8>& OutBytes, FString& OutReason)
{
	ISaveGameSystem* System = FSaveManagerState::GetSaveSystem();
	if (!System)
	{
		OutReason = TEXT("there is no save system");
		return false;
	}
	TArray<uint8> Image;
	if (!System->LoadGame(false, *SlotName, FSaveManagerState::UserIndex, Image))
	{
		OutReason = System->DoesSaveGameExist(*SlotName, FSaveManagerState::UserIndex) ? TEXT("it cannot be read") : TEXT("it does not exist");
		return false;
	}
	return DecodeSlotImage(Image, OutBytes, OutReason);
}

FString FSaveFileAccess::ReadSaveFile(const FString& SlotName, TArray<uint8>& OutBytes, bool& bOutCancelled)
{
	bOutCancelled = false;
	// For "Slot1" this tries "Slot1", then "Backup/Slot1". The name returned is "Slot1" in both
	// cases, so callers never get the copy's name.
	for (const FString& Candidate : {SlotName, TEXT("Backup/") + SlotName})
	{
		FString Reason;
		if (ReadSlot(Candidate, OutBytes, Reason))
		{
			if (Candidate != SlotName)
			{
				UE_LOG(LogSave, Log, TEXT("Save '%s' taken from its copy '%s'"), *SlotName, *Candidate);
			}
			return SlotName;
		}
		UE_LOG(LogSave, Warning, TEXT("Save slot '%s' refused: %s"), *Candidate, *Reason);
	}
	return FString();
}

bool FSaveFileAccess::IsPlainSaveName(const FString& Name, FString* OutReason)
{
	// Stays null while the name is acceptable. A name of 64 characters passes and one of 65 does
	// not; "a..b" is refused even without a separator, and "saveindex" counts as "SaveIndex".
	const TCHAR* Reason = nullptr;
	if (Name.IsEmpty())
	{
		Reason = TEXT("it is empty");
	}
	else if (Name.Len() > MaxSaveNameLength)
	{
		Reason = TEXT("it is longer than 64 characters");
	}
	else if (Name.Contains(TEXT("/")) || Name.Contains(TEXT("\\")))
	{
		Reason = TEXT("it holds a path separator");
	}
	else if (Name.Contains(TEXT("..")))
	{
		Reason = TEXT("it holds \"..\"");
	}
	else
	{
		for (const TCHAR* Reserved : {TEXT("SaveIndex"), TEXT("GameUserSettings"), TEXT("DLCInfo")})
		{
			if (Name.Equals(Reserved, ESearchCase::IgnoreCase))
			{
				Reason = TEXT("it is the name of one of the game's own files");
			}
		}
		if (!Reason && !FGenericSaveGameSystem::IsValidSlotName(Name))
		{
			Reason = TEXT("the save system refuses it");
		}
	}
	if (Reason && OutReason)
	{
		*OutReason = Reason;
	}
	return Reason == nullptr;
}
