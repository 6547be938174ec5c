// World time: game, unpaused, real and audio time under dilation, pause and frame-time limits.

#include "WorldTestTypes.h"

#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

TEST(WorldTimeTest, ClocksFollowDilationAndPause)
{
	struct FCase
	{
		float Dilation;
		bool bPaused;
	};
	const FCase Cases[] = {{1.f, false}, {0.5f, false}, {2.f, false}, {1.f, true}, {0.25f, true}};
	constexpr float Delta = 0.02f;
	constexpr int32 Frames = 50;
	for (const FCase& Case : Cases)
	{
		FHandBuiltWorld World;
		World->GetWorldSettings()->SetTimeDilation(Case.Dilation);
		World->bDebugPauseExecution = Case.bPaused;
		World.Step(Frames, Delta);

		const double Real = Frames * Delta;
		const double Dilated = Real * Case.Dilation;
		EXPECT_NEAR(World->GetRealTimeSeconds(), Real, 1.e-5) << Case.Dilation;
		// Keeps running through a pause, unlike game time. With dilation 0.25 and a pause, 50
		// frames of 0.02 s give 1.0 real, 0.25 here and 0 for game time.
		EXPECT_NEAR(World->GetUnpausedTimeSeconds(), Dilated, 1.e-5) << Case.Dilation;
		EXPECT_NEAR(World->GetTimeSeconds(), Case.bPaused ? 0.0 : Dilated, 1.e-5) << Case.Dilation;
		// Audio time stops with a pause but ignores dilation: at dilation 2 it reads 1.0 while
		// game time reads 2.0.
		EXPECT_NEAR(World->GetAudioTimeSeconds(), Case.bPaused ? 0.0 : Real, 1.e-5) << Case.Dilation;
		EXPECT_NEAR(World->GetDeltaSeconds(), Delta * Case.Dilation, 1.e-6) << Case.Dilation;
		EXPECT_NEAR(World->GetDeltaRealTimeSeconds(), Delta, 1.e-6) << Case.Dilation;
	}
}

TEST(WorldTimeTest, ActorsTickWithTheDilatedDelta)
{
	FHandBuiltWorld World;
	AWorldTestActor* Actor = World.Spawn<AWorldTestActor>();
	World->GetWorldSettings()->SetTimeDilation(0.5f);
	World.Step(10, 0.1f);
	// 0.1 s at half speed is 0.05 s a frame, and ten frames add up to 0.5 s.
	EXPECT_NEAR(Actor->LastDelta, 0.05f, 1.e-6f);
	EXPECT_NEAR(Actor->TotalDelta, 0.5f, 1.e-5f);
	EXPECT_NEAR(World->GetTimeSeconds(), 0.5, 1.e-5);
}

TEST(WorldTimeTest, APauserPlayerStatePausesTheGame)
{
	FHandBuiltWorld World;
	APlayerState* Pauser = World.Spawn<APlayerState>();
	ASSERT_NE(Pauser, nullptr);
	World.Step(5, 0.1f);
	World->GetWorldSettings()->SetPauserPlayerState(Pauser);
	EXPECT_TRUE(World->IsPaused());
	World.Step(5, 0.1f);
	// Only the first five frames count for game time, while real time has all ten.
	EXPECT_NEAR(World->GetTimeSeconds(), 0.5, 1.e-5);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 1.0, 1.e-5);

	World->GetWorldSettings()->SetPauserPlayerState(nullptr);
	EXPECT_FALSE(World->IsPaused());
	World.Step(1, 0.1f);
	EXPECT_NEAR(World->GetTimeSeconds(), 0.6, 1.e-5);
}

TEST(WorldTimeTest, FrameTimeLimitsApplyOnlyWhenSet)
{
	struct FCase
	{
		float MinFrame;
		float MaxFrame;
		float Dilation;
		float RawDelta;
		float ExpectedGameDelta;
	};
	const FCase Cases[] = {
		{0.f, 0.f, 1.f, 0.5f, 0.5f},
		{0.f, 0.1f, 1.f, 0.5f, 0.1f},
		{0.f, 0.1f, 2.f, 0.5f, 0.2f},
		{0.05f, 0.f, 1.f, 0.01f, 0.05f},
		{0.05f, 0.1f, 1.f, 0.07f, 0.07f},
	};
	// A limit of 0 means none. The limit applies before dilation: 0.5 s is cut to 0.1 s and then
	// doubled to 0.2 s. A frame of 0.01 s is raised to 0.05 s, and 0.07 s lies between both limits
	// and passes unchanged.
	for (const FCase& Case : Cases)
	{
		FHandBuiltWorld World;
		AWorldSettings* WorldSettings = World->GetWorldSettings();
		WorldSettings->MinUndilatedFrameTime = Case.MinFrame;
		WorldSettings->MaxUndilatedFrameTime = Case.MaxFrame;
		WorldSettings->SetTimeDilation(Case.Dilation);
		World.Step(1, Case.RawDelta);
		EXPECT_NEAR(World->GetDeltaSeconds(), Case.ExpectedGameDelta, 1.e-6f) << Case.MinFrame << " " << Case.MaxFrame << " " << Case.RawDelta;
		// Real time takes the raw delta, untouched by either limit.
		EXPECT_NEAR(World->GetRealTimeSeconds(), Case.RawDelta, 1.e-6) << Case.RawDelta;
	}
}

TEST(WorldTimeTest, InitializeActorsForPlayStartsTheClocksAtZero)
{
	const FString Name = TEXT("WorldTimeTest_Reset");
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName(*Name));
	World->InitWorld();
	// Moves the clocks before start-up, so that the zeros below prove a reset and not just an
	// unused world.
	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_GT(World->GetRealTimeSeconds(), 0.0);
	World->InitializeActorsForPlay(FURL(nullptr, TEXT("/Temp/WorldTimeTest_Reset?Game=Some"), TRAVEL_Absolute));
	EXPECT_EQ(World->GetTimeSeconds(), 0.0);
	EXPECT_EQ(World->GetRealTimeSeconds(), 0.0);
	EXPECT_EQ(World->GetUnpausedTimeSeconds(), 0.0);
	// The URL given at start-up is kept on the world, and the option is read as the text after
	// "Game=".
	EXPECT_STREQ(World->URL.GetOption(TEXT("Game="), TEXT("")), TEXT("Some"));
	World->DestroyWorld(false);
	CollectGarbage();
}
