#pragma once

// A reader and writer of save data written straight from its layout (header, records, the
// object encoding), independent of the game's archive, so tests can check the bytes the save
// creator writes and build old or damaged saves. Plus a world for the creator, a one-thread pool
// that a gate can hold, and a log listener.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameState.h"
#include "Core/WorldValidFlag.h"
#include "Engine/World.h"
#include "LevelFlow/ObjectivesManager.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/QueuedThreadPool.h"
#include "Online/GameAchievements.h"
#include "Online/GameStatistics.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveCreatorComponent.h"
#include "SaveTestTypes.h"
#include "ScopedMountPoint.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "TestWorld.h"
#include "Weapons/Inventory/Backpack.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <gtest/gtest.h>
#include <thread>

namespace SaveCreatorTestSupport
{
struct FRecord
{
	FString Id;
	FString ClassName;
	int64 DataLength = 0;
	int32 RecordVersion = 0;
	TArray<uint8> Data;
	// Where the record and its data start in the save data.
	int64 Offset = 0;
	int64 DataOffset = 0;
};

struct FSaveData
{
	int32 Version = 10;
	FString ProjectVersion;
	int32 CarriedValue = 0;
	TArray<FRecord> Records;

	const FRecord* Find(const FString& Id) const
	{
		return Records.FindByPredicate([&Id](const FRecord& Record) { return Record.Id == Id; });
	}
	int32 Count(const FString& Id) const
	{
		int32 Num = 0;
		for (const FRecord& Record : Records)
		{
			Num += Record.Id == Id ? 1 : 0;
		}
		return Num;
	}
};

// Parses the layout strictly: every record's data must lie within the bytes and the records must
// tile the rest of the data exactly.
inline bool ParseSaveData(const TArray<uint8>& Bytes, FSaveData& Out)
{
	Out = FSaveData();
	FMemoryReader Reader(Bytes);
	Reader << Out.Version;
	Reader << Out.ProjectVersion;
	Reader << Out.CarriedValue;
	while (!Reader.IsError() && Reader.Tell() < Reader.TotalSize())
	{
		FRecord Record;
		Record.Offset = Reader.Tell();
		Reader << Record.Id;
		Reader << Record.ClassName;
		Reader << Record.DataLength;
		Record.RecordVersion = Out.Version;
		if (Out.Version > 9)
		{
			Reader << Record.RecordVersion;
		}
		Record.DataOffset = Reader.Tell();
		if (Reader.IsError() || Record.DataLength < 0 || Record.DataLength > Reader.TotalSize() - Reader.Tell())
		{
			return false;
		}
		Record.Data.SetNumUninitialized(static_cast<int32>(Record.DataLength));
		Reader.Serialize(Record.Data.GetData(), Record.DataLength);
		Out.Records.Add(MoveTemp(Record));
	}
	return !Reader.IsError();
}

inline TArray<uint8> BuildSaveData(const FSaveData& Data)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	int32 Version = Data.Version;
	FString ProjectVersion = Data.ProjectVersion;
	int32 CarriedValue = Data.CarriedValue;
	Writer << Version;
	Writer << ProjectVersion;
	Writer << CarriedValue;
	for (const FRecord& Source : Data.Records)
	{
		FRecord Record = Source;
		int64 DataLength = Record.Data.Num();
		Writer << Record.Id;
		Writer << Record.ClassName;
		Writer << DataLength;
		if (Version > 9)
		{
			Writer << Record.RecordVersion;
		}
		Writer.Serialize(Record.Data.GetData(), Record.Data.Num());
	}
	return Bytes;
}

// One object in the object encoding, as stored in a record's data.
struct FEncodedObject
{
	int32 Kind = -1;
	FString Path;
	FString ClassName;
	FString ClassPackage;
	int64 ObjectLength = 0;
	TArray<uint8> ObjectData;
	// Offset of the ObjectLength field within the encoded bytes.
	int64 LengthOffset = 0;
};

// The object must fill Bytes exactly.
inline bool ParseObject(const TArray<uint8>& Bytes, FEncodedObject& Out)
{
	Out = FEncodedObject();
	FMemoryReader Reader(Bytes);
	Reader << Out.Kind;
	if (Out.Kind == 1)
	{
		Reader << Out.Path;
		return !Reader.IsError() && Reader.Tell() == Bytes.Num();
	}
	Reader << Out.ClassName;
	Reader << Out.ClassPackage;
	Out.LengthOffset = Reader.Tell();
	Reader << Out.ObjectLength;
	if (Reader.IsError() || Out.ObjectLength != Bytes.Num() - Reader.Tell())
	{
		return false;
	}
	Out.ObjectData.SetNumUninitialized(static_cast<int32>(Out.ObjectLength));
	Reader.Serialize(Out.ObjectData.GetData(), Out.ObjectLength);
	return !Reader.IsError();
}

// An inline object of the given class whose data is Data.
inline TArray<uint8> InlineObject(const FString& ClassName, const FString& ClassPackage, TArray<uint8> Data)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	int32 Kind = 0;
	FString Name = ClassName;
	FString Package = ClassPackage;
	int64 Length = Data.Num();
	Writer << Kind;
	Writer << Name;
	Writer << Package;
	Writer << Length;
	Writer.Serialize(Data.GetData(), Data.Num());
	return Bytes;
}

// The first object of the given class (empty: a null reference) encoded inline somewhere inside
// Data, as a reference inside another object's data is; OutOffset is where its kind starts (the
// object's LengthOffset counts from there).
inline bool FindInlineObject(const TArray<uint8>& Data, const FString& ClassName, FEncodedObject& Out, int64* OutOffset = nullptr)
{
	TArray<uint8> Pattern;
	{
		FMemoryWriter Writer(Pattern);
		int32 Kind = 0;
		FString Name = ClassName;
		Writer << Kind;
		Writer << Name;
	}
	for (int32 Start = 0; Start + Pattern.Num() <= Data.Num(); ++Start)
	{
		if (std::memcmp(Data.GetData() + Start, Pattern.GetData(), static_cast<size_t>(Pattern.Num())) != 0)
		{
			continue;
		}
		TArray<uint8> Copy = Data;
		FMemoryReader Reader(Copy);
		Reader.Seek(Start);
		FEncodedObject Found;
		Reader << Found.Kind;
		Reader << Found.ClassName;
		Reader << Found.ClassPackage;
		Found.LengthOffset = Reader.Tell() - Start;
		Reader << Found.ObjectLength;
		if (Reader.IsError() || (ClassName.IsEmpty() && !Found.ClassPackage.IsEmpty()) || Found.ObjectLength < 0 ||
			Found.ObjectLength > Data.Num() - Reader.Tell())
		{
			continue;
		}
		Found.ObjectData.SetNumUninitialized(static_cast<int32>(Found.ObjectLength));
		Reader.Serialize(Found.ObjectData.GetData(), Found.ObjectLength);
		Out = MoveTemp(Found);
		if (OutOffset)
		{
			*OutOffset = Start;
		}
		return true;
	}
	return false;
}

// ObjectData of a non-saveable object (or null): just its path name.
inline FString ReadPathData(const TArray<uint8>& ObjectData)
{
	TArray<uint8> Copy = ObjectData;
	FMemoryReader Reader(Copy);
	FString Path;
	Reader << Path;
	return Reader.IsError() ? FString(TEXT("<unreadable>")) : Path;
}

// Whether the bytes hold the (7-bit) text as it is stored in tagged data.
inline bool ContainsBytes(const TArray<uint8>& Haystack, const FString& Text)
{
	std::string Needle;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		Needle.push_back(static_cast<char>(Text[Index]));
	}
	const std::string Bytes(reinterpret_cast<const char*>(Haystack.GetData()), static_cast<size_t>(Haystack.Num()));
	return !Needle.empty() && Bytes.find(Needle) != std::string::npos;
}

// A map with the game's game state; the world counts as valid while it lives, as after the game
// mode's start of play.
struct FCreatorWorld
{
	// MapPath: a fixture map, for tests that need the same object paths in two runs.
	explicit FCreatorWorld(const TCHAR* MapPath = nullptr)
		: World(MakeOptions(MapPath))
		, bWasWorldValid(GameModule::IsWorldValid())
	{
		GameModule::SetWorldValid(true);
		GameState = World.GetWorld()->GetGameState<AMyGameState>();
		Creator = GameState ? GameState->SaveCreator.Get() : nullptr;
		USaveCreatorComponent::SetSerialisationFinished(false);
	}

	~FCreatorWorld()
	{
		GameModule::SetWorldValid(bWasWorldValid);
	}

	static FTestWorldOptions MakeOptions(const TCHAR* MapPath)
	{
		if (MapPath)
		{
			MountTestFixtureContent();
		}
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer(MapPath ? FString(MapPath) : FString());
		Options.GameModeClass = ASaveTestGameStateMode::StaticClass();
		return Options;
	}

	template<class T>
	T* SpawnNamed(const TCHAR* Name)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Name);
		return World.Spawn<T>(T::StaticClass(), FTransform::Identity, Params);
	}

	// The records a save of this map holds: the game state's and one for every registered object
	// but the game state's parts, which travel inside the game state's record.
	int32 NumRecordsOfASave() const
	{
		int32 Parts = 0;
		for (const UObject* Part : {static_cast<const UObject*>(GameState->GameStatistics.Get()), static_cast<const UObject*>(GameState->GameAchievements.Get()),
				 static_cast<const UObject*>(GameState->Backpack.Get()), static_cast<const UObject*>(GameState->FogOfWar.Get()),
				 static_cast<const UObject*>(GameState->ObjectivesManager.Get()), static_cast<const UObject*>(GameState->PlayerProgressionManager.Get())})
		{
			Parts += Part ? 1 : 0;
		}
		return Creator->GetNumRegisteredObjects() + 1 - Parts;
	}

	// Saves synchronously, as a chapter save does.
	TArray<uint8> SaveNow(const TSharedPtr<TArray<uint8>>& Previous = nullptr)
	{
		TArray<uint8> Bytes;
		Creator->CreateSave(Bytes, Previous, nullptr, false, false);
		return Bytes;
	}

	bool Load(const TArray<uint8>& Bytes)
	{
		GameState->bLoadSavedGame = true;
		return Creator->LoadSaveData(Bytes);
	}

	FTestWorld World;
	bool bWasWorldValid = false;
	AMyGameState* GameState = nullptr;
	USaveCreatorComponent* Creator = nullptr;
};

// Holds a pool thread until opened, so work queued behind it waits.
class FGateWork : public IQueuedWork
{
public:
	void DoThreadedWork() override
	{
		while (!bOpen.load())
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
	}
	void Abandon() override {}
	void Open() { bOpen.store(true); }

private:
	std::atomic<bool> bOpen{false};
};

// The save pool's shape: one thread.
struct FSavePool
{
	FSavePool()
		: Pool(FQueuedThreadPool::Allocate())
	{
		Pool->Create(1, 131072, TPri_Normal, TEXT("SaveCreatorTestPool"));
	}
	~FSavePool()
	{
		Gate.Open();
		Pool->Destroy();
		delete Pool;
	}
	void Hold() { Pool->AddQueuedWork(&Gate); }
	void Release() { Gate.Open(); }
	bool WaitIdle() { return Pool->WaitForIdle(30.0); }

	FQueuedThreadPool* Pool = nullptr;
	FGateWork Gate;
};

class FLogListener : public FOutputDevice
{
public:
	FLogListener() { GLog->AddOutputDevice(this); }
	~FLogListener() override { GLog->RemoveOutputDevice(this); }
	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override { Lines.Add(V); }
	bool Contains(const FString& Text) const
	{
		return Lines.ContainsByPredicate([&Text](const FString& Line) { return Line.Contains(Text, ESearchCase::CaseSensitive); });
	}

	TArray<FString> Lines;
};
}
