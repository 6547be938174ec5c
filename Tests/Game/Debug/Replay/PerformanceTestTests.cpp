// The performance test: its levels, the brief test's "stats.csv" rows, the marker file while a
// test runs, the per-frame step that ends a level's test, and the replay test's frame-rate graph.

#include "ReplaySceneSupport.h"

#include "Debug/GameAutoCheatSystem.h"
#include "Debug/GameBasicTest.h"
#include "Debug/GamePerformanceTest.h"
#include "Debug/GameReplayTest.h"
#include "Debug/PerformanceTestTypes.h"
#include "Engine/FrameStatistics.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace PerformanceTestTestsPrivate
{
// Matched byte for byte, the uneven blanks after the commas and the CRLF end included. The readers
// below skip the header by the length of this text, so a change here also shifts where they look
// for the first row.
const TCHAR* const Header = TEXT("Lp, Level Name, Loading Time [s],FPS, Frame [ms], Game [ms], Draw [ms], GPU [ms], Memory Used [MB], ")
							TEXT("Memory Available [MB], Lighting Unbuilt Objects,\r\n");

// Pinned frame figures for the length of a scope.
struct FScopedPinnedFigures
{
	// Draw and GPU times are not given, so they keep the defaults of FStatUnitData; the row
	// pattern of CountRows expects both as 0.00.
	FScopedPinnedFigures(float FPS, float Frame, float Game)
	{
		FStatUnitData Unit;
		Unit.FrameTime = Frame;
		Unit.GameThreadTime = Game;
		FFrameStatistics::Get().PinFigures(FPS, Unit);
	}
	// The figures sit in a process-wide object, so without this they would leak into the tests
	// that run afterwards.
	~FScopedPinnedFigures() { FFrameStatistics::Get().ClearPinnedFigures(); }
};

// The result of the load is ignored: a missing file gives an empty text, which the brief test uses
// to see that no row has been written yet.
FString ReadStats(const FReplayScene& Scene)
{
	FString Text;
	FFileHelper::LoadFileToString(Text, *(Scene.Saved.Dir() + TEXT("stats.csv")));
	return Text;
}

// The rows of the file after its header, each checked against the row pattern of level Number.
int32 CountRows(const FString& Text, const FString& LevelName)
{
	// The figures 45.50, 22.00 and 7.25 are the ones the callers pin with
	// FScopedPinnedFigures(45.5f, 22.f, 7.25f), so pins and pattern have to change together.
	// Loading time and memory depend on the machine and match as any decimals. The leading number
	// also matches as any digits, so a caller that cares which level it was checks that itself.
	const std::string Row = "(\\d+)," + std::string(TCHAR_TO_UTF8(*LevelName))
		+ ",\\d+\\.\\d+,45\\.50, 22\\.00, 7\\.25, 0\\.00, 0\\.00, \\d+\\.00, \\d+\\.00, 0,\r\n";
	// An empty text leaves an empty body here and so a count of 0.
	const std::string Body(TCHAR_TO_UTF8(*Text.Mid(FCString::Strlen(Header))));
	const std::regex Pattern(Row);
	int32 Rows = 0;
	// The iterator passes over text that does not match, so a malformed row makes the count too
	// low instead of stopping the search.
	for (auto It = std::sregex_iterator(Body.begin(), Body.end(), Pattern); It != std::sregex_iterator(); ++It)
	{
		++Rows;
	}
	return Rows;
}
}

using namespace PerformanceTestTestsPrivate;

TEST(PerformanceTest, TheCsvHeaderAndRowAreWrittenExactly)
{
	FPerformanceSample Sample;
	// The values are picked for rounding to two decimals: 59.996 becomes 60.00 and 16.666 becomes
	// 16.67, while 1.005f is stored slightly below 1.005 and becomes 1.00.
	Sample.FPS = 59.996f;
	Sample.FrameMs = 16.666f;
	Sample.GameMs = 4.5f;
	Sample.DrawMs = 0.f;
	Sample.GPUMs = 1.005f;
	Sample.MemoryUsedMB = 812.f;
	Sample.MemoryAvailableMB = 15890.f;
	Sample.UnbuiltLightingObjects = 3;
	EXPECT_EQ(UGameBasicTest::MakeHeader(), Header);
	// The index counts from 0 and the first column from 1, so index 1 gives "2". The loading time
	// is not cut to two decimals: 2.0 stays "2.0" and 0.125 keeps its three.
	EXPECT_EQ(UGameBasicTest::MakeRow(1, TEXT("L_DevPerfB"), 2.0f, Sample),
		TEXT("2,L_DevPerfB,2.0,60.00, 16.67, 4.50, 0.00, 1.00, 812.00, 15890.00, 3,\r\n"));
	EXPECT_EQ(UGameBasicTest::MakeRow(0, TEXT("L_DevPerfA"), 0.125f, FPerformanceSample()),
		TEXT("1,L_DevPerfA,0.125,0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0,\r\n"));
}

TEST(PerformanceTest, LevelsComeFromTheRowsOfTheLevelsTableStartingWithL)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	const UGamePerformanceTest* Test = Scene.Replay()->GetPerformanceTest();
	ASSERT_NE(Test, nullptr);
	// The order is compared too, because a test is started by its index into this list.
	EXPECT_EQ(Test->LevelNames, (TArray<FString>{TEXT("L_DevPerfA"), TEXT("L_DevPerfB")}));
	EXPECT_TRUE(Test->GetTestCase(EPerformanceTestType::BRIEF));
	EXPECT_TRUE(Test->GetTestCase(EPerformanceTestType::REPLAY));
}

TEST(PerformanceTest, ABriefTestMarksItsLevelWhileRunningAndWritesOneRowAfterEightSeconds)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGamePerformanceTest* Test = Scene.Replay()->GetPerformanceTest();
	const FString Marker = Scene.Saved.Dir() + TEXT("UnfinishedTests");
	// The pins have to last until the test ends, since the row is written from the figures at that
	// time.
	FScopedPinnedFigures Figures(45.5f, 22.f, 7.25f);

	// Out of range: nothing starts, nothing is written.
	Scene.World.ConsoleCommand(TEXT("PerformOneTest BRIEF 2"));
	// With two levels the valid indices are 0 and 1, so 2 is the first one out of range.
	EXPECT_FALSE(Test->IsTestRunning());
	EXPECT_FALSE(FPaths::FileExists(Marker));

	// The bare game mode opens no level: the test waits for a load, as after a real travel.
	Scene.World.ConsoleCommand(TEXT("PerformOneTest BRIEF 1"));
	ASSERT_TRUE(Test->IsTestRunning());
	FString MarkerText;
	ASSERT_TRUE(FFileHelper::LoadFileToString(MarkerText, *Marker));
	// The marker holds the index counted from 0, while the row of the same run starts with "2,".
	EXPECT_EQ(MarkerText, TEXT("1"));
	Scene.World.Step(30);
	EXPECT_FALSE(Test->IsLevelLoaded());

	// Called by hand in place of a real map load; the eight seconds count from here, not from the
	// console command.
	Test->OnPostLoadMap(Scene.World.GetWorld());
	ASSERT_TRUE(Test->IsLevelLoaded());
	// 7.5 s is short of the limit and the further second takes it to 8.5 s, so the end is known to
	// fall between the two steps.
	Scene.World.AdvanceSeconds(7.5);
	EXPECT_TRUE(Test->IsTestRunning());
	EXPECT_TRUE(ReadStats(Scene).IsEmpty());
	Scene.World.AdvanceSeconds(1.0);
	EXPECT_FALSE(Test->IsTestRunning());
	EXPECT_FALSE(FPaths::FileExists(Marker));

	// No travel took place, so the row carries the name of the test world's map and not the listed
	// level name.
	const FString MapName = Scene.World.GetWorld()->GetMapName();
	const FString Stats = ReadStats(Scene);
	EXPECT_TRUE(Stats.StartsWith(Header)) << *Stats;
	EXPECT_TRUE(Stats.Mid(FCString::Strlen(Header)).StartsWith(FString(TEXT("2,")) + MapName + TEXT(","))) << *Stats;
	EXPECT_EQ(CountRows(Stats, MapName), 1) << *Stats;

	// A second stop writes nothing more.
	Test->StopTest();
	EXPECT_EQ(ReadStats(Scene), Stats);
}

TEST(PerformanceTest, ResumingKeepsTheRowsWrittenAndTheHeaderOnce)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGamePerformanceTest* Test = Scene.Replay()->GetPerformanceTest();
	FScopedPinnedFigures Figures(45.5f, 22.f, 7.25f);
	const FString MapName = Scene.World.GetWorld()->GetMapName();
	struct FRun
	{
		bool bResume;
		int32 RowsAfter;
	};
	// A fresh run starts the file over and a resumed one appends, so the rows go 1, 2, 3 and back
	// to 1 with the last fresh run.
	for (const FRun& Run : {FRun{false, 1}, FRun{true, 2}, FRun{true, 3}, FRun{false, 1}})
	{
		SCOPED_TRACE(Run.bResume ? "resumed" : "fresh");
		Test->PerformTest(EPerformanceTestType::BRIEF, 0, false, Run.bResume);
		Test->OnPostLoadMap(Scene.World.GetWorld());
		// Stopping by hand writes the row at once, without waiting for the eight seconds.
		Test->StopTest();
		const FString Stats = ReadStats(Scene);
		EXPECT_TRUE(Stats.StartsWith(Header));
		// The search starts at the second character, past the beginning of the first header, so a
		// hit could only be a second header.
		EXPECT_EQ(Stats.Mid(1).Find(TEXT("Lp, Level Name")), INDEX_NONE) << "one header";
		EXPECT_EQ(CountRows(Stats, MapName), Run.RowsAfter) << *Stats;
	}
}

TEST(PerformanceTest, TheGraphHasOneRedOrGreenPointPerTimeBucket)
{
	// Samples a second apart over 8192 s: a bucket closes once it is wider than 8192 / 4096 s, so
	// every three samples; its value is the sum of their frame rates, 15 while slow, 60 while fast.
	TArray<FPerformanceSample> Samples;
	for (int32 Index = 0; Index <= 8192; ++Index)
	{
		FPerformanceSample& Sample = Samples.AddDefaulted_GetRef();
		Sample.TimeSeconds = float(Index);
		// 1365 buckets of three seconds end at 4095 s, so the last slow sample closes column 1364
		// and column 1365 holds fast samples only. No bucket mixes the two rates.
		Sample.FPS = Index <= 4095 ? 5.f : 20.f;
	}
	const TArray<FColor> Pixels = UGameReplayTest::DrawGraph(Samples);
	ASSERT_EQ(Pixels.Num(), UGameReplayTest::GraphWidth * UGameReplayTest::GraphHeight);
	TArray<FString> Points;
	for (int32 Index = 0; Index < Pixels.Num(); ++Index)
	{
		if (Pixels[Index] != FColor::White)
		{
			// Pixels are stored row after row, so the quotient by the width is the row and the
			// remainder the column.
			const int32 Row = Index / UGameReplayTest::GraphWidth;
			const int32 Column = Index % UGameReplayTest::GraphWidth;
			const bool bRed = Pixels[Index] == FColor::Red;
			ASSERT_TRUE(bRed || Pixels[Index] == FColor::Green);
			// Below 30 green, at the lowest fraction of the largest value; 30 and more red, on top.
			EXPECT_EQ(Row, Column < 1365 ? 128 : 511) << Column;
			EXPECT_EQ(bRed, Column >= 1365) << Column;
			Points.Add(FString::FromInt(Column));
		}
	}
	// 8192 s hold 2730 buckets of 3 s, which end at 8190 s. The 2 s left over are not wider than
	// the limit, so that bucket does not close and draws no point.
	EXPECT_EQ(Points.Num(), 2730);

	// Without samples there is neither a time span nor a largest value to scale by; the picture
	// must still come out, all white.
	const TArray<FColor> Blank = UGameReplayTest::DrawGraph({});
	EXPECT_EQ(Blank.FilterByPredicate([](const FColor& Pixel) { return Pixel != FColor::White; }).Num(), 0);
}

TEST(PerformanceTest, TheReplayTestPlaysTheLevelsReplayAndDrawsItsGraph)
{
	FReplayScene Scene;
	ASSERT_TRUE(Scene.IsValid());
	UGameReplaySystem* Replay = Scene.Replay();
	UGamePerformanceTest* Test = Replay->GetPerformanceTest();
	TArray<FReplayFrame> Frames;
	Frames.Init(FReplayFrame{FVector(1.0, 0.0, 0.0), FVector::ZeroVector, 0, false}, 30);
	// The file has to be in place before the map load is reported, because the replay starts from
	// there.
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(ReplayFile::Write(Frames), *Replay->GetSavedReplayPath()));

	Test->PerformOneTest(EPerformanceTestType::REPLAY, 0);
	Test->OnPostLoadMap(Scene.World.GetWorld());
	EXPECT_TRUE(Replay->IsReplaying());
	EXPECT_TRUE(Replay->GetAutoCheatSystem()->GetAutoCheatsOn());
	// 40 steps outlast the 30 frames of the replay, so it ends by itself, and the test and the
	// automatic cheats end with it.
	Scene.World.Step(40);
	EXPECT_FALSE(Replay->IsReplaying());
	EXPECT_FALSE(Test->IsTestRunning()) << "the test ends with its replay";
	EXPECT_FALSE(Replay->GetAutoCheatSystem()->GetAutoCheatsOn());

	TArray<uint8> Bitmap;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bitmap, *(Scene.Saved.Dir() + Scene.World.GetWorld()->GetMapName() + TEXT(".bmp"))));
	// A bitmap has a 14-byte file header and a 40-byte info header, 54 in all, followed here by 4
	// bytes for each of the 4096 * 512 pixels.
	EXPECT_EQ(Bitmap.Num(), 54 + 4096 * 512 * 4);
}
