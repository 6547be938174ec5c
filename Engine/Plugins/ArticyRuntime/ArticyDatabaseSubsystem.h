#pragma once

// UArticyDatabaseSubsystem: holds the story runtime's objects of its world (the database, the
// running global variables and the runtime copies made from alternative-globals assets), so each
// map gets fresh ones and they go away with the world. Which classes it makes and which story
// data the database loads are settings of the game:
//   [/Script/ArticyRuntime.ArticyDatabaseSubsystem]
//   DatabaseClass=/Script/Game.CorvaneDatabase
//   GlobalVariablesClass=/Script/Game.CorvaneGlobalVariables
//   +StoryData=/Game/Story/Story_Main

#include "CoreTypes.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPath.h"

#include "ArticyDatabaseSubsystem.generated.h"

class UArticyAlternativeGlobalVariables;
class UArticyDatabase;
class UArticyGlobalVariables;

UCLASS(Config = Game)
class UArticyDatabaseSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	// The subsystem of WorldContext's world; null without one.
	static UArticyDatabaseSubsystem* FindForContext(const UObject* WorldContext);

	// The world's database; the first call makes it (of DatabaseClass) and loads StoryData.
	UArticyDatabase* GetOrCreateDatabase();
	// Null until someone asked for the database.
	UArticyDatabase* GetDatabase() const { return Database; }
	// Called by a database that unloaded itself: the next request makes another.
	void ForgetDatabase(UArticyDatabase* Unloaded);

	// The running global variables; the first call makes them (of GlobalVariablesClass).
	UArticyGlobalVariables* GetOrCreateGlobalVariables();
	UArticyGlobalVariables* GetGlobalVariables() const { return GlobalVariables; }
	void UnloadGlobalVariables();
	// The runtime copy made from Asset (once per asset and world); null for no asset.
	UArticyGlobalVariables* GetOrCreateRuntimeGlobalVariables(UArticyAlternativeGlobalVariables* Asset);

	void Deinitialize() override;

	// Settings (read from the class default object, so a change applies to worlds made after it).
	UPROPERTY(Config)
	FSoftClassPath DatabaseClass;
	UPROPERTY(Config)
	FSoftClassPath GlobalVariablesClass;
	UPROPERTY(Config)
	TArray<FSoftObjectPath> StoryData;

private:
	UArticyGlobalVariables* MakeGlobalVariables(FName Name);

	UPROPERTY()
	TObjectPtr<UArticyDatabase> Database;
	UPROPERTY()
	TObjectPtr<UArticyGlobalVariables> GlobalVariables;
	// Parallel arrays: the alternative-globals assets and the copies made from them.
	UPROPERTY()
	TArray<TObjectPtr<UArticyAlternativeGlobalVariables>> RuntimeCopySources;
	UPROPERTY()
	TArray<TObjectPtr<UArticyGlobalVariables>> RuntimeCopies;
};
