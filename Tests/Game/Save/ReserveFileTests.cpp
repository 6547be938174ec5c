// The disk-space reserve: the file in the saved-data folder, its replacement when it has the
// wrong size, giving it up when the disk runs short (and telling the HUD), and the shortfall the
// menus show.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyPlayerController.h"
#include "HAL/FileManager.h"
#include "HUD/HUDWidget.h"
#include "Save/SaveManagerComponent.h"
#include "SaveFolderTestSupport.h"
#include "TestWorld.h"
#include "UObject/UnrealType.h"

namespace ReserveFileTestsPrivate
{
constexpr int64 ReserveSize = 3000000;

struct FNotices
{
	int32 Count = 0;
	bool bLastInGame = false;
	bool bLastDelegateBound = true;
};

FNotices& Notices()
{
	static FNotices Value;
	return Value;
}

// The HUD as its blueprint would be: it notes every no-disk-space notice.
UClass* NoticeHudClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("ReserveTestHUD_C"));
		Made->SetFunctionHandler(TEXT("ShowNoDiskFreeSpace"), [](UObject*, void* Parms)
		{
			const UFunction* Function = UHUDWidget::StaticClass()->FindFunctionByName(TEXT("ShowNoDiskFreeSpace"));
			++Notices().Count;
			Notices().bLastInGame = *Function->FindPropertyByName(TEXT("bInGame"))->ContainerPtrToValuePtr<bool>(Parms);
			Notices().bLastDelegateBound = Function->FindPropertyByName(TEXT("InDelegate"))->ContainerPtrToValuePtr<FScriptDelegate>(Parms)->IsBound();
		});
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

// The game's game mode brings the game's player controller, which holds the HUD.
struct FReserveWorld
{
	FReserveWorld()
		: World(MakeOptions())
	{
		Actor = World.Spawn<ASaveTestManagerActor>();
		Manager = Actor->SaveManager;
		Notices() = FNotices();
		if (AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController()))
		{
			Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, NoticeHudClass());
		}
	}

	static FTestWorldOptions MakeOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ASaveTestGameMode::StaticClass();
		return Options;
	}

	FString ReservePath() const { return Manager->GetReserveFilePath(); }
	int64 ReserveFileSize() const { return IFileManager::Get().FileSize(*ReservePath()); }

	FTestWorld World;
	ASaveTestManagerActor* Actor = nullptr;
	USaveManagerComponent* Manager = nullptr;
};

TArray<uint8> ReadFile(const FString& Path)
{
	TArray<uint8> Bytes;
	FFileHelper::LoadFileToArray(Bytes, *Path, FILEREAD_Silent);
	return Bytes;
}

bool AllZero(const TArray<uint8>& Bytes)
{
	return !Bytes.ContainsByPredicate([](uint8 Byte) { return Byte != 0; });
}
}

using namespace ReserveFileTestsPrivate;

TEST(SaveReserve, AllocateMakesKeepsOrReplacesTheFile)
{
	FTempSaveFolder Folder("ReserveAllocate");
	FReserveWorld W;
	ASSERT_NE(Cast<AMyPlayerController>(W.World.GetPlayerController()), nullptr);
	EXPECT_EQ(W.ReservePath(), FPaths::ProjectSavedDir() + TEXT("Earth.flat"));

	// Made when missing: zeros of the reserve's size.
	EXPECT_TRUE(W.Manager->AllocateDiskSpace(true));
	const TArray<uint8> Made = ReadFile(W.ReservePath());
	EXPECT_EQ(Made.Num(), ReserveSize);
	EXPECT_TRUE(AllZero(Made));

	// One of the right size is left alone, whatever it holds.
	TArray<uint8> Marked;
	Marked.Init(0xAB, ReserveSize);
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Marked, *W.ReservePath()));
	EXPECT_TRUE(W.Manager->AllocateDiskSpace(true));
	EXPECT_EQ(ReadFile(W.ReservePath()), Marked);

	// One of another size is made again, and the answer says it was not in place.
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(TArray<uint8>{1, 2, 3}, *W.ReservePath()));
	EXPECT_FALSE(W.Manager->AllocateDiskSpace(true));
	const TArray<uint8> Remade = ReadFile(W.ReservePath());
	EXPECT_EQ(Remade.Num(), ReserveSize);
	EXPECT_TRUE(AllZero(Remade));
	EXPECT_EQ(Notices().Count, 0) << "the disk had room throughout";

	W.Manager->ReleaseReservedDiskSpace();
	EXPECT_FALSE(IFileManager::Get().FileExists(*W.ReservePath()));
	W.Manager->ReleaseReservedDiskSpace();
}

TEST(SaveReserve, NoSavedFolderNoReserve)
{
	FTempSaveFolder Folder("ReserveNoFolder");
	FReserveWorld W;
	const FString Missing = FString(Folder.GetPath().string().c_str()) + TEXT("/NotThere/");
	FScopedSavedDirOverride Override(Missing);
	EXPECT_FALSE(W.Manager->AllocateDiskSpace(true));
	EXPECT_FALSE(IFileManager::Get().DirectoryExists(*Missing));
}

TEST(SaveReserve, ShortfallInMegabytesRoundedUpToTens)
{
	FTempSaveFolder Folder("ReserveShortfall");
	FReserveWorld W;
	const struct
	{
		uint64 FreeBytes;
		float Required;
	} Cases[] = {{2000000, 10.0f}, {1, 10.0f}, {0, 10.0f}, {ReserveSize - 1, 10.0f}, {ReserveSize, 0.0f}, {uint64(1) << 40, 0.0f}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.FreeBytes);
		FPlatformMisc::SetDiskFreeSpaceOverride(Case.FreeBytes);
		EXPECT_EQ(W.Manager->GetFreeDiskSpace(), Case.FreeBytes);
		EXPECT_EQ(W.Manager->GetFreeSpaceRequired(), Case.Required);
	}
}

TEST(SaveReserve, ShortDiskGivesTheReserveUpOnlyWhenAskedTo)
{
	FTempSaveFolder Folder("ReserveShortDisk");
	FReserveWorld W;
	ASSERT_TRUE(W.Manager->AllocateDiskSpace(true));
	FPlatformMisc::SetDiskFreeSpaceOverride(1000);

	EXPECT_TRUE(W.Manager->CheckFreeDiskSpace(1000, false)) << "fits exactly";
	EXPECT_FALSE(W.Manager->CheckFreeDiskSpace(5000, false));
	EXPECT_EQ(W.ReserveFileSize(), ReserveSize) << "a plain check keeps the reserve";
	EXPECT_EQ(Notices().Count, 0);

	EXPECT_TRUE(W.Manager->CheckFreeDiskSpace(5000, true)) << "handled: the reserve makes the room";
	EXPECT_FALSE(IFileManager::Get().FileExists(*W.ReservePath()));
	EXPECT_EQ(Notices().Count, 1);
	EXPECT_TRUE(Notices().bLastInGame);
	EXPECT_FALSE(Notices().bLastDelegateBound);

	// Without room no reserve is made, unless the shortage is handled.
	EXPECT_FALSE(W.Manager->AllocateDiskSpace(false));
	EXPECT_FALSE(IFileManager::Get().FileExists(*W.ReservePath()));
	EXPECT_EQ(Notices().Count, 1);
	EXPECT_TRUE(W.Manager->AllocateDiskSpace(true));
	EXPECT_EQ(Notices().Count, 2);
}

// Low space never stops a save; the reserve goes and the player is told.
TEST(SaveReserve, SaveShortOfSpaceStillRuns)
{
	FTempSaveFolder Folder("ReserveSave");
	FReserveWorld W;
	USaveTestListener* Listener = NewObject<USaveTestListener>();
	Listener->AddToRoot();
	W.Manager->OnSaving.AddDynamic(Listener, &USaveTestListener::OnSaving);
	ASSERT_TRUE(W.Manager->AllocateDiskSpace(true));

	FPlatformMisc::SetDiskFreeSpaceOverride(0);
	W.Manager->ThumbnailBitmap = {FColor::Red};
	ASSERT_TRUE(W.Manager->SaveGameOfType(ESaveType::BETWEEN_LEVELS));
	EXPECT_FALSE(IFileManager::Get().FileExists(*W.ReservePath()));
	EXPECT_EQ(Notices().Count, 1);
	ASSERT_EQ(Listener->Events.Num(), 2) << "started and ended";
	EXPECT_FALSE(W.Manager->IsSaveInProgress());
	Listener->RemoveFromRoot();
}

TEST(SaveReserve, QuittingReleasesTheReserveOtherEndsKeepIt)
{
	FTempSaveFolder Folder("ReserveQuit");
	{
		FReserveWorld W;
		ASSERT_TRUE(W.Manager->AllocateDiskSpace(true));
		W.Actor->RouteEndPlay(EEndPlayReason::Destroyed);
		EXPECT_EQ(W.ReserveFileSize(), ReserveSize);
	}
	{
		FReserveWorld W;
		ASSERT_TRUE(W.Manager->AllocateDiskSpace(true));
		W.Actor->RouteEndPlay(EEndPlayReason::Quit);
		EXPECT_FALSE(IFileManager::Get().FileExists(*W.ReservePath()));
	}
}
