/*
 * Runs a test case over one level or a chain of them. PerformTest ends a running test, resets the
 * chosen test case and asks the game mode to travel; OnPostLoadMap then closes the load timing and
 * sets bLevelLoaded, and from there TickRunningTest drives the test case until it reports that it
 * is finished. StopTest has the statistics written and clears the running state. Test cases are
 * reached through IGameTestCase, with the test type as the index into AvailableTests.
 */
#include "Debug/GamePerformanceTest.h"

#include "Core/Framework/MyGameMode.h"
#include "Debug/GameBasicTest.h"
#include "Debug/GameReplayTest.h"
#include "Engine/DataTable.h"
#include "Engine/Engine.h"
#include "Engine/FrameStatistics.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMemory.h"
#include "HAL/PlatformTime.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceNull.h"
#include "Misc/Paths.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/UObjectGlobals.h"

namespace GamePerformanceTestPrivate
{
const TCHAR* const LevelsTablePath = TEXT("/Game/Blueprints/Abstract/Config/DT_LevelsData");
}

void UGamePerformanceTest::PostInitProperties()
{
	Super::PostInitProperties();
	UnfinishedTestsPath = FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("UnfinishedTests")));
	if (FPaths::FileExists(UnfinishedTestsPath))
	{
		// A marker left by an earlier run is dropped when the object is created.
		IFileManager::Get().Delete(*UnfinishedTestsPath, false, false, true);
	}
	bTestRunning = false;
	LevelNames.Reset();
	if (const UDataTable* Levels = LoadObject<UDataTable>(nullptr, GamePerformanceTestPrivate::LevelsTablePath))
	{
		for (const FName& RowName : Levels->GetRowNames())
		{
			const FString Name = RowName.ToString();
			// Only rows whose names begin with L, in either case, become test levels; the index
			// callers pass counts these in table order, not all rows.
			if (Name.StartsWith(TEXT("L"), ESearchCase::IgnoreCase))
			{
				LevelNames.Add(Name);
			}
		}
	}
	// The class default object never runs a test, so it must not react to map loads.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		PostLoadMapHandle = FCoreUObjectDelegates::PostLoadMapWithWorld.AddUObject(this, &UGamePerformanceTest::OnPostLoadMap);
	}
}

void UGamePerformanceTest::BeginDestroy()
{
	FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(PostLoadMapHandle);
	Super::BeginDestroy();
}

void UGamePerformanceTest::CreateTestCases()
{
	if (HasAnyFlags(RF_ClassDefaultObject) || !AvailableTests.IsEmpty())
	{
		return;
	}
	UGameBasicTest* Brief = NewObject<UGameBasicTest>(this, TEXT("BasicTest"));
	UGameReplayTest* Replay = NewObject<UGameReplayTest>(this, TEXT("ReplayTest"));
	Replay->ReplaySystem = ReplayTestReplaySystem;
	Replay->AutoCheatSystem = ReplayTestAutoCheats;
	// Order matters: GetTestCase uses the test type as an index into this array, so the entries
	// must stand in the order of the enum's values.
	AvailableTests.Add(Brief);
	AvailableTests.Add(Replay);
}

IGameTestCase* UGamePerformanceTest::GetTestCase(EPerformanceTestType Type) const
{
	const int32 Index = int32(Type);
	return AvailableTests.IsValidIndex(Index) ? AvailableTests[Index].GetInterface() : nullptr;
}

UObject* UGamePerformanceTest::GetTestCaseObject(EPerformanceTestType Type) const
{
	const int32 Index = int32(Type);
	return AvailableTests.IsValidIndex(Index) ? AvailableTests[Index].GetObject() : nullptr;
}

void UGamePerformanceTest::PerformTest(EPerformanceTestType Type, int32 StartingLevel, bool bInTestAllLevels, bool bResumeTesting)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Stopped before CurrentLevelIndex and CurrentTestType change, so the old test's row goes out
	// under its own level. A request rejected below has therefore already ended the running test.
	StopTest();
	if (StartingLevel < 0 || StartingLevel >= LevelNames.Num() || int32(Type) >= AvailableTests.Num())
	{
		return;
	}
	UGameViewportClient* Viewport = GEngine ? GEngine->GameViewport.Get() : nullptr;
	// "stat unit" is a toggle, so it is sent only while the display is off.
	if (Viewport && !Viewport->IsStatEnabled(TEXT("Unit")))
	{
		FOutputDeviceNull Ignored;
		Viewport->Exec(World, TEXT("stat unit"), Ignored);
	}
	// The saved-data folder may have moved since construction (a test run's own folder).
	UnfinishedTestsPath = FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("UnfinishedTests")));
	CurrentLevelIndex = StartingLevel;
	bTestRunning = true;
	CurrentTestType = uint8(Type);
	bTestAllLevels = bInTestAllLevels;
	// Must follow StopTest: when resuming, the brief test reloads the file that StopTest has just
	// written.
	GetTestCase(Type)->ResetTest(bResumeTesting);
	FFileHelper::SaveStringToFile(FString::FromInt(CurrentLevelIndex), *UnfinishedTestsPath);
	// Holds a start stamp until OnPostLoadMap turns it into a duration: started at 100.0 and
	// loaded at 103.5, it becomes 3.5 seconds.
	LevelTime = FPlatformTime::Seconds();
	TestStartTime = LevelTime;
	// Keeps TickRunningTest idle until the new map is in, so that travelling does not use up the
	// test's time.
	bLevelLoaded = false;
	AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetAuthGameMode());
	if (!GameMode)
	{
		return;
	}
	GameMode->GoToLevel(FName(*LevelNames[CurrentLevelIndex]));
}

void UGamePerformanceTest::PerformOneTest(EPerformanceTestType Type, int32 StartingLevel)
{
	PerformTest(Type, StartingLevel, false, false);
}

void UGamePerformanceTest::OnPostLoadMap(UWorld* World)
{
	if (!bTestRunning || !World)
	{
		return;
	}
	const FString LevelName = World->GetMapName();
	LevelTime = FPlatformTime::Seconds() - LevelTime;
	if (IGameTestCase* Test = GetTestCase(EPerformanceTestType(CurrentTestType)))
	{
		Test->OnLevelLoaded(CurrentLevelIndex, LevelName, float(LevelTime));
	}
	UnbuiltLightingCount = 0;
	bLevelLoaded = true;
}

void UGamePerformanceTest::StopTest()
{
	if (!bTestRunning)
	{
		return;
	}
	const UWorld* World = GetWorld();
	if (IGameTestCase* Test = GetTestCase(EPerformanceTestType(CurrentTestType)))
	{
		Test->WriteStats(CurrentLevelIndex, World ? World->GetMapName() : FString(), float(LevelTime));
		Test->FinishTest();
	}
	bTestRunning = false;
	UnbuiltLightingCount = 0;
	IFileManager::Get().Delete(*UnfinishedTestsPath, false, false, true);
}

void UGamePerformanceTest::TickRunningTest(float DeltaSeconds)
{
	if (!bTestRunning || !bLevelLoaded)
	{
		return;
	}
	IGameTestCase* Test = GetTestCase(EPerformanceTestType(CurrentTestType));
	if (!Test)
	{
		return;
	}
	Test->TickTest(DeltaSeconds);
	if (!Test->IsTestFinished())
	{
		return;
	}
	const int32 NextLevel = CurrentLevelIndex + 1;
	// With three levels, finishing index 1 moves on to index 2; finishing index 2 makes NextLevel
	// 3, which is out of range, and the test stops.
	if (bTestAllLevels && NextLevel < LevelNames.Num())
	{
		// Stops (writing this level's statistics) and goes on, keeping what was written.
		PerformTest(EPerformanceTestType(CurrentTestType), NextLevel, true, true);
	}
	else
	{
		StopTest();
	}
}

FPerformanceSample UGamePerformanceTest::TakeSample() const
{
	const FFrameStatistics& Statistics = FFrameStatistics::Get();
	const FStatUnitData& Unit = Statistics.GetStatUnitData();
	const FPlatformMemoryStats Memory = FPlatformMemory::GetStats();
	FPerformanceSample Sample;
	Sample.FPS = Statistics.GetAverageFPS();
	Sample.FrameMs = Unit.FrameTime;
	Sample.GameMs = Unit.GameThreadTime;
	Sample.DrawMs = Unit.RenderThreadTime;
	Sample.GPUMs = Unit.GPUFrameTime;
	// Shifting by 20 bits turns bytes into whole megabytes, rounding down: 3,221,225,472 becomes
	// 3072.
	Sample.MemoryUsedMB = float(Memory.UsedPhysical >> 20);
	Sample.MemoryAvailableMB = float(Memory.AvailablePhysical >> 20);
	Sample.UnbuiltLightingObjects = UnbuiltLightingCount;
	Sample.TimeSeconds = float(FPlatformTime::Seconds() - TestStartTime);
	return Sample;
}
