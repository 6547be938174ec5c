#pragma once

// A world with the game's game state (so a save creator serialises it), a save manager with the
// game's save names, its events in a listener, and a saved-data folder of its own; plus a reader
// that checks slot bytes against the slot layout and a builder of save data.

#include "CoreMinimal.h"
#include "Core/WorldValidFlag.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "Misc/Compression.h"
#include "SaveFolderTestSupport.h"
#include "SaveTestTypes.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveFileAccess.h"
#include "Save/SaveManagerComponent.h"
#include "Save/SaveManagerState.h"
#include "TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace SaveSlotTestSupport
{
inline FSaveTestEvent SlotEvent(ESavingStatus Status, ESaveType Type)
{
	return FSaveTestEvent{Status, Type};
}

// The game mode's start of play marks the world as one that may be saved; the plain test game
// mode does not, so the test does.
struct FScopedWorldValid
{
	FScopedWorldValid()
		: bWasValid(GameModule::IsWorldValid())
	{
		GameModule::SetWorldValid(true);
	}
	~FScopedWorldValid() { GameModule::SetWorldValid(bWasValid); }

	bool bWasValid;
};

struct FSaveWorld
{
	explicit FSaveWorld(const char* Tag)
		: Folder(Tag)
		, World(MakeOptions())
	{
		Actor = World.Spawn<ASaveTestManagerActor>();
		Manager = Actor ? Actor->SaveManager.Get() : nullptr;
		Listener = NewObject<USaveTestListener>();
		Listener->AddToRoot();
		if (Manager)
		{
			Manager->OnSaving.AddDynamic(Listener, &USaveTestListener::OnSaving);
			Manager->AutosaveName = FText::FromString(TEXT("Autosave"));
			Manager->QuicksaveName = FText::FromString(TEXT("Quicksave"));
			Manager->NewGamePlusInitialSaveName = FText::FromString(TEXT("NewGamePlusStart"));
		}
		USaveManagerComponent::SetLoadedSaveName(FString());
		if (Manager)
		{
			Manager->SetFileToLoad(FString());
		}
	}

	~FSaveWorld()
	{
		Listener->RemoveFromRoot();
	}

	static FTestWorldOptions MakeOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ASaveTestGameStateMode::StaticClass();
		return Options;
	}

	// Ticks until the running save and every worker task are done; false after 10 s of real time.
	bool WaitUntilIdle()
	{
		const double Deadline = FPlatformTime::Seconds() + 10.0;
		while (Manager->IsSaveInProgress() || FSaveManagerState::Get().IsWorkerBusy())
		{
			if (FPlatformTime::Seconds() > Deadline)
			{
				ADD_FAILURE() << "still saving: in progress " << Manager->IsSaveInProgress() << ", pending tasks " << FSaveManagerState::Get().GetNumPendingTasks()
					<< ", write finished " << FSaveManagerState::Get().bSaveWriteFinished.load() << ", clean-up finished " << FSaveManagerState::Get().bCleanupFinished.load()
					<< ", merge running " << USaveCreatorComponent::IsMergeRunning() << ", serialised " << USaveCreatorComponent::IsSerialisationFinished();
				return false;
			}
			World.Step();
			FPlatformProcess::Sleep(0.001f);
		}
		return true;
	}

	// Starts a save and waits for its end.
	bool Save(ESaveType Type)
	{
		return Manager->SaveGameOfType(Type) && WaitUntilIdle();
	}

	FTempSaveFolder Folder;
	FScopedWorldValid WorldValid;
	FTestWorld World;
	ASaveTestManagerActor* Actor = nullptr;
	USaveManagerComponent* Manager = nullptr;
	USaveTestListener* Listener = nullptr;
};

inline bool SlotExists(const FString& Slot)
{
	return std::filesystem::exists(TCHAR_TO_UTF8(*FTempSaveFolder::SlotFile(Slot)));
}

// Every file under the saved-data folder, as relative paths.
inline TArray<FString> FilesIn(const FTempSaveFolder& Folder)
{
	TArray<FString> Files;
	std::error_code Error;
	for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder.GetPath(), Error))
	{
		if (Entry.is_regular_file())
		{
			Files.Add(UTF8_TO_TCHAR(std::filesystem::relative(Entry.path(), Folder.GetPath()).string().c_str()));
		}
	}
	Files.Sort();
	return Files;
}

// The slot layout read independently of the game's reader: a zlib stream with the default
// level's header, whose inflated size equals the uint32 little-endian trailer. The save data.
inline std::optional<TArray<uint8>> ReadSlotLayout(const TArray<uint8>& Image)
{
	if (Image.Num() < 6)
	{
		return std::nullopt;
	}
	const int32 StreamSize = Image.Num() - 4;
	const uint32 Length = uint32(Image[StreamSize]) | uint32(Image[StreamSize + 1]) << 8 | uint32(Image[StreamSize + 2]) << 16 | uint32(Image[StreamSize + 3]) << 24;
	// CMF 0x78: deflate with the 32 KiB window; FLG 0x9C: default level, no dictionary.
	if (Image[0] != 0x78 || Image[1] != 0x9C)
	{
		return std::nullopt;
	}
	TArray<uint8> Data;
	bool bComplete = false;
	if (!FCompression::UncompressMemory(Data, int64(Length) + 1, Image.GetData(), StreamSize, &bComplete) || !bComplete || uint32(Data.Num()) != Length)
	{
		return std::nullopt;
	}
	return Data;
}

// Save data in the archive encoding: Version, ProjectVersion, CarriedValue, then records.
class FSaveDataBuilder
{
public:
	FSaveDataBuilder(int32 Version = 10, const FString& ProjectVersion = TEXT("1.0"), int32 CarriedValue = 0)
		: Version(Version)
	{
		Int32(Version);
		String(ProjectVersion);
		Int32(CarriedValue);
	}

	// One record whose data is Payload; returns the offset where the record starts.
	int32 Record(const FString& Id, const FString& ClassName, const TArray<uint8>& Payload, int32 RecordVersion = 10)
	{
		const int32 Start = Bytes.Num();
		String(Id);
		String(ClassName);
		Int64(Payload.Num());
		if (Version > 9)
		{
			Int32(RecordVersion);
		}
		Bytes.Append(Payload);
		return Start;
	}

	void Int32(int32 Value)
	{
		for (int32 Shift = 0; Shift < 32; Shift += 8)
		{
			Bytes.Add(uint8((uint32(Value) >> Shift) & 0xFF));
		}
	}

	void Int64(int64 Value)
	{
		for (int32 Shift = 0; Shift < 64; Shift += 8)
		{
			Bytes.Add(uint8((uint64(Value) >> Shift) & 0xFF));
		}
	}

	// 8-bit characters and the terminating zero, counted.
	void String(const FString& Value)
	{
		if (Value.IsEmpty())
		{
			Int32(0);
			return;
		}
		Int32(Value.Len() + 1);
		for (int32 Index = 0; Index < Value.Len(); ++Index)
		{
			Bytes.Add(uint8(Value[Index]));
		}
		Bytes.Add(0);
	}

	TArray<uint8> Bytes;

private:
	int32 Version = 10;
};

// Save data as a slot image: zlib stream, then the uint32 little-endian length.
inline TArray<uint8> MakeSlotImage(const TArray<uint8>& Data)
{
	TArray<uint8> Image;
	FCompression::CompressMemory(Image, Data.GetData(), Data.Num());
	const uint32 Length = uint32(Data.Num());
	for (int32 Shift = 0; Shift < 32; Shift += 8)
	{
		Image.Add(uint8((Length >> Shift) & 0xFF));
	}
	return Image;
}
}
