// Timers in a running game: the world's timer manager runs on game time, the game instance's
// runs only when ticked by its owner.

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "TestWorld.h"
#include "TimerManager.h"
#include "TimerTestTypes.h"

#include <gtest/gtest.h>

namespace WorldTimerTestsPrivate
{
TEST(WorldTimerTest, WorldTimersRunOnGameTime)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	FTimerManager& Timers = World->GetTimerManager();

	int32 Calls = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Calls] { ++Calls; }, 0.5f, true);
	TestWorld.AdvanceSeconds(1.05);
	EXPECT_EQ(Calls, 2);

	// Paused: game time stands still and so do the world's timers.
	TestWorld.SetPaused(true);
	TestWorld.AdvanceSeconds(2.0);
	EXPECT_EQ(Calls, 2);
	TestWorld.SetPaused(false);

	// Slowed down: 2 s of real time are 1 s of game time, two more calls.
	UGameplayStatics::SetGlobalTimeDilation(World, 0.5f);
	TestWorld.AdvanceSeconds(2.0);
	EXPECT_EQ(Calls, 4);
	UGameplayStatics::SetGlobalTimeDilation(World, 1.f);

	Timers.ClearTimer(Handle);
}

TEST(WorldTimerTest, GameInstanceTimersRunOnlyWhenTicked)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	FTimerManager& Timers = TestWorld.GetGameInstance()->GetTimerManager();
	ASSERT_NE(&Timers, &TestWorld.GetWorld()->GetTimerManager());

	int32 Calls = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Calls] { ++Calls; }, 0.1f, false);
	TestWorld.AdvanceSeconds(1.0);
	EXPECT_EQ(Calls, 0);

	Timers.Tick(0.05f);
	Timers.Tick(0.2f); // same frame: ignored
	EXPECT_EQ(Calls, 0);
	TestWorld.Step();
	Timers.Tick(0.2f);
	EXPECT_EQ(Calls, 1);
}
}
