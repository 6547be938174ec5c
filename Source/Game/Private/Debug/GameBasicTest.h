#pragma once

// UGameBasicTest: the brief test. Eight seconds in each level, then one row of frame statistics
// appended to "stats.csv" in the saved-data folder.

#include "CoreMinimal.h"
#include "Debug/GameTestCase.h"
#include "UObject/Object.h"

#include "GameBasicTest.generated.h"

struct FPerformanceSample;

UCLASS()
class UGameBasicTest : public UObject, public IGameTestCase
{
	GENERATED_BODY()

public:
	UGameBasicTest(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void ResetTest(bool bResume) override;
	void FinishTest() override {}
	void OnLevelLoaded(int32 LevelIndex, const FString& LevelName, float LoadingTime) override;
	void WriteStats(int32 LevelIndex, const FString& LevelName, float LoadingTime) override;
	bool IsTestFinished() const override { return TimeLeft <= 0.f; }
	void TickTest(float DeltaTime) override { TimeLeft -= DeltaTime; }

	// The header and the row for one level, as the file holds them.
	static FString MakeHeader();
	static FString MakeRow(int32 LevelIndex, const FString& LevelName, float LoadingTime, const FPerformanceSample& Sample);

	const FString& GetStatsText() const { return StatsText; }
	const FString& GetStatsFilePath() const { return StatsFilePath; }
	float GetTimeLeft() const { return TimeLeft; }

private:
	FString StatsText;
	FString StatsFilePath;
	float TimeLeft = 0.f;
};
