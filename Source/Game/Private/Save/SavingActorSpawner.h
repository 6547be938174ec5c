#pragma once

// ISavingActorSpawner: anything that spawns actors at run time whose state must be saved. Before
// a save, the save creator asks each registered spawner to register its live spawned actors
// (with itself as their spawner), so they get ids built from the spawner's.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "SavingActorSpawner.generated.h"

class AActor;
class AMyGameStateBase;

UINTERFACE()
class USavingActorSpawner : public UInterface
{
	GENERATED_BODY()
};

class ISavingActorSpawner
{
	GENERATED_BODY()

public:
	// The live actors it spawned.
	virtual TArray<AActor*> GetSpawnedActorsForSaving() const { return {}; }
	// Registers the spawned actors through GameStateBase's save creator (RegisterSaveableObject).
	virtual void RegisterSpawnedActorsForSaving(AMyGameStateBase* GameStateBase) = 0;
};
