#pragma once

// USaveCreatorComponent: the game-state base's component that keeps every saveable object of the
// map under its save id, turns them into the records of the save data and routes each record of
// a loaded save back to its object.
//
// A save is built in two steps: the merge reads the previous save (on a pool thread when
// asynchronous), carries over the records of objects that are not here and queues the live ones;
// the game thread then writes the queued objects, at most 50 a call when asynchronous. The game
// state's saveable parts travel inside its record only, never in records of their own.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtr.h"

#include "SaveCreatorComponent.generated.h"

class AMyGameStateBase;
class FQueuedThreadPool;

UCLASS(ClassGroup = "Save")
class USaveCreatorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USaveCreatorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	// A save still being written fails here: its bytes belong to the map that is going away.
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Rebuilds the registry from every live saveable object of the process.
	void RegisterAllSaveableObjects();
	// Registers Object under its save id; a valid Spawner gives it a dynamic id from the spawner's.
	void RegisterSaveableObject(UObject* Object, UObject* Spawner = nullptr, int32 Index = 0);
	// The id Object is saved under (its own GetSaveId when it asks for one; level script actors
	// drop their trailing instance number).
	void GetSaveId(UObject* Object, FString& InOutId) const;
	// Forgets every id that ends with the dynamic suffix.
	void RemoveDynamicRegistrations();

	// Serialises the world into OutBytes (header, then the records). PreviousSave's records of
	// objects not alive here are carried over. With bAsync the merge runs on Pool and the live
	// objects are written over the next frames; IsSerialisationFinished tells when it is done.
	// While an earlier merge still runs, the save fails at once.
	void CreateSave(TArray<uint8>& OutBytes, const TSharedPtr<TArray<uint8>>& PreviousSave, FQueuedThreadPool* Pool, bool bAsync, bool bNewGamePlusInitial);
	// Applies a save's uncompressed bytes to the world. The whole data is checked first: false,
	// with nothing applied, when it does not parse. Valid data is applied only when the game state
	// is entered by loading a save (bLoadSavedGame); otherwise nothing is applied and it is true.
	// Each object takes data once per load: a record for an object already filled inside an
	// earlier record is stepped over.
	bool LoadSaveData(const TArray<uint8>& Bytes);
	// Checks uncompressed save data against its layout (header, every record's lengths within the
	// bytes left); OutReason says what is wrong.
	static bool ValidateSaveData(const TArray<uint8>& Bytes, FString& OutReason);
	// True while a merge step runs on a worker.
	static bool IsMergeRunning();
	// True when the last save could not be written (its game state was gone, or its map ended
	// before every object was written): the save must fail.
	static bool HasSerialisationFailed();

	// Most objects one game-thread call writes during an asynchronous save.
	static constexpr int32 ObjectsPerAsyncBatch = 50;

	// The live object registered under Id (ids compare ignoring case); null when none or gone.
	UObject* FindRegisteredObject(const FString& Id) const;
	int32 GetNumRegisteredObjects() const { return RegisteredObjects.Num(); }

	// Runs the load hooks of a registered object around applying its record: OnBeforeLoad, then
	// (after the data is read) OnAfterLoad and the OnLoaded event.
	static void CallBeforeLoad(UObject* Object);
	static void CallAfterLoad(UObject* Object);

	// Suffix of the ids of actors that spawners create at run time.
	static const FString& GetDynamicIdSuffix();

	// Raised when an asynchronous serialisation has finished; the save manager lowers it.
	static bool IsSerialisationFinished();
	static void SetSerialisationFinished(bool bFinished);

	AMyGameStateBase* GetOwnerGameState() const { return OwnerGameState; }

	int32 CarriedValue = 0;
	int32 SaveDataVersion = 10;

private:
	friend class FSaveMergeTask;

	// Reads the previous save against the registry copy: carries old records over into
	// MergedRecords and queues the live objects. Runs on the game thread or a pool thread and
	// touches no game object beyond weak-pointer liveness.
	static void MergePreviousSave(const TSharedPtr<TArray<uint8>>& PreviousSave, TMap<FString, TWeakObjectPtr<UObject>>& RegistryCopy, const FString& GameStateClassName, TArray<uint8>& MergedRecords);
	// Game thread, after the merge: appends the carried records, then writes queued objects.
	void BeginWritingQueuedObjects(TArray<uint8>&& MergedRecords, int32 Limit);
	// Writes up to Limit queued objects (0: no limit) and schedules the rest.
	void WriteQueuedObjects(int32 Limit);
	void WriteNextBatch();
	void FinishSerialisation(bool bFailed);
	// The save of Serial can no longer be written: it fails, unless its end was reported already.
	static void ReportSaveAbandoned(uint64 Serial);

	// FString keys hash and compare ignoring case, so lookups by id do too.
	TMap<FString, TWeakObjectPtr<UObject>> RegisteredObjects;
	AMyGameStateBase* OwnerGameState = nullptr;

	// The buffer of the save being written, until its last object is written or the map ends.
	TArray<uint8>* PendingOutBytes = nullptr;
	// Each save gets a new serial, so a merge of an abandoned save cannot write into a later one.
	uint64 PendingSerial = 0;
	bool bFirstWriteCall = false;
	int32 BatchLimit = 0;
	// The game state's parts that went into its record in the save being written.
	TArray<TWeakObjectPtr<UObject>> PartsSavedWithGameState;
	FTimerHandle BatchTimerHandle;
};
