#pragma once

// USaveCreatorComponent: the game-state base's component that keeps every saveable object of the
// map under its save id, so save records can be routed back to their objects.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtr.h"

#include "SaveCreatorComponent.generated.h"

class AMyGameStateBase;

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
