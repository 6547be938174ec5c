#pragma once

// UGamePerformanceTest: walks the levels of the levels table for developers. A console command
// opens a level, the time it took to load is measured, a test case runs in it and writes its
// statistics, and with bTestAllLevels the next level follows. "UnfinishedTests" in the saved-data
// folder holds the index of the level under test while a test runs.

#include "CoreMinimal.h"
#include "Debug/PerformanceTestTypes.h"
#include "UObject/Object.h"
#include "UObject/ScriptInterface.h"

#include "GamePerformanceTest.generated.h"

class IGameTestCase;
class UGameAutoCheatSystem;
class UGameReplaySystem;
class UWorld;

UCLASS()
class UGamePerformanceTest : public UObject
{
	GENERATED_BODY()

public:
	void PostInitProperties() override;
	void BeginDestroy() override;

	// Stops a running test, then tests the level StartingLevel with the test case Type.
	UFUNCTION(Exec, Category = "Debug|Performance")
	void PerformTest(EPerformanceTestType Type, int32 StartingLevel, bool bInTestAllLevels, bool bResumeTesting);
	UFUNCTION(Exec, Category = "Debug|Performance")
	void PerformOneTest(EPerformanceTestType Type, int32 StartingLevel);
	// Writes the running test case's statistics and ends the test.
	UFUNCTION(Exec, Category = "Debug|Performance")
	void StopTest();

	// The test cases, brief first; made once the replay test's links are set.
	void CreateTestCases();

	// Once a frame, from the replay system: the running test case ticks in its loaded level, and
	// once it is finished the next level is tested (bTestAllLevels) or the test stops.
	void TickRunningTest(float DeltaSeconds);

	void OnPostLoadMap(UWorld* World);

	// The frame figures now, with the time since the test started.
	FPerformanceSample TakeSample() const;

	bool IsTestRunning() const { return bTestRunning; }
	bool IsLevelLoaded() const { return bLevelLoaded; }
	int32 GetCurrentLevelIndex() const { return CurrentLevelIndex; }
	IGameTestCase* GetTestCase(EPerformanceTestType Type) const;
	UObject* GetTestCaseObject(EPerformanceTestType Type) const;

	FString UnfinishedTestsPath;
	TArray<FString> LevelNames;
	bool bTestAllLevels = false;
	bool bTestRunning = false;
	bool bLevelLoaded = false;
	uint8 CurrentTestType = 0;
	int32 CurrentLevelIndex = 0;
	double LevelTime = 0.0;
	int32 UnbuiltLightingCount = 0;

	UPROPERTY()
	TObjectPtr<UGameReplaySystem> ReplayTestReplaySystem;
	UPROPERTY()
	TObjectPtr<UGameAutoCheatSystem> ReplayTestAutoCheats;

private:
	UPROPERTY()
	TArray<TScriptInterface<IGameTestCase>> AvailableTests;

	// When the test started, for the samples' time axis.
	double TestStartTime = 0.0;
	FDelegateHandle PostLoadMapHandle;
};
