// Frame statistics: the average frame rate and the "stat unit" figures sampled from the engine
// loop's frames, pinned figures for tests, and the "stat" console command.

#include "TestWorld.h"

#include "Engine/Engine.h"
#include "Engine/FrameStatistics.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformProcess.h"
#include "Misc/OutputDeviceNull.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

// Steps a test world at a fixed 1/30 s and checks what the shared frame statistics object reports
// from real frames, while figures are pinned, and after "stat" commands. The averages follow the
// game clock, while the unit figures are measured in real milliseconds, which is why the sampling
// test uses real sleeps. The statistics object outlives each test, so the fixture resets it on
// both sides of every test body.
class FrameStatistics : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		// The world is a member and is built before this runs, so anything its start-up recorded
		// is dropped and the exact frame counts below start at zero.
		FFrameStatistics::Get().Reset();
	}
	void TearDown() override { FFrameStatistics::Get().Reset(); }

	FTestWorld World{ [] {
		FTestWorldOptions Options;
		Options.FrameSeconds = 1.0 / 30.0;
		return Options;
	}() };
};

TEST_F(FrameStatistics, AreSampledFromRealFrames)
{
	FFrameStatistics& Stats = FFrameStatistics::Get();
	EXPECT_FLOAT_EQ(Stats.GetAverageFPS(), 0.f) << "no frame yet";

	// Every tenth of a second a timer spends 5 ms of game time.
	FTimerHandle Slow;
	World.GetWorld()->GetTimerManager().SetTimer(Slow, FTimerDelegate::CreateLambda([] { FPlatformProcess::Sleep(0.005f); }), 0.1f, true);
	World.Step(FFrameStatistics::AverageWindow);
	EXPECT_EQ(Stats.GetFramesRecorded(), uint64(FFrameStatistics::AverageWindow));
	// The timer's sleeps cost real time but do not move the game clock, so the average stays at 30
	// frames a second, or 33.33 ms.
	EXPECT_NEAR(Stats.GetAverageFPS(), 30.f, 0.01f) << "the game clock's step";
	EXPECT_NEAR(Stats.GetAverageMS(), 1000.f / 30.f, 0.01f);
	EXPECT_FLOAT_EQ(GAverageFPS, Stats.GetAverageFPS());
	EXPECT_FLOAT_EQ(GAverageMS, Stats.GetAverageMS());

	// Which frame catches the timer depends on where the averaging window left it, so the largest
	// game time is kept instead of checking one given frame.
	float MostGame = 0.f;
	// Four frames hold at least one tick of the 0.1 s timer at 30 frames a second.
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		World.Step(1);
		const FStatUnitData& Unit = Stats.GetStatUnitData();
		EXPECT_GT(Unit.GameThreadTime, 0.f);
		EXPECT_GE(Unit.FrameTime, Unit.GameThreadTime);
		EXPECT_EQ(Unit.RenderThreadTime, 0.f);
		EXPECT_EQ(Unit.GPUFrameTime, 0.f);
		MostGame = FMath::Max(MostGame, Unit.GameThreadTime);
	}
	EXPECT_GE(MostGame, 5.f) << "the slow frame is measured";

	// Idle time between frames belongs to the frame, not to the game.
	FPlatformProcess::Sleep(0.02f);
	// The 20 ms sleep lies between two steps, so it shows up only if frame time runs on from the
	// previous frame.
	World.Step(1);
	EXPECT_GE(Stats.GetStatUnitData().FrameTime, 20.f);
	EXPECT_LT(Stats.GetStatUnitData().GameThreadTime, Stats.GetStatUnitData().FrameTime);
	World.GetWorld()->GetTimerManager().ClearTimer(Slow);
}

TEST_F(FrameStatistics, PinnedFiguresHoldOverFrames)
{
	FFrameStatistics& Stats = FFrameStatistics::Get();
	FStatUnitData Unit;
	Unit.FrameTime = 22.f;
	Unit.GameThreadTime = 9.f;
	Unit.RenderThreadTime = 7.f;
	Unit.GPUFrameTime = 18.f;
	Stats.PinFigures(45.f, Unit);
	World.Step(3);
	EXPECT_FLOAT_EQ(Stats.GetAverageFPS(), 45.f);
	EXPECT_FLOAT_EQ(GAverageFPS, 45.f);
	EXPECT_FLOAT_EQ(Stats.GetStatUnitData().GPUFrameTime, 18.f);
	EXPECT_FLOAT_EQ(World.GetGameInstance()->GetGameViewportClient()->GetStatUnitData()->RenderThreadTime, 7.f);
	EXPECT_EQ(Stats.GetFramesRecorded(), 3u) << "frames are still measured";

	Stats.ClearPinnedFigures();
	// The three frames measured while pinned feed this average, so it is right at once, with no
	// further step.
	EXPECT_NEAR(Stats.GetAverageFPS(), 30.f, 0.01f);
	EXPECT_EQ(Stats.GetStatUnitData().GPUFrameTime, 0.f);
}

TEST_F(FrameStatistics, StatCommandTogglesItsGroupOnTheViewport)
{
	UGameViewportClient* Viewport = World.GetGameInstance()->GetGameViewportClient();
	ASSERT_NE(Viewport, nullptr);
	FOutputDeviceNull Ar;
	EXPECT_FALSE(Viewport->IsStatEnabled(TEXT("unit")));
	EXPECT_TRUE(Viewport->Exec(World.GetWorld(), TEXT("stat unit"), Ar));
	EXPECT_TRUE(Viewport->IsStatEnabled(TEXT("Unit")));

	// The player's console reaches the same command.
	World.GetPlayerController()->ConsoleCommand(TEXT("stat fps"));
	EXPECT_TRUE(Viewport->IsStatEnabled(TEXT("fps")));
	EXPECT_TRUE(GEngine->Exec(World.GetWorld(), TEXT("stat unit"), Ar));
	EXPECT_FALSE(Viewport->IsStatEnabled(TEXT("unit"))) << "a second 'stat unit' hides it";
	EXPECT_TRUE(GEngine->Exec(World.GetWorld(), TEXT("stat none"), Ar));
	EXPECT_FALSE(Viewport->IsStatEnabled(TEXT("fps")));

	// Commands are listed in the order given, whichever route they took, and the repeated "stat
	// unit" is kept as its own entry.
	const TArray<FString> Expected = { TEXT("stat unit"), TEXT("stat fps"), TEXT("stat unit"), TEXT("stat none") };
	EXPECT_EQ(FFrameStatistics::Get().GetStatCommands(), Expected);
}
