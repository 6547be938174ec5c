#include "Save/SaveCreatorComponent.h"

#include "Async/Async.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyGameStateBase.h"
#include "Core/WorldValidFlag.h"
#include "Engine/LevelScriptActor.h"
#include "Engine/World.h"
#include "Misc/CString.h"
#include "Misc/QueuedThreadPool.h"
#include "Save/SaveGameArchive.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Save/SaveQueue.h"
#include "Save/SavingActorSpawner.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/Inventory/Backpack.h"

#include <atomic>

DEFINE_LOG_CATEGORY_STATIC(LogSaveCreator, Log, All);

namespace SaveCreatorComponentPrivate
{
// Polled by the save manager's tick while a worker may raise it.
std::atomic<bool>& SerialisationFinished()
{
	static std::atomic<bool> bFinished{false};
	return bFinished;
}

std::atomic<bool>& SerialisationFailed()
{
	static std::atomic<bool> bFailed{false};
	return bFailed;
}

std::atomic<int32>& MergesRunning()
{
	static std::atomic<int32> Count{0};
	return Count;
}

std::atomic<uint64>& LastSaveSerial()
{
	static std::atomic<uint64> Serial{0};
	return Serial;
}

// The save whose end has not been reported yet (0: none). Its end is reported once, by whoever
// sees it first: the last write, or the creator or its map going away.
std::atomic<uint64>& ActiveSaveSerial()
{
	static std::atomic<uint64> Serial{0};
	return Serial;
}

// Filled by the game thread while it creates the save, then by the merge (on whichever thread
// runs it); only the game thread takes entries out.
FSaveQueue& SaveQueue()
{
	return GetSaveQueue();
}

// Drops the trailing instance number of a spawned object's name: digits are removed from the end
// up to the last underscore, so the id is the same in every run.
void StripTrailingDigits(FString& Id)
{
	int32 Index = Id.Len() - 1;
	while (Index >= 0 && Id[Index] != TEXT('_'))
	{
		if (FChar::IsDigit(Id[Index]))
		{
			Id.RemoveAt(Index);
		}
		--Index;
	}
}
}

USaveCreatorComponent::USaveCreatorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USaveCreatorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	OwnerGameState = Cast<AMyGameStateBase>(GetOuter());
}

const FString& USaveCreatorComponent::GetDynamicIdSuffix()
{
	static const FString Suffix(TEXT("_Dynamic"));
	return Suffix;
}

bool USaveCreatorComponent::IsSerialisationFinished()
{
	return SaveCreatorComponentPrivate::SerialisationFinished().load();
}

void USaveCreatorComponent::SetSerialisationFinished(bool bFinished)
{
	SaveCreatorComponentPrivate::SerialisationFinished().store(bFinished);
}

void USaveCreatorComponent::RegisterAllSaveableObjects()
{
	RegisteredObjects.Empty();
	TArray<UObject*> Objects;
	for (FObjectIterator It; It; ++It)
	{
		Objects.Add(*It);
	}
	for (UObject* Object : Objects)
	{
		RegisterSaveableObject(Object, nullptr, 0);
	}
}

void USaveCreatorComponent::RegisterSaveableObject(UObject* Object, UObject* Spawner, int32 Index)
{
	if (!Object || Object->IsGarbage() || Object->HasAnyFlags(RF_ClassDefaultObject)
		|| !Object->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass()))
	{
		return;
	}
	if (const UActorComponent* Component = Cast<UActorComponent>(Object))
	{
		const AActor* Owner = Component->GetOwner();
		if (!Owner || Owner->HasAnyFlags(RF_ClassDefaultObject))
		{
			return;
		}
	}

	FString Id = Object->GetPathName();
	if (IsValid(Spawner))
	{
		FString SpawnerId = Spawner->GetPathName();
		GetSaveId(Spawner, SpawnerId);
		Id = SpawnerId + TEXT("_") + FString::FromInt(Index) + TEXT("_") + Object->GetName();
		SaveCreatorComponentPrivate::StripTrailingDigits(Id);
		Id += GetDynamicIdSuffix();
	}
	else
	{
		GetSaveId(Object, Id);
	}

	if (Object != OwnerGameState)
	{
		RegisteredObjects.Add(Id, Object);
	}
}

void USaveCreatorComponent::GetSaveId(UObject* Object, FString& InOutId) const
{
	if (!Object)
	{
		return;
	}
	if (const ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object))
	{
		if (Saveable->UsesCustomSaveId())
		{
			InOutId = Saveable->GetSaveId();
		}
	}
	// Level script actors carry an instance number that changes between runs.
	if (Object->IsA<ALevelScriptActor>())
	{
		int32 LastUnderscore = INDEX_NONE;
		InOutId = InOutId.FindLastChar(TEXT('_'), LastUnderscore) ? InOutId.Left(LastUnderscore + 1) : FString();
	}
}

void USaveCreatorComponent::RemoveDynamicRegistrations()
{
	for (auto It = RegisteredObjects.CreateIterator(); It; ++It)
	{
		if (It->Key.EndsWith(GetDynamicIdSuffix()))
		{
			It.RemoveCurrent();
		}
	}
}

UObject* USaveCreatorComponent::FindRegisteredObject(const FString& Id) const
{
	const TWeakObjectPtr<UObject>* Found = RegisteredObjects.Find(Id);
	return Found ? Found->Get() : nullptr;
}

void USaveCreatorComponent::CallBeforeLoad(UObject* Object)
{
	if (ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object))
	{
		Saveable->OnBeforeLoad();
	}
}

void USaveCreatorComponent::CallAfterLoad(UObject* Object)
{
	if (!IsValid(Object))
	{
		return;
	}
	if (ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object))
	{
		Saveable->OnAfterLoad();
	}
	if (Object->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass()))
	{
		ISaveLoadObjectInterface::Execute_OnLoaded(Object);
	}
}

namespace SaveCreatorComponentPrivate
{
void WriteRecordHeader(FArchive& Ar, FString Id, FString ClassName, int64 DataLength, int32 RecordVersion)
{
	Ar << Id;
	Ar << ClassName;
	Ar << DataLength;
	Ar << RecordVersion;
}

bool CanBeWritten(const UObject* Object)
{
	if (!IsValid(Object) || Object->HasAnyFlags(RF_ClassDefaultObject))
	{
		return false;
	}
	const AActor* Actor = Cast<AActor>(Object);
	return !Actor || !Actor->IsActorBeingDestroyed();
}

// Writes up to Limit queued objects (0: all) as records at the end of Bytes; gone objects are
// skipped without counting, and so are the game state's parts its own record carried (PartsSaved,
// filled as the game state is written): a record of their own would restore them twice on load.
void WriteBatch(TArray<uint8>& Bytes, UObject* Context, int32 Limit, TArray<TWeakObjectPtr<UObject>>& PartsSaved)
{
	FSaveQueue& Queue = SaveQueue();
	FMemoryWriter Writer(Bytes, false, true);
	FSaveGameArchive Ar(Writer, Context);
	int32 Written = 0;
	FSaveQueueEntry Entry;
	while ((Limit <= 0 || Written < Limit) && Queue.Dequeue(Entry))
	{
		UObject* Object = Entry.Object.Get();
		if (!CanBeWritten(Object) || PartsSaved.Contains(TWeakObjectPtr<UObject>(Object)))
		{
			continue;
		}
		ISaveLoadObjectInterface* Saveable = Cast<ISaveLoadObjectInterface>(Object);
		FString Id = Entry.SaveId;
		if (Id.IsEmpty())
		{
			Id = Saveable ? Saveable->GetSaveId() : Object->GetPathName();
		}

		WriteRecordHeader(Ar, Id, Object->GetClass()->GetName(), 0, FSaveGameArchive::CurrentVersion);
		const int64 DataStart = Ar.Tell();
		const int64 LengthPosition = DataStart - int64(sizeof(int32)) - int64(sizeof(int64));
		if (Saveable)
		{
			Saveable->OnBeforeSave();
		}
		if (Object->GetClass()->ImplementsInterface(USaveLoadObjectInterface::StaticClass()))
		{
			ISaveLoadObjectInterface::Execute_OnPreSave(Object);
		}
		const int32 FirstInline = Ar.GetObjectsWrittenInline().Num();
		Ar.SerializeObject(Object);
		if (Object == Context)
		{
			const TArray<const UObject*>& Inline = Ar.GetObjectsWrittenInline();
			for (int32 Position = FirstInline; Position < Inline.Num(); ++Position)
			{
				if (Inline[Position]->IsIn(Context))
				{
					PartsSaved.AddUnique(TWeakObjectPtr<UObject>(const_cast<UObject*>(Inline[Position])));
				}
			}
		}
		const int64 DataEnd = Ar.Tell();
		int64 DataLength = DataEnd - DataStart;
		Ar.Seek(LengthPosition);
		Ar << DataLength;
		Ar.Seek(DataEnd);
		++Written;
	}
}
}

// The merge step of an asynchronous save on the save pool. It owns its inputs (a copy of the
// registry and the previous save's shared bytes) and hands its result to the game thread, where
// it is dropped unless the creator that asked for it is still waiting for that save.
class FSaveMergeTask : public IQueuedWork
{
public:
	FSaveMergeTask(USaveCreatorComponent* InCreator, uint64 InSerial, TSharedPtr<TArray<uint8>> InPreviousSave, TMap<FString, TWeakObjectPtr<UObject>>&& InRegistryCopy, FString InGameStateClassName)
		: Creator(InCreator)
		, Serial(InSerial)
		, PreviousSave(MoveTemp(InPreviousSave))
		, RegistryCopy(MoveTemp(InRegistryCopy))
		, GameStateClassName(MoveTemp(InGameStateClassName))
	{
		++SaveCreatorComponentPrivate::MergesRunning();
	}

	void DoThreadedWork() override
	{
		TArray<uint8> MergedRecords;
		{
			// Liveness checks read the object array: no collection may free objects meanwhile.
			FGCScopeGuard GCGuard;
			USaveCreatorComponent::MergePreviousSave(PreviousSave, RegistryCopy, GameStateClassName, MergedRecords);
		}
		HandOver(MoveTemp(MergedRecords));
	}

	void Abandon() override
	{
		// The pool is going away before the merge started: it runs here instead, so the save is
		// still complete and the creator does not wait forever.
		DoThreadedWork();
	}

private:
	void HandOver(TArray<uint8>&& MergedRecords)
	{
		// The queue is complete: a new save may start as soon as this one is written.
		--SaveCreatorComponentPrivate::MergesRunning();
		AsyncTask(ENamedThreads::GameThread,
			[WeakCreator = Creator, Serial = Serial, Records = MoveTemp(MergedRecords)]() mutable
			{
				USaveCreatorComponent* Alive = WeakCreator.Get();
				if (SaveCreatorComponentPrivate::ActiveSaveSerial().load() != Serial)
				{
					return;
				}
				if (Alive && Alive->PendingOutBytes && Alive->PendingSerial == Serial)
				{
					Alive->BeginWritingQueuedObjects(MoveTemp(Records), USaveCreatorComponent::ObjectsPerAsyncBatch);
				}
				else
				{
					// The creator, and its game state, went away without a word: the save fails.
					SaveCreatorComponentPrivate::SaveQueue().Empty();
					USaveCreatorComponent::ReportSaveAbandoned(Serial);
				}
			});
		delete this;
	}

	TWeakObjectPtr<USaveCreatorComponent> Creator;
	uint64 Serial = 0;
	TSharedPtr<TArray<uint8>> PreviousSave;
	TMap<FString, TWeakObjectPtr<UObject>> RegistryCopy;
	FString GameStateClassName;
};

void USaveCreatorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(BatchTimerHandle);
	}
	if (PendingOutBytes)
	{
		// The buffer may already be gone with the map: leave it alone.
		PendingOutBytes = nullptr;
		if (!IsMergeRunning())
		{
			SaveCreatorComponentPrivate::SaveQueue().Empty();
		}
		ReportSaveAbandoned(PendingSerial);
	}
	Super::EndPlay(EndPlayReason);
}

void USaveCreatorComponent::ReportSaveAbandoned(uint64 Serial)
{
	uint64 Expected = Serial;
	if (SaveCreatorComponentPrivate::ActiveSaveSerial().compare_exchange_strong(Expected, 0))
	{
		SaveCreatorComponentPrivate::SerialisationFailed().store(true);
		SetSerialisationFinished(true);
	}
}

void USaveCreatorComponent::CreateSave(TArray<uint8>& OutBytes, const TSharedPtr<TArray<uint8>>& PreviousSave, FQueuedThreadPool* Pool, bool bAsync, bool bNewGamePlusInitial)
{
	using namespace SaveCreatorComponentPrivate;
	SerialisationFailed().store(false);
	SetSerialisationFinished(false);
	if (IsMergeRunning())
	{
		// The queue has one producer at a time; the earlier merge still owns it.
		UE_LOG(LogSaveCreator, Warning, TEXT("A save was asked for while the previous save's merge still runs"));
		OutBytes.Reset();
		SerialisationFailed().store(true);
		SetSerialisationFinished(bAsync);
		return;
	}

	// Whatever an abandoned save left queued belongs to no save now.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(BatchTimerHandle);
	}
	SaveQueue().Empty();
	PartsSavedWithGameState.Reset();

	if (bNewGamePlusInitial)
	{
		if (PreviousSave)
		{
			PreviousSave->Empty();
		}
		RegisteredObjects.Empty();
	}

	OutBytes.Reset();
	{
		FMemoryWriter Writer(OutBytes);
		FSaveGameArchive Ar(Writer, OwnerGameState);
		FSaveDataHeader Header;
		Header.Version = SaveDataVersion;
		Header.ProjectVersion = OwnerGameState ? OwnerGameState->GetProjectVersion() : FString();
		Header.CarriedValue = CarriedValue;
		Ar.SerializeHeader(Header);
	}

	// Spawners register their spawned actors, which changes the registry: walk a snapshot.
	TArray<TWeakObjectPtr<UObject>> Spawners;
	for (const TPair<FString, TWeakObjectPtr<UObject>>& Entry : RegisteredObjects)
	{
		Spawners.Add(Entry.Value);
	}
	for (const TWeakObjectPtr<UObject>& Weak : Spawners)
	{
		if (ISavingActorSpawner* Spawner = Cast<ISavingActorSpawner>(Weak.Get()))
		{
			Spawner->RegisterSpawnedActorsForSaving(OwnerGameState);
		}
	}

	TMap<FString, TWeakObjectPtr<UObject>> RegistryCopy = RegisteredObjects;

	if (bNewGamePlusInitial)
	{
		if (AMyGameState* GameState = Cast<AMyGameState>(OwnerGameState))
		{
			GameState->ResetForNewGamePlus();
		}
	}
	SaveQueue().Enqueue(FSaveQueueEntry{TWeakObjectPtr<UObject>(OwnerGameState), FString()});

	PendingOutBytes = &OutBytes;
	PendingSerial = ++LastSaveSerial();
	ActiveSaveSerial().store(PendingSerial);
	const UWorld* World = GetWorld();
	const AGameStateBase* WorldGameState = World ? World->GetGameState() : nullptr;
	FString GameStateClassName = WorldGameState ? WorldGameState->GetClass()->GetName() : FString();

	if (bAsync && Pool)
	{
		Pool->AddQueuedWork(new FSaveMergeTask(this, PendingSerial, PreviousSave, MoveTemp(RegistryCopy), MoveTemp(GameStateClassName)));
	}
	else
	{
		TArray<uint8> MergedRecords;
		MergePreviousSave(PreviousSave, RegistryCopy, GameStateClassName, MergedRecords);
		BeginWritingQueuedObjects(MoveTemp(MergedRecords), 0);
	}

	RemoveDynamicRegistrations();
	if (!bAsync)
	{
		SetSerialisationFinished(false);
	}
}

void USaveCreatorComponent::MergePreviousSave(const TSharedPtr<TArray<uint8>>& PreviousSave, TMap<FString, TWeakObjectPtr<UObject>>& RegistryCopy, const FString& GameStateClassName, TArray<uint8>& MergedRecords)
{
	using namespace SaveCreatorComponentPrivate;
	FSaveQueue& Queue = SaveQueue();
	if (PreviousSave && PreviousSave->Num() > 0)
	{
		FMemoryReader Reader(*PreviousSave);
		FSaveGameArchive In(Reader, nullptr);
		FSaveDataHeader Header;
		In.SerializeHeader(Header);
		FMemoryWriter Writer(MergedRecords, false, true);
		const int64 Size = In.TotalSize();
		while (!In.IsError() && In.Tell() < Size && GameModule::IsWorldValid())
		{
			FSaveRecordHeader Record;
			if (!In.ReadRecordHeader(Header.Version, Record))
			{
				break;
			}
			if (const TWeakObjectPtr<UObject>* Registered = RegistryCopy.Find(Record.Id))
			{
				const TWeakObjectPtr<UObject> Object = *Registered;
				RegistryCopy.Remove(Record.Id);
				if (Object.IsValid())
				{
					Queue.Enqueue(FSaveQueueEntry{Object, Record.Id});
					In.Seek(Record.DataStart + Record.DataLength);
					continue;
				}
			}
			// The game state is written afresh, spawned actors only while they live.
			if (!Record.ClassName.Equals(GameStateClassName) && !Record.Id.EndsWith(GetDynamicIdSuffix(), ESearchCase::IgnoreCase))
			{
				WriteRecordHeader(Writer, Record.Id, Record.ClassName, Record.DataLength, Record.RecordVersion);
				Writer.Serialize(PreviousSave->GetData() + Record.DataStart, Record.DataLength);
			}
			In.Seek(Record.DataStart + Record.DataLength);
		}
	}
	for (const TPair<FString, TWeakObjectPtr<UObject>>& Entry : RegistryCopy)
	{
		Queue.Enqueue(FSaveQueueEntry{Entry.Value, Entry.Key});
	}
}

void USaveCreatorComponent::BeginWritingQueuedObjects(TArray<uint8>&& MergedRecords, int32 Limit)
{
	if (!PendingOutBytes)
	{
		return;
	}
	PendingOutBytes->Append(MergedRecords);
	bFirstWriteCall = true;
	BatchLimit = Limit;
	WriteQueuedObjects(Limit);
}

void USaveCreatorComponent::WriteNextBatch()
{
	WriteQueuedObjects(BatchLimit);
}

void USaveCreatorComponent::WriteQueuedObjects(int32 Limit)
{
	using namespace SaveCreatorComponentPrivate;
	FSaveQueue& Queue = SaveQueue();
	if (!PendingOutBytes)
	{
		return;
	}

	const bool bFirstCall = bFirstWriteCall;
	bFirstWriteCall = false;
	if (bFirstCall)
	{
		// The game state comes first; without it the save would load into a world it cannot set up.
		const FSaveQueueEntry* First = Queue.Peek();
		if (First && !CanBeWritten(First->Object.Get()))
		{
			UE_LOG(LogSaveCreator, Error, TEXT("Corrupted save object!! %s"), *First->SaveId);
			Queue.Empty();
			FinishSerialisation(true);
			return;
		}
	}

	// Paused, nothing else runs in the frame: the whole save is written now.
	UWorld* World = GetWorld();
	do
	{
		WriteBatch(*PendingOutBytes, OwnerGameState, Limit, PartsSavedWithGameState);
	} while (!Queue.IsEmpty() && World && World->IsPaused());

	if (!Queue.IsEmpty())
	{
		if (World)
		{
			BatchTimerHandle = World->GetTimerManager().SetTimerForNextTick(this, &USaveCreatorComponent::WriteNextBatch);
		}
		return;
	}
	if (World && !World->bIsTearingDown && GameModule::IsWorldValid())
	{
		FinishSerialisation(false);
	}
	else
	{
		// The bytes may belong to a manager already gone with its world: leave them alone, but
		// end the save as failed so a manager still waiting does not wait forever.
		PendingOutBytes = nullptr;
		SaveCreatorComponentPrivate::ActiveSaveSerial().store(0);
		SaveCreatorComponentPrivate::SerialisationFailed().store(true);
		SetSerialisationFinished(true);
	}
}

void USaveCreatorComponent::FinishSerialisation(bool bFailed)
{
	if (bFailed && PendingOutBytes)
	{
		// Nothing of a save without its game state is worth writing.
		PendingOutBytes->Reset();
	}
	PendingOutBytes = nullptr;
	SaveCreatorComponentPrivate::ActiveSaveSerial().store(0);
	SaveCreatorComponentPrivate::SerialisationFailed().store(bFailed);
	SetSerialisationFinished(true);
}

bool USaveCreatorComponent::LoadSaveData(const TArray<uint8>& Bytes)
{
	FString Reason;
	if (!ValidateSaveData(Bytes, Reason))
	{
		UE_LOG(LogSaveCreator, Warning, TEXT("Save data refused: %s"), *Reason);
		return false;
	}
	if (!OwnerGameState || !OwnerGameState->bLoadSavedGame)
	{
		return true;
	}

	FMemoryReader Reader(Bytes);
	FSaveGameArchive Ar(Reader, OwnerGameState);
	FSaveDataHeader Header;
	Ar.SerializeHeader(Header);
	Ar.SetEngineVersions(Header.Version);
	CarriedValue = Header.CarriedValue;

	const int64 Size = Ar.TotalSize();
	while (Ar.Tell() < Size)
	{
		FSaveRecordHeader Record;
		if (!Ar.ReadRecordHeader(Header.Version, Record))
		{
			break;
		}
		Ar.SetEngineVersions(Record.RecordVersion);
		const int64 RecordEnd = Record.DataStart + Record.DataLength;

		UObject* Target = nullptr;
		if (Record.ClassName.Contains(TEXT("GameState"), ESearchCase::CaseSensitive))
		{
			Target = OwnerGameState;
			if (AMyGameState* GameState = Cast<AMyGameState>(OwnerGameState); GameState && GameState->Backpack)
			{
				GameState->Backpack->MeleeWeaponClass = nullptr;
			}
		}
		else
		{
			Target = FindRegisteredObject(Record.Id);
		}
		// Older saves also hold records of their own for the game state's parts, whose data came
		// in the game state's record already; a second pass would run their restores twice.
		if (Target && !Ar.HasLoaded(Target))
		{
			Ar.SerializeObject(Target);
			// Damaged property data spoils one object, not the records after it.
			Ar.ClearError();
		}
		Ar.Seek(RecordEnd);
	}

	if (!Header.ProjectVersion.Equals(OwnerGameState->GetProjectVersion(), ESearchCase::IgnoreCase))
	{
		OwnerGameState->ApplyPatchVersions(Header.ProjectVersion);
	}
	RemoveDynamicRegistrations();
	return true;
}

bool USaveCreatorComponent::ValidateSaveData(const TArray<uint8>& Bytes, FString& OutReason)
{
	return FSaveGameArchive::Validate(Bytes, OutReason);
}

bool USaveCreatorComponent::IsMergeRunning()
{
	return SaveCreatorComponentPrivate::MergesRunning().load() > 0;
}

bool USaveCreatorComponent::HasSerialisationFailed()
{
	return SaveCreatorComponentPrivate::SerialisationFailed().load();
}
