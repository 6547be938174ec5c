/*
 * Collects the statistics as comma-separated text in memory and saves that whole text to disk
 * after each added row. The performance test calls ResetTest first, then OnLevelLoaded once the
 * map is in, which starts the countdown that TickTest runs down, and WriteStats when the level's
 * test ends.
 */
#include "Debug/GameBasicTest.h"

#include "Debug/GamePerformanceTest.h"
#include "Debug/PerformanceTestTypes.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace GameBasicTestPrivate
{
// Seconds spent in each level before its row is written.
constexpr float LevelSeconds = 8.0f;
}

UGameBasicTest::UGameBasicTest(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	StatsFilePath = FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("stats.csv")));
}

void UGameBasicTest::ResetTest(bool bResume)
{
	// The saved-data folder may have moved since construction (a test run's own folder).
	StatsFilePath = FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("stats.csv")));
	StatsText.Empty();
	if (bResume)
	{
		// Rows written earlier are taken from the file, so new ones follow them; with no file the
		// text stays empty and WriteStats starts it with the header.
		FFileHelper::LoadFileToString(StatsText, *StatsFilePath, FILEREAD_Silent);
	}
}

void UGameBasicTest::OnLevelLoaded(int32 /*LevelIndex*/, const FString& /*LevelName*/, float /*LoadingTime*/)
{
	TimeLeft = GameBasicTestPrivate::LevelSeconds;
}

FString UGameBasicTest::MakeHeader()
{
	return FString(TEXT("Lp, Level Name, Loading Time [s],"))
		+ TEXT("FPS, Frame [ms], Game [ms], Draw [ms], GPU [ms], Memory Used [MB], Memory Available [MB], Lighting Unbuilt Objects,")
		+ TEXT("\r\n");
}

FString UGameBasicTest::MakeRow(int32 LevelIndex, const FString& LevelName, float LoadingTime, const FPerformanceSample& Sample)
{
	// Levels count from 0 in the code and from 1 in the file: index 2, loaded in 3.5 seconds at 60
	// FPS, gives a row starting "3,Name,3.5,60.00,".
	return FString::FromInt(LevelIndex + 1) + TEXT(",") + LevelName + TEXT(",") + FString::SanitizeFloat(LoadingTime) + TEXT(",")
		+ FString::Printf(TEXT("%0.2f, %0.2f, %0.2f, %0.2f, %0.2f, %0.2f, %0.2f, %d,"), Sample.FPS, Sample.FrameMs, Sample.GameMs,
			Sample.DrawMs, Sample.GPUMs, Sample.MemoryUsedMB, Sample.MemoryAvailableMB, Sample.UnbuiltLightingObjects)
		+ TEXT("\r\n");
}

void UGameBasicTest::WriteStats(int32 LevelIndex, const FString& LevelName, float LoadingTime)
{
	const UGamePerformanceTest* Owner = GetTypedOuter<UGamePerformanceTest>();
	// Without an owning performance test the row holds a default sample.
	const FPerformanceSample Sample = Owner ? Owner->TakeSample() : FPerformanceSample();
	if (StatsText.IsEmpty())
	{
		StatsText = MakeHeader();
	}
	StatsText += MakeRow(LevelIndex, LevelName, LoadingTime, Sample);
	// A failed write is not reported; the next row writes the whole text again.
	FFileHelper::SaveStringToFile(StatsText, *StatsFilePath);
}
