// The world as the engine runs it: a map started through the game mode, stepped and paused
// through the engine loop.

#include "WorldTestTypes.h"

#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

TEST(WorldInEngineTest, AStartedMapHasItsFrameworkAndTicksAndPauses)
{
	FTestWorld TestWorld;
	// The world is dereferenced from here on, so a failed start has to end the test instead of
	// only being recorded.
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	EXPECT_TRUE(World->IsGameWorld());
	EXPECT_TRUE(World->AreActorsInitialized());
	EXPECT_TRUE(World->HasBegunPlay());
	EXPECT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_NE(World->GetGameState(), nullptr);
	EXPECT_EQ(World->GetGameInstance(), TestWorld.GetGameInstance());
	EXPECT_EQ(World->GetFirstPlayerController(), TestWorld.GetPlayerController());
	EXPECT_EQ(World->GetNumPlayerControllers(), 1);

	AWorldTestActor* Actor = TestWorld.Spawn<AWorldTestActor>();
	ASSERT_NE(Actor, nullptr);
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	// Both clocks are sampled before the first step, so the later differences cover whole runs of
	// frames: six for game time, nine for real time.
	const double GameStart = World->GetTimeSeconds();
	const double RealStart = World->GetRealTimeSeconds();
	TestWorld.Step(6);
	EXPECT_EQ(Actor->TickCount, 6);
	EXPECT_NEAR(World->GetTimeSeconds() - GameStart, 6 * TestWorld.GetFrameSeconds(), 1.e-4);

	TestWorld.SetPaused(true);
	EXPECT_TRUE(World->IsPaused());
	const double PausedAt = World->GetTimeSeconds();
	TestWorld.Step(3);
	EXPECT_EQ(Actor->TickCount, 6);
	EXPECT_EQ(World->GetTimeSeconds(), PausedAt);
	// Real time counts the paused frames too, 6 + 3 = 9, while game time and the tick count stood
	// still.
	EXPECT_NEAR(World->GetRealTimeSeconds() - RealStart, 9 * TestWorld.GetFrameSeconds(), 1.e-4);

	TestWorld.SetPaused(false);
	// One frame after unpausing gives 6 + 1 = 7 ticks, so the three paused frames are not made up.
	TestWorld.Step();
	EXPECT_EQ(Actor->TickCount, 7);
}
