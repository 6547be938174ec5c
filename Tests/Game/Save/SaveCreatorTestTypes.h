#pragma once

// Saveable objects for the save creator's tests: an actor with saved and unsaved fields, a
// component, a spawner that stands for the game's spawn points, a level script and a plain
// object, plus a listener of the patch-version event.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadLevelScriptActor.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Save/SavingActorSpawner.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "SaveCreatorTestTypes.generated.h"

// What the hooks of one saveable object saw, in order.
struct FSaveCreatorHookLog
{
	TArray<FString> Calls;
};

UCLASS()
class ASaveCreatorTestActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	void OnBeforeLoad() override { Hooks.Calls.Add(TEXT("BeforeLoad")); }
	void OnAfterLoad() override { Hooks.Calls.Add(FString::Printf(TEXT("AfterLoad %d"), Value)); }
	void OnBeforeSave() override { Hooks.Calls.Add(TEXT("BeforeSave")); }

	UPROPERTY(SaveGame)
	int32 Value = 0;

	UPROPERTY(SaveGame)
	FString Label;

	// An object that is not saveable travels inside the data as its path name.
	UPROPERTY(SaveGame)
	TObjectPtr<AActor> Friend;

	UPROPERTY()
	int32 Unsaved = 0;

	FSaveCreatorHookLog Hooks;
};

UCLASS()
class USaveCreatorTestComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	float Amount = 0.f;
};

UCLASS()
class ASaveCreatorTestComponentActor : public AActor
{
	GENERATED_BODY()

public:
	ASaveCreatorTestComponentActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USaveCreatorTestComponent> Saved;
};

// Spawns saveable actors and brings them back after a load, as the game's spawn points do.
UCLASS()
class ASaveCreatorTestSpawner : public AActor, public ISaveLoadObjectInterface, public ISavingActorSpawner
{
	GENERATED_BODY()

public:
	ASaveCreatorTestActor* SpawnOne();
	void RegisterSpawnedActorsForSaving(AMyGameStateBase* GameStateBase) override;
	// Re-creates as many actors as were alive at the save and registers them, so their own
	// records (which follow the spawner's) find them.
	void OnAfterLoad() override;

	UPROPERTY(SaveGame)
	int32 NumAlive = 0;

	UPROPERTY()
	TArray<TObjectPtr<ASaveCreatorTestActor>> Spawned;

	int32 PrepareCount = 0;
};

UCLASS()
class ASaveCreatorTestLevelScript : public ASaveLoadLevelScriptActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Value = 0;
};

UCLASS()
class USaveCreatorTestObject : public UObject, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	void OnAfterLoad() override { ++AfterLoadCount; }

	UPROPERTY(SaveGame)
	int32 Value = 0;

	int32 AfterLoadCount = 0;
};

UCLASS()
class USaveCreatorTestPlainObject : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Value = 0;
};

// Owns objects of its own, as the game state owns its managers: a saveable part, something else
// it points at, and a list of saveable parts.
UCLASS()
class USaveCreatorTestHolder : public UObject, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	USaveCreatorTestHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnAfterLoad() override { PartValueAfterLoad = Part ? Part->Value : -1; }

	UPROPERTY(SaveGame)
	int32 Value = 0;

	UPROPERTY(SaveGame)
	TObjectPtr<USaveCreatorTestObject> Part;

	UPROPERTY(SaveGame)
	TObjectPtr<UObject> Other;

	UPROPERTY(SaveGame)
	TArray<TObjectPtr<USaveCreatorTestObject>> Parts;

	// What the part held when the holder's own after-load hook ran.
	int32 PartValueAfterLoad = -2;
};

UCLASS()
class USaveCreatorPatchListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnPatchVersionChanged(const FString& PatchVersion) { Versions.Add(PatchVersion); }

	TArray<FString> Versions;
};
