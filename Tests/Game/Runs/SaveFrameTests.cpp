// An autosave of a map with 5,000 saveable objects: the objects are written over many frames, and
// no game-thread frame compresses or writes a file; zlib and the slot writes happen on the save
// pool. The platform save system is swapped for one that records the thread of every call before
// handing it to the desktop one, and zlib's deflate is watched where the program calls it.

#include "SaveRunSupport.h"
#include "SaveRunTestTypes.h"

#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Dev/DevSaveableActor.h"
#include "HAL/ThreadManager.h"
#include "PlatformFeatures.h"
#include "SaveGameSystem.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveFileAccess.h"
#include "Save/SaveIndex.h"
#include "Save/SaveManagerComponent.h"
#include "ScopedSavedDirOverride.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <mutex>
#include <zlib.h>

namespace SaveFrameTestsPrivate
{
std::atomic<int> GameThreadDeflates{0};
std::atomic<int> WorkerDeflates{0};

// The desktop save system, with the thread of each call written down.
class FRecordingSaveGameSystem : public ISaveGameSystem
{
public:
	struct FCall
	{
		FString Slot;
		bool bGameThread = false;
	};

	bool PlatformHasNativeUI() override { return false; }
	bool DoesSaveGameExist(const TCHAR* Name, const int32 UserIndex) override
	{
		return FGenericSaveGameSystem::Get().DoesSaveGameExist(Name, UserIndex);
	}
	bool SaveGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, const TArray<uint8>& Data) override
	{
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Writes.Add(FCall{Name, IsInGameThread()});
		}
		return FGenericSaveGameSystem::Get().SaveGame(bAttemptToUseUI, Name, UserIndex, Data);
	}
	bool LoadGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, TArray<uint8>& Data) override
	{
		return FGenericSaveGameSystem::Get().LoadGame(bAttemptToUseUI, Name, UserIndex, Data);
	}
	bool GetSaveGameNames(TArray<FString>& OutNames, const int32 UserIndex) override
	{
		return FGenericSaveGameSystem::Get().GetSaveGameNames(OutNames, UserIndex);
	}
	bool DeleteGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex) override
	{
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Deletes.Add(FCall{Name, IsInGameThread()});
		}
		return FGenericSaveGameSystem::Get().DeleteGame(bAttemptToUseUI, Name, UserIndex);
	}

	TArray<FCall> GetWrites()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Writes;
	}
	TArray<FCall> GetDeletes()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Deletes;
	}

private:
	std::mutex Mutex;
	TArray<FCall> Writes;
	TArray<FCall> Deletes;
};

// Installed for the length of a scope.
struct FScopedSaveGameSystem
{
	explicit FScopedSaveGameSystem(ISaveGameSystem* System) { IPlatformFeaturesModule::SetSaveGameSystemOverride(System); }
	~FScopedSaveGameSystem() { IPlatformFeaturesModule::SetSaveGameSystemOverride(nullptr); }
};
}

// The program's own zlib calls land here first (this definition takes the place of the shared
// library's for the whole test program), are counted by thread, and go on to zlib.
extern "C" int deflate(z_streamp Stream, int Flush)
{
	using FDeflate = int (*)(z_streamp, int);
	static const FDeflate ZlibDeflate = reinterpret_cast<FDeflate>(dlsym(RTLD_NEXT, "deflate"));
	(IsInGameThread() ? SaveFrameTestsPrivate::GameThreadDeflates : SaveFrameTestsPrivate::WorkerDeflates)++;
	return ZlibDeflate(Stream, Flush);
}

using namespace SaveFrameTestsPrivate;

TEST(SaveFrames, AutosaveOfFiveThousandObjectsLeavesZlibAndDiskToThePool)
{
	constexpr int32 NumObjects = 5000;
	SaveRun::FTempFolder Folder("Frames");
	FScopedSavedDirOverride Override(FString(Folder.GetPath().string().c_str()) + TEXT("/"));
	GetSaveIndex()->Load();
	FRecordingSaveGameSystem Recorder;
	FScopedSaveGameSystem Installed(&Recorder);

	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevSave");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameMode* GameMode = Cast<AMyGameMode>(World.GetWorld()->GetAuthGameMode());
	AMyGameState* GameState = Cast<AMyGameState>(World.GetWorld()->GetGameState());
	ASSERT_TRUE(GameMode && GameMode->SaveManager && GameState && GameState->SaveCreator);
	USaveManagerComponent* Manager = GameMode->SaveManager;
	USaveRunListener* Listener = NewObject<USaveRunListener>();
	Listener->AddToRoot();
	Manager->OnSaving.AddDynamic(Listener, &USaveRunListener::OnSaving);

	for (int32 Index = 0; Index < NumObjects; ++Index)
	{
		World.Spawn<ADevSaveableActor>(ADevSaveableActor::StaticClass(), FTransform(FVector(double(Index % 100) * 50.0, double(Index / 100) * 50.0, 200.0)));
	}
	GameState->SaveCreator->RegisterAllSaveableObjects();
	ASSERT_GE(GameState->SaveCreator->GetNumRegisteredObjects(), NumObjects);
	GameThreadDeflates = 0;
	WorkerDeflates = 0;

	// The map's own timer asks for the autosave; frames (kept to real time by the map's pacer, so
	// the pool gets its time) go on until it has ended.
	int32 FramesSaving = 0;
	for (int32 Frame = 0; Frame < 20000 && !Listener->Statuses.Contains(ESavingStatus::COMPLETE) && !Listener->Statuses.Contains(ESavingStatus::FAILED); ++Frame)
	{
		World.Step();
		FramesSaving += Manager->IsSaveInProgress() ? 1 : 0;
	}
	Manager->OnSaving.RemoveAll(Listener);
	const TArray<ESavingStatus> Statuses = Listener->Statuses;
	Listener->RemoveFromRoot();
	ASSERT_EQ(Statuses, (TArray<ESavingStatus>{ESavingStatus::STARTED, ESavingStatus::COMPLETE}));

	// At most 50 objects a frame are written, so the save spans a hundred frames or more.
	EXPECT_GE(FramesSaving, NumObjects / 50);
	EXPECT_EQ(GameThreadDeflates.load(), 0);
	EXPECT_GE(WorkerDeflates.load(), 1);
	const TArray<FRecordingSaveGameSystem::FCall> Writes = Recorder.GetWrites();
	TArray<FString> Slots;
	for (const FRecordingSaveGameSystem::FCall& Write : Writes)
	{
		EXPECT_FALSE(Write.bGameThread) << *Write.Slot;
		Slots.Add(Write.Slot);
	}
	// The slot, its copy and the index; the clean-up after it writes the index again.
	const FString Written = FString::Join(Slots, TEXT(", "));
	ASSERT_GE(Slots.Num(), 4) << *Written;
	EXPECT_EQ(TArray<FString>(Slots.GetData(), 4), (TArray<FString>{TEXT("Autosave1"), TEXT("Backup/Autosave1"), TEXT("SaveIndex"), TEXT("Backup/SaveIndex")})) << *Written;
	for (int32 Index = 4; Index < Slots.Num(); ++Index)
	{
		EXPECT_TRUE(Slots[Index].EndsWith(TEXT("SaveIndex"))) << *Written;
	}
	for (const FRecordingSaveGameSystem::FCall& Delete : Recorder.GetDeletes())
	{
		EXPECT_FALSE(Delete.bGameThread) << *Delete.Slot;
	}

	// The slot holds every object: far more data than the map's own few actors give.
	TArray<uint8> Bytes;
	FString Reason;
	ASSERT_TRUE(FSaveFileAccess::ReadSlot(TEXT("Autosave1"), Bytes, Reason)) << *Reason;
	EXPECT_GT(Bytes.Num(), NumObjects * 50);
	GetSaveIndex()->GetEntries().Empty();
}
