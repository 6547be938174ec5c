// The save creator end to end: the bytes it writes, round trips of saveable actors, components
// and spawned actors, asynchronous saves in batches, merged old records, patch versions, damaged
// data and saves whose world goes away.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"
#include "SaveCreatorTestTypes.h"
#include "SaveCreatorTestSupport.h"

#include "Core/Framework/MyGameState.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveGameArchive.h"
#include "TestWorld.h"
#include "LevelFlow/ObjectivesManager.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Online/GameStatistics.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Weapon.h"

#include <cstring>
#include <memory>

using namespace SaveCreatorTestSupport;

namespace SaveCreatorTestsPrivate
{
// A map whose objects have the same paths in every run.
const TCHAR* const FixedMap = TEXT("/Test/Save/MAP_SaveCreator");

// A small map: a saveable actor pointing at a plain one, an actor with a saveable component and
// a checkpoint on the game state.
struct FSmallMap : FCreatorWorld
{
	FSmallMap()
	{
		Plain = SpawnNamed<AActor>(TEXT("Plain_1"));
		Saveable = SpawnNamed<ASaveCreatorTestActor>(TEXT("Saveable_1"));
		WithComponent = SpawnNamed<ASaveCreatorTestComponentActor>(TEXT("WithComponent_1"));
		Saveable->Value = 7;
		Saveable->Label = TEXT("Seven");
		Saveable->Friend = Plain;
		Saveable->Unsaved = 5;
		WithComponent->Saved->Amount = 2.5f;
		GameState->CheckpointTag = FName(TEXT("Gate"));
		Creator->CarriedValue = 4;
		Creator->RegisterAllSaveableObjects();
	}

	// Every saved field away from its saved value.
	void Scramble()
	{
		Saveable->Value = 0;
		Saveable->Label.Empty();
		Saveable->Friend = nullptr;
		Saveable->Unsaved = 99;
		WithComponent->Saved->Amount = 0.f;
		GameState->CheckpointTag = NAME_None;
		Creator->CarriedValue = 0;
		Saveable->Hooks.Calls.Empty();
	}

	void ExpectScrambled() const
	{
		EXPECT_EQ(Saveable->Value, 0);
		EXPECT_TRUE(Saveable->Label.IsEmpty());
		EXPECT_EQ(WithComponent->Saved->Amount, 0.f);
		EXPECT_EQ(GameState->CheckpointTag, NAME_None);
		EXPECT_EQ(Creator->CarriedValue, 0);
		EXPECT_TRUE(Saveable->Hooks.Calls.IsEmpty());
	}

	AActor* Plain = nullptr;
	ASaveCreatorTestActor* Saveable = nullptr;
	ASaveCreatorTestComponentActor* WithComponent = nullptr;
};

FRecord MakeRecord(const FString& Id, const FString& ClassName, TArray<uint8> Data, int32 RecordVersion = 10)
{
	FRecord Record;
	Record.Id = Id;
	Record.ClassName = ClassName;
	Record.RecordVersion = RecordVersion;
	Record.Data = MoveTemp(Data);
	return Record;
}

void ExpectSameRecord(const FRecord& Actual, const FRecord& Expected)
{
	EXPECT_EQ(Actual.Id, Expected.Id);
	EXPECT_EQ(Actual.ClassName, Expected.ClassName);
	EXPECT_EQ(Actual.RecordVersion, Expected.RecordVersion);
	EXPECT_EQ(Actual.Data, Expected.Data);
}

int32 NumRecords(const TArray<uint8>& Bytes)
{
	FSaveData Data;
	EXPECT_TRUE(ParseSaveData(Bytes, Data));
	return Data.Records.Num();
}
}

using namespace SaveCreatorTestsPrivate;

// Header, records and the object encoding, checked byte by byte against the layout.
TEST(SaveCreatorSave, RecordsFollowTheLayout)
{
	FSmallMap Map;
	ASSERT_TRUE(Map.Creator && Map.Saveable && Map.WithComponent);
	const TArray<uint8> Bytes = Map.SaveNow();
	EXPECT_FALSE(USaveCreatorComponent::HasSerialisationFailed());
	// A synchronous save has finished when the call returns; the flag is not left raised.
	EXPECT_FALSE(USaveCreatorComponent::IsSerialisationFinished());

	// Version 10 as its four little-endian bytes, then the project version as a counted string.
	ASSERT_GE(Bytes.Num(), 12);
	EXPECT_EQ(Bytes[0], 10);
	EXPECT_EQ(Bytes[1] | Bytes[2] | Bytes[3], 0);
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Bytes, Data));
	EXPECT_EQ(Data.Version, 10);
	EXPECT_EQ(Data.ProjectVersion, Map.GameState->GetProjectVersion());
	EXPECT_EQ(Data.CarriedValue, 4);

	// The game state comes first, under its path name, once.
	ASSERT_FALSE(Data.Records.IsEmpty());
	EXPECT_EQ(Data.Records[0].Id, Map.GameState->GetPathName());
	EXPECT_EQ(Data.Records[0].ClassName, Map.GameState->GetClass()->GetName());
	EXPECT_EQ(Data.Count(Map.GameState->GetPathName()), 1);

	for (const FRecord& Record : Data.Records)
	{
		SCOPED_TRACE(*Record.Id);
		EXPECT_EQ(Record.RecordVersion, 10);
		EXPECT_EQ(Record.DataLength, Record.Data.Num());
		FEncodedObject Object;
		ASSERT_TRUE(ParseObject(Record.Data, Object));
		EXPECT_EQ(Object.Kind, 0);
		EXPECT_EQ(Object.ClassName, Record.ClassName);
	}

	const FRecord* Saveable = Data.Find(Map.Saveable->GetPathName());
	const FRecord* Component = Data.Find(Map.WithComponent->Saved->GetPathName());
	ASSERT_TRUE(Saveable && Component);
	EXPECT_EQ(Saveable->ClassName, TEXT("SaveCreatorTestActor"));
	FEncodedObject Object;
	ASSERT_TRUE(ParseObject(Saveable->Data, Object));
	EXPECT_EQ(Object.ClassPackage, ASaveCreatorTestActor::StaticClass()->GetOutermost()->GetName());
	// The engine's tagged properties: saved fields by name, a referenced object by its path name,
	// unsaved fields not at all.
	EXPECT_TRUE(ContainsBytes(Object.ObjectData, TEXT("Label")));
	EXPECT_TRUE(ContainsBytes(Object.ObjectData, TEXT("Seven")));
	EXPECT_TRUE(ContainsBytes(Object.ObjectData, Map.Plain->GetPathName()));
	EXPECT_FALSE(ContainsBytes(Object.ObjectData, TEXT("Unsaved")));
	// Objects that are not saveable have no record of their own.
	EXPECT_EQ(Data.Find(Map.Plain->GetPathName()), nullptr);
	EXPECT_EQ(Data.Find(Map.WithComponent->GetPathName()), nullptr);
	EXPECT_EQ(Map.Saveable->Hooks.Calls, TArray<FString>({TEXT("BeforeSave")}));
}

// What was saved comes back, hooks in order, and nothing that was not saved; without
// bLoadSavedGame valid data is accepted but not applied.
TEST(SaveCreatorLoad, RoundTripRestoresSavedFields)
{
	FSmallMap Map;
	ASSERT_TRUE(Map.Creator && Map.Saveable && Map.WithComponent);
	const TArray<uint8> Bytes = Map.SaveNow();
	Map.Scramble();

	EXPECT_TRUE(Map.Creator->LoadSaveData(Bytes));
	Map.ExpectScrambled();
	EXPECT_FALSE(Map.GameState->IsLoadedFromSave());

	ASSERT_TRUE(Map.Load(Bytes));
	EXPECT_EQ(Map.Saveable->Value, 7);
	EXPECT_EQ(Map.Saveable->Label, TEXT("Seven"));
	EXPECT_EQ(Map.Saveable->Friend, Map.Plain);
	EXPECT_EQ(Map.Saveable->Unsaved, 99);
	EXPECT_EQ(Map.WithComponent->Saved->Amount, 2.5f);
	EXPECT_EQ(Map.GameState->CheckpointTag, FName(TEXT("Gate")));
	EXPECT_EQ(Map.Creator->CarriedValue, 4);
	EXPECT_TRUE(Map.GameState->IsLoadedFromSave());
	// The after-load hook already sees the loaded value.
	EXPECT_EQ(Map.Saveable->Hooks.Calls, TArray<FString>({TEXT("BeforeLoad"), TEXT("AfterLoad 7")}));
}

// A record whose class name contains "GameState" goes to this map's game state whatever its id;
// a record nobody is registered under is stepped over.
TEST(SaveCreatorLoad, GameStateRecordAppliesWhateverItsId)
{
	FSmallMap Map;
	ASSERT_TRUE(Map.Creator);
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Map.SaveNow(), Data));
	Data.Records[0].Id = TEXT("/Game/Maps/Elsewhere.Elsewhere:PersistentLevel.MyGameState_4");
	Data.Records.Insert(MakeRecord(TEXT("Nobody.Here"), TEXT("Crate"), InlineObject(TEXT("Crate"), TEXT("/Script/Game"), {1, 2, 3})), 1);
	Map.Scramble();

	ASSERT_TRUE(Map.Load(BuildSaveData(Data)));
	EXPECT_EQ(Map.GameState->CheckpointTag, FName(TEXT("Gate")));
	EXPECT_EQ(Map.Saveable->Value, 7);
}

// Loading clears the backpack's melee weapon before the game state's record is read, so a save
// without one does not keep the current one.
TEST(SaveCreatorLoad, GameStateLoadClearsTheMeleeWeapon)
{
	FSmallMap Map;
	ASSERT_TRUE(Map.GameState && Map.GameState->Backpack);
	const TArray<uint8> Bytes = Map.SaveNow();
	Map.GameState->Backpack->MeleeWeaponClass = AWeapon::StaticClass();
	ASSERT_TRUE(Map.Load(Bytes));
	EXPECT_EQ(Map.GameState->Backpack->MeleeWeaponClass, nullptr);
}

// An asynchronous save merges on the pool and writes at most 50 objects a frame while the world
// runs; paused, it is written within one frame. Each frame's batch only appends.
TEST(SaveCreatorSave, AsyncSaveWritesInBatches)
{
	struct FCase
	{
		bool bPaused;
		const TCHAR* Name;
	};
	const FCase Cases[] = {{false, TEXT("running")}, {true, TEXT("paused")}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCreatorWorld Map;
		FSavePool Pool;
		TArray<ASaveCreatorTestActor*> Actors;
		for (int32 Index = 0; Index < 120; ++Index)
		{
			ASaveCreatorTestActor* Actor = Map.World.Spawn<ASaveCreatorTestActor>();
			Actor->Value = 1000 + Index;
			Actors.Add(Actor);
		}
		Map.Creator->RegisterAllSaveableObjects();
		const int32 Expected = Map.NumRecordsOfASave();
		Map.World.SetPaused(Case.bPaused);

		TArray<uint8> Bytes;
		Map.Creator->CreateSave(Bytes, nullptr, Pool.Pool, true, false);
		ASSERT_TRUE(Pool.WaitIdle());
		EXPECT_FALSE(USaveCreatorComponent::IsMergeRunning());
		EXPECT_EQ(NumRecords(Bytes), 0);

		TArray<int32> PerFrame;
		int32 Written = 0;
		ASaveCreatorTestActor* Vanished = nullptr;
		for (int32 Frame = 0; Frame < 10 && !USaveCreatorComponent::IsSerialisationFinished(); ++Frame)
		{
			Map.World.Step();
			const int32 Now = NumRecords(Bytes);
			PerFrame.Add(Now - Written);
			Written = Now;
			if (Frame == 0 && !Case.bPaused)
			{
				// One actor not written yet goes away: it alone is missing.
				FSaveData Data;
				ParseSaveData(Bytes, Data);
				for (ASaveCreatorTestActor* Actor : Actors)
				{
					if (!Data.Find(Actor->GetPathName()))
					{
						Vanished = Actor;
						break;
					}
				}
				ASSERT_NE(Vanished, nullptr);
				Vanished->Destroy();
			}
		}
		ASSERT_TRUE(USaveCreatorComponent::IsSerialisationFinished());
		EXPECT_FALSE(USaveCreatorComponent::HasSerialisationFailed());
		if (Case.bPaused)
		{
			EXPECT_EQ(PerFrame, TArray<int32>({Expected}));
		}
		else
		{
			const int32 ExpectedWritten = Expected - 1;
			EXPECT_EQ(PerFrame, TArray<int32>({50, 50, ExpectedWritten - 100}));
		}

		FSaveData Data;
		ASSERT_TRUE(ParseSaveData(Bytes, Data));
		EXPECT_EQ(Data.Records[0].Id, Map.GameState->GetPathName());
		for (ASaveCreatorTestActor* Actor : Actors)
		{
			if (Actor != Vanished)
			{
				EXPECT_EQ(Data.Count(Actor->GetPathName()), 1);
			}
		}

		// The batched save loads like any other.
		Map.World.SetPaused(false);
		for (ASaveCreatorTestActor* Actor : Actors)
		{
			if (Actor != Vanished)
			{
				Actor->Value = 0;
			}
		}
		ASSERT_TRUE(Map.Load(Bytes));
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			if (Actors[Index] != Vanished)
			{
				EXPECT_EQ(Actors[Index]->Value, 1000 + Index);
			}
		}
	}
}

// The previous save's records of objects that are not here are carried over byte for byte (into
// every later save too); the old game state and old spawned actors are dropped; live objects get
// fresh records. The same on the game thread and on the pool.
TEST(SaveCreatorSave, MergeCarriesOldRecordsVerbatim)
{
	for (const bool bAsync : {false, true})
	{
		SCOPED_TRACE(bAsync ? TEXT("on the pool") : TEXT("on the game thread"));
		FSmallMap Map;
		FSavePool Pool;
		ASaveCreatorTestActor* Gone = Map.SpawnNamed<ASaveCreatorTestActor>(TEXT("Gone_1"));
		Map.Creator->RegisterAllSaveableObjects();
		const FString GoneId = Gone->GetPathName();
		Gone->Destroy();
		Map.World.Step();

		FSaveData Previous;
		Previous.ProjectVersion = Map.GameState->GetProjectVersion();
		const FRecord OtherLevel = MakeRecord(TEXT("/Game/Maps/Other.Other:PersistentLevel.Crate_2"), TEXT("Crate"), InlineObject(TEXT("Crate"), TEXT("/Script/Game"), {5, 4, 3}));
		const FRecord GoneRecord = MakeRecord(GoneId, TEXT("SaveCreatorTestActor"), {1, 2, 3});
		Previous.Records = {
			OtherLevel,
			MakeRecord(TEXT("Old.GameState"), Map.GameState->GetClass()->GetName(), {9}),
			MakeRecord(TEXT("Spawner_0_Guard__DYNAMIC"), TEXT("Guard"), {9}),
			MakeRecord(Map.Saveable->GetPathName(), TEXT("SaveCreatorTestActor"), {9, 9}),
			GoneRecord,
		};
		auto PreviousBytes = MakeShared<TArray<uint8>>(BuildSaveData(Previous));

		auto Save = [&](const TSharedPtr<TArray<uint8>>& From)
		{
			TArray<uint8> Bytes;
			Map.Creator->CreateSave(Bytes, From, bAsync ? Pool.Pool : nullptr, bAsync, false);
			for (int32 Frame = 0; bAsync && Frame < 100 && !USaveCreatorComponent::IsSerialisationFinished(); ++Frame)
			{
				Pool.WaitIdle();
				Map.World.Step();
			}
			USaveCreatorComponent::SetSerialisationFinished(false);
			return Bytes;
		};

		const TArray<uint8> First = Save(PreviousBytes);
		FSaveData Data;
		ASSERT_TRUE(ParseSaveData(First, Data));
		ASSERT_GE(Data.Records.Num(), 3);
		ExpectSameRecord(Data.Records[0], OtherLevel);
		ExpectSameRecord(Data.Records[1], GoneRecord);
		EXPECT_EQ(Data.Records[2].Id, Map.GameState->GetPathName());
		EXPECT_EQ(Data.Find(TEXT("Old.GameState")), nullptr);
		EXPECT_EQ(Data.Find(TEXT("Spawner_0_Guard__DYNAMIC")), nullptr);
		ASSERT_EQ(Data.Count(Map.Saveable->GetPathName()), 1);
		FEncodedObject Fresh;
		EXPECT_TRUE(ParseObject(Data.Find(Map.Saveable->GetPathName())->Data, Fresh));

		// A later save from this one still carries the other level's record.
		const TArray<uint8> Second = Save(MakeShared<TArray<uint8>>(First));
		ASSERT_TRUE(ParseSaveData(Second, Data));
		ExpectSameRecord(Data.Records[0], OtherLevel);
		EXPECT_EQ(Data.Count(OtherLevel.Id), 1);
	}
}

// Records of a version-9 save have no RecordVersion field; carried over they keep 9.
TEST(SaveCreatorSave, MergeKeepsTheVersionOfOldRecords)
{
	FSmallMap Map;
	FSaveData Previous;
	Previous.Version = 9;
	Previous.Records = {MakeRecord(TEXT("/Game/Maps/Old.Old:PersistentLevel.Door_1"), TEXT("Door"), {7, 7, 7}, 9)};
	const TArray<uint8> PreviousBytes = BuildSaveData(Previous);
	// No RecordVersion: header (4 + 4 + 4) + id + class + length + data.
	EXPECT_EQ(PreviousBytes.Num(), 12 + (4 + Previous.Records[0].Id.Len() + 1) + (4 + 5) + 8 + 3);

	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Map.SaveNow(MakeShared<TArray<uint8>>(PreviousBytes)), Data));
	EXPECT_EQ(Data.Version, 10);
	ExpectSameRecord(Data.Records[0], Previous.Records[0]);
}

// The new-game-plus initial save starts from nothing: no previous records, no registry, only the
// game state with its per-playthrough progress reset.
TEST(SaveCreatorSave, NewGamePlusInitialSaveHoldsOnlyTheGameState)
{
	FSmallMap Map;
	Map.GameState->Money = 300;
	FSaveData Previous;
	Previous.Records = {MakeRecord(TEXT("/Game/Maps/Other.Other:PersistentLevel.Crate_2"), TEXT("Crate"), {0, 0, 0, 0})};
	auto PreviousBytes = MakeShared<TArray<uint8>>(BuildSaveData(Previous));

	TArray<uint8> Bytes = {1, 2, 3};
	Map.Creator->CreateSave(Bytes, PreviousBytes, nullptr, false, true);
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Bytes, Data));
	ASSERT_EQ(Data.Records.Num(), 1);
	EXPECT_EQ(Data.Records[0].Id, Map.GameState->GetPathName());
	EXPECT_TRUE(PreviousBytes->IsEmpty());
	EXPECT_EQ(Map.Creator->GetNumRegisteredObjects(), 0);
	EXPECT_EQ(Map.GameState->Money, 0);
}

// Actors a spawner made get ids from the spawner's ending in "_Dynamic", live only for the save,
// and come back in a new run through the spawner's own load hook.
TEST(SaveCreatorLoad, SpawnedActorsRoundTrip)
{
	TArray<uint8> Bytes;
	FString SpawnerId;
	{
		FCreatorWorld Map(FixedMap);
		ASaveCreatorTestSpawner* Spawner = Map.SpawnNamed<ASaveCreatorTestSpawner>(TEXT("Spawner_1"));
		ASSERT_NE(Spawner, nullptr);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Spawner->SpawnOne()->Value = 10 + Index;
		}
		Spawner->Spawned[0]->Destroy();
		Map.Creator->RegisterAllSaveableObjects();
		Map.Creator->RemoveDynamicRegistrations();
		SpawnerId = Spawner->GetPathName();
		Bytes = Map.SaveNow();
		EXPECT_EQ(Spawner->PrepareCount, 1);
		EXPECT_EQ(Spawner->NumAlive, 2);
		// The dynamic ids were for this save only.
		EXPECT_EQ(Map.Creator->FindRegisteredObject(SpawnerId + TEXT("_0_SaveCreatorTestActor__Dynamic")), nullptr);
		EXPECT_EQ(Map.Creator->FindRegisteredObject(SpawnerId), Spawner);
	}

	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Bytes, Data));
	EXPECT_EQ(Data.Count(SpawnerId + TEXT("_0_SaveCreatorTestActor__Dynamic")), 1);
	EXPECT_EQ(Data.Count(SpawnerId + TEXT("_1_SaveCreatorTestActor__Dynamic")), 1);

	FCreatorWorld Map(FixedMap);
	ASaveCreatorTestSpawner* Spawner = Map.SpawnNamed<ASaveCreatorTestSpawner>(TEXT("Spawner_1"));
	ASSERT_EQ(Spawner->GetPathName(), SpawnerId);
	Map.Creator->RegisterAllSaveableObjects();
	ASSERT_TRUE(Map.Load(Bytes));
	ASSERT_EQ(Spawner->Spawned.Num(), 2);
	EXPECT_EQ(Spawner->Spawned[0]->Value, 11);
	EXPECT_EQ(Spawner->Spawned[1]->Value, 12);
	EXPECT_EQ(Map.Creator->FindRegisteredObject(SpawnerId + TEXT("_0_SaveCreatorTestActor__Dynamic")), nullptr);
}

// A level script actor named with instance number 3 in one run and 7 in the next gets its data.
TEST(SaveCreatorLoad, LevelScriptIdSurvivesANewInstanceNumber)
{
	TArray<uint8> Bytes;
	{
		FCreatorWorld Map(FixedMap);
		ASaveCreatorTestLevelScript* Script = Map.SpawnNamed<ASaveCreatorTestLevelScript>(TEXT("DevMap_C_3"));
		ASSERT_NE(Script, nullptr);
		Script->Value = 33;
		Map.Creator->RegisterAllSaveableObjects();
		Bytes = Map.SaveNow();
	}
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Bytes, Data));
	EXPECT_TRUE(Data.Records.ContainsByPredicate([](const FRecord& Record) { return Record.Id.EndsWith(TEXT(".DevMap_C_"), ESearchCase::CaseSensitive); }));

	FCreatorWorld Map(FixedMap);
	ASaveCreatorTestLevelScript* Script = Map.SpawnNamed<ASaveCreatorTestLevelScript>(TEXT("DevMap_C_7"));
	Map.Creator->RegisterAllSaveableObjects();
	ASSERT_TRUE(Map.Load(Bytes));
	EXPECT_EQ(Script->Value, 33);
}

// Loaded into a new map, whose game state has another instance number, the game state keeps its
// own parts: the saved data fills them rather than making new ones.
TEST(SaveCreatorLoad, GameStateKeepsItsPartsInANewMap)
{
	TArray<uint8> Bytes;
	FString SavedPath;
	{
		FCreatorWorld Map(FixedMap);
		Map.GameState->CheckpointTag = FName(TEXT("Bridge"));
		Map.Creator->RegisterAllSaveableObjects();
		SavedPath = Map.GameState->GetPathName();
		Bytes = Map.SaveNow();
	}
	FCreatorWorld Map(FixedMap);
	ASSERT_NE(Map.GameState->GetPathName(), SavedPath);
	auto PartsOf = [](const AMyGameState* State)
	{
		TArray<const UObject*> Found;
		Found.Add(State->Backpack);
		Found.Add(State->FogOfWar);
		Found.Add(State->GameStatistics);
		Found.Add(State->PlayerProgressionManager);
		Found.Add(State->ObjectivesManager);
		return Found;
	};
	const TArray<const UObject*> Parts = PartsOf(Map.GameState);
	EXPECT_FALSE(Parts.Contains(nullptr));
	Map.Creator->RegisterAllSaveableObjects();
	ASSERT_TRUE(Map.Load(Bytes));
	EXPECT_EQ(Map.GameState->CheckpointTag, FName(TEXT("Bridge")));
	EXPECT_EQ(PartsOf(Map.GameState), Parts);
}

// The game state's saveable parts travel inside its record, so a save made in one map loads their
// data into the parts of the next map's game state, whose path and parts' names are new.
TEST(SaveCreatorLoad, GameStatePartsCarryTheirDataIntoANewMap)
{
	TArray<uint8> Bytes;
	FString SavedBackpack;
	{
		FCreatorWorld Map(FixedMap);
		ASSERT_TRUE(Map.GameState->Backpack && Map.GameState->GameStatistics);
		Map.GameState->Backpack->ExtraSlots = 3;
		Map.GameState->GameStatistics->GlobalStats.GameplayTime = 12.5f;
		Map.GameState->GameStatistics->CurrentLevel = FName(TEXT("Harbour"));
		Map.Creator->RegisterAllSaveableObjects();
		SavedBackpack = Map.GameState->Backpack->GetPathName();
		Bytes = Map.SaveNow();
	}
	FCreatorWorld Map(FixedMap);
	UBackpack* Backpack = Map.GameState->Backpack;
	UGameStatistics* Statistics = Map.GameState->GameStatistics;
	ASSERT_TRUE(Backpack && Statistics);
	// Their own records name the previous map's objects and find nothing here.
	ASSERT_NE(Backpack->GetPathName(), SavedBackpack);
	Map.Creator->RegisterAllSaveableObjects();
	ASSERT_TRUE(Map.Load(Bytes));
	EXPECT_EQ(Map.GameState->Backpack, Backpack);
	EXPECT_EQ(Map.GameState->GameStatistics, Statistics);
	EXPECT_EQ(Backpack->ExtraSlots, 3);
	EXPECT_EQ(Statistics->GlobalStats.GameplayTime, 12.5f);
	EXPECT_EQ(Statistics->CurrentLevel, FName(TEXT("Harbour")));
}

// A save from another project version announces the known patch versions from the saved one up
// to the current one.
TEST(SaveCreatorLoad, PatchVersionsFromTheSavedOne)
{
	FSmallMap Map;
	const FString Current = Map.GameState->GetProjectVersion();
	Map.GameState->PatchVersions = {TEXT("0.8"), TEXT("0.9"), Current, TEXT("1.1")};
	USaveCreatorPatchListener* Listener = NewObject<USaveCreatorPatchListener>();
	Listener->AddToRoot();
	Map.GameState->OnPatchVersionChanged.AddDynamic(Listener, &USaveCreatorPatchListener::OnPatchVersionChanged);
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Map.SaveNow(), Data));

	struct FCase
	{
		FString Saved;
		TArray<FString> Announced;
	};
	const FCase Cases[] = {
		{TEXT("0.8"), {TEXT("0.8"), TEXT("0.9")}},
		{TEXT("0.9"), {TEXT("0.9")}},
		{Current, {}},
		// Not before the current version in the list: nothing.
		{TEXT("1.1"), {}},
		{TEXT("0.1"), {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Saved);
		Listener->Versions.Empty();
		Data.ProjectVersion = Case.Saved;
		ASSERT_TRUE(Map.Load(BuildSaveData(Data)));
		EXPECT_EQ(Listener->Versions, Case.Announced);
	}
	Listener->RemoveFromRoot();
}

// Damaged data is refused as a whole, before any record is applied.
TEST(SaveCreatorLoad, DamagedDataIsRefusedWithNothingApplied)
{
	FSmallMap Map;
	const TArray<uint8> Good = Map.SaveNow();
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(Good, Data));
	ASSERT_GE(Data.Records.Num(), 3);
	const FRecord& Second = Data.Records[1];
	const FRecord& Last = Data.Records.Last();

	auto Cut = [&Good](int64 Size) { return TArray<uint8>(Good.GetData(), static_cast<int32>(Size)); };
	auto Patch = [&Good](int64 Offset, auto Value)
	{
		TArray<uint8> Bytes = Good;
		std::memcpy(Bytes.GetData() + Offset, &Value, sizeof(Value));
		return Bytes;
	};
	const int64 SecondLengthField = Second.DataOffset - 4 - 8;
	FEncodedObject SecondObject;
	ASSERT_TRUE(ParseObject(Second.Data, SecondObject));
	// The backpack inside the game state's record: its length past the property that holds it.
	FEncodedObject GameStateObject;
	ASSERT_TRUE(ParseObject(Data.Records[0].Data, GameStateObject));
	FEncodedObject Backpack;
	int64 BackpackOffset = 0;
	ASSERT_TRUE(FindInlineObject(GameStateObject.ObjectData, TEXT("Backpack"), Backpack, &BackpackOffset));
	const int64 BackpackLengthField =
		Data.Records[0].DataOffset + (Data.Records[0].DataLength - GameStateObject.ObjectLength) + BackpackOffset + Backpack.LengthOffset;

	struct FCase
	{
		const TCHAR* Name;
		TArray<uint8> Bytes;
	};
	const FCase Cases[] = {
		{TEXT("cut inside the header"), Cut(6)},
		{TEXT("cut inside a record's fields"), Cut(Second.Offset + 3)},
		{TEXT("cut inside a record's data"), Cut(Good.Num() - 1)},
		{TEXT("cut inside a record's version"), Cut(Last.DataOffset - 2)},
		{TEXT("data length beyond the end"), Patch(SecondLengthField, int64(Good.Num()))},
		{TEXT("negative data length"), Patch(SecondLengthField, int64(-1))},
		{TEXT("object length beyond its record"), Patch(Second.DataOffset + SecondObject.LengthOffset, int64(Second.DataLength))},
		{TEXT("unknown object kind"), Patch(Second.DataOffset, int32(5))},
		{TEXT("object inside an object longer than its property"), Patch(BackpackLengthField, Backpack.ObjectLength + 1)},
		{TEXT("id longer than the data"), Patch(Second.Offset, int32(1 << 20))},
		{TEXT("unknown version"), Patch(0, int32(77))},
	};
	Map.Scramble();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString Reason;
		EXPECT_FALSE(USaveCreatorComponent::ValidateSaveData(Case.Bytes, Reason));
		EXPECT_FALSE(Reason.IsEmpty());
		EXPECT_FALSE(Map.Load(Case.Bytes));
		Map.ExpectScrambled();
	}

	// Cut exactly between records it is a shorter, valid save.
	FString Reason;
	EXPECT_TRUE(USaveCreatorComponent::ValidateSaveData(Cut(Last.Offset), Reason)) << *Reason;
	EXPECT_TRUE(USaveCreatorComponent::ValidateSaveData(Good, Reason)) << *Reason;
}

// Without its game state when objects are written, the save fails and holds nothing, whether the
// state went before a synchronous save or while an asynchronous merge ran.
TEST(SaveCreatorSave, SaveWithoutItsGameStateFails)
{
	for (const bool bAsync : {false, true})
	{
		SCOPED_TRACE(bAsync ? TEXT("during the merge") : TEXT("before the save"));
		FCreatorWorld Map;
		FSavePool Pool;
		FLogListener Log;
		Map.World.Spawn<ASaveCreatorTestActor>();
		Map.Creator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		if (bAsync)
		{
			Pool.Hold();
			Map.Creator->CreateSave(Bytes, nullptr, Pool.Pool, true, false);
			Map.GameState->Destroy();
			Pool.Release();
			ASSERT_TRUE(Pool.WaitIdle());
			Map.World.Step();
		}
		else
		{
			Map.GameState->Destroy();
			Map.Creator->CreateSave(Bytes, nullptr, nullptr, false, false);
			EXPECT_TRUE(Bytes.IsEmpty());
			EXPECT_TRUE(Log.Contains(TEXT("Corrupted save object!! ")));
		}
		EXPECT_TRUE(USaveCreatorComponent::HasSerialisationFailed());
		EXPECT_EQ(USaveCreatorComponent::IsSerialisationFinished(), bAsync);
	}
}

// A world torn down while the merge runs or between batches leaves nothing behind that writes
// into the freed save buffer; the next save starts clean.
TEST(SaveCreatorSave, WorldTornDownDuringASaveIsSafe)
{
	for (const bool bBetweenBatches : {false, true})
	{
		SCOPED_TRACE(bBetweenBatches ? TEXT("between batches") : TEXT("during the merge"));
		FSavePool Pool;
		{
			auto Bytes = std::make_unique<TArray<uint8>>();
			FCreatorWorld Map;
			for (int32 Index = 0; Index < 120; ++Index)
			{
				Map.World.Spawn<ASaveCreatorTestActor>();
			}
			Map.Creator->RegisterAllSaveableObjects();
			if (!bBetweenBatches)
			{
				Pool.Hold();
			}
			Map.Creator->CreateSave(*Bytes, nullptr, Pool.Pool, true, false);
			if (bBetweenBatches)
			{
				ASSERT_TRUE(Pool.WaitIdle());
				Map.World.Step();
				EXPECT_EQ(NumRecords(*Bytes), 50);
			}
			// The save buffer goes with the map.
			Bytes.reset();
		}
		Pool.Release();
		ASSERT_TRUE(Pool.WaitIdle());
		EXPECT_FALSE(USaveCreatorComponent::IsMergeRunning());

		FCreatorWorld Next;
		Next.World.Step(3);
		ASaveCreatorTestActor* Actor = Next.World.Spawn<ASaveCreatorTestActor>();
		Actor->Value = 5;
		Next.Creator->RegisterAllSaveableObjects();
		FSaveData Data;
		ASSERT_TRUE(ParseSaveData(Next.SaveNow(), Data));
		EXPECT_FALSE(USaveCreatorComponent::HasSerialisationFailed());
		EXPECT_EQ(Data.Records.Num(), Next.NumRecordsOfASave());
	}
}

// While a merge waits or runs on the pool it is visible, and a second save is refused without
// touching the queue the first one fills; the first save then completes.
TEST(SaveCreatorSave, SecondSaveRefusedWhileAMergeRuns)
{
	FSmallMap Map;
	FSavePool Pool;
	Pool.Hold();
	TArray<uint8> First;
	Map.Creator->CreateSave(First, nullptr, Pool.Pool, true, false);
	EXPECT_TRUE(USaveCreatorComponent::IsMergeRunning());

	TArray<uint8> Second = {1, 2, 3};
	Map.Creator->CreateSave(Second, nullptr, Pool.Pool, true, false);
	EXPECT_TRUE(Second.IsEmpty());
	EXPECT_TRUE(USaveCreatorComponent::HasSerialisationFailed());

	USaveCreatorComponent::SetSerialisationFinished(false);
	Pool.Release();
	ASSERT_TRUE(Pool.WaitIdle());
	EXPECT_FALSE(USaveCreatorComponent::IsMergeRunning());
	Map.World.Step();
	EXPECT_TRUE(USaveCreatorComponent::IsSerialisationFinished());
	EXPECT_FALSE(USaveCreatorComponent::HasSerialisationFailed());
	FSaveData Data;
	ASSERT_TRUE(ParseSaveData(First, Data));
	EXPECT_EQ(Data.Records.Num(), Map.NumRecordsOfASave());
}
