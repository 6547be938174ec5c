#pragma once

// USaveCreatorComponent: the game-state base's component that keeps every saveable object of the
// map under its save id, so save records can be routed back to their objects.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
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
	void CreateSave(TArray<uint8>& OutBytes, const TSharedPtr<TArray<uint8>>& PreviousSave, FQueuedThreadPool* Pool, bool bAsync, bool bNewGamePlusInitial);
	// Applies a save's uncompressed bytes to the world. The whole data is checked first: false,
	// with nothing applied, when it does not parse.
	bool LoadSaveData(const TArray<uint8>& Bytes);
	// Checks uncompressed save data against its layout (header, every record's lengths within the
	// bytes left); OutReason says what is wrong.
	static bool ValidateSaveData(const TArray<uint8>& Bytes, FString& OutReason);
	// True while a merge step runs on a worker.
	static bool IsMergeRunning();
	// True when the last save could not be written (its game state was gone); the save must fail.
	static bool HasSerialisationFailed();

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
	// FString keys hash and compare ignoring case, so lookups by id do too.
	TMap<FString, TWeakObjectPtr<UObject>> RegisteredObjects;
	AMyGameStateBase* OwnerGameState = nullptr;
};
