// Life span: actors destroy themselves after their life span of game time.

#include "ActorTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Gives each test its own world, in which it spawns actors, sets or inherits a life span and moves
// game time with AdvanceSeconds.
class ActorLifeSpanTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
	}

	void TearDown() override { World.Reset(); }

	TUniquePtr<FTestWorld> World;
};

TEST_F(ActorLifeSpanTest, SetLifeSpanDestroysTheActorWhenItRunsOut)
{
	AActorTestPlainActor* Actor = World->Spawn<AActorTestPlainActor>();
	ASSERT_TRUE(Actor);
	// Zero means that no life span is running.
	EXPECT_FLOAT_EQ(Actor->GetLifeSpan(), 0.0f);

	Actor->SetLifeSpan(1.0f);
	EXPECT_NEAR(Actor->GetLifeSpan(), 1.0f, 1.e-4f);
	World->AdvanceSeconds(0.5);
	EXPECT_NEAR(Actor->GetLifeSpan(), 0.5f, 0.02f);
	EXPECT_FALSE(Actor->IsActorBeingDestroyed());

	// 0.5 + 0.6 = 1.1 seconds, just past the span of 1.
	World->AdvanceSeconds(0.6);
	// An expired actor may already be invalid or still be marked as being destroyed; either counts
	// as gone.
	EXPECT_TRUE(!IsValid(Actor) || Actor->IsActorBeingDestroyed());
}

TEST_F(ActorLifeSpanTest, InitialLifeSpanStartsAtBeginPlayAndZeroCancels)
{
	AActorTestShortLivedActor* ShortLived = World->Spawn<AActorTestShortLivedActor>();
	AActorTestShortLivedActor* Reprieved = World->Spawn<AActorTestShortLivedActor>();
	ASSERT_TRUE(ShortLived && Reprieved);
	EXPECT_NEAR(ShortLived->GetLifeSpan(), 3.0f, 1.e-4f);

	// Zero cancels the 3 seconds already running, so this actor outlives the 2.9 + 0.2 = 3.1
	// seconds below while its twin does not.
	Reprieved->SetLifeSpan(0.0f);
	EXPECT_FLOAT_EQ(Reprieved->GetLifeSpan(), 0.0f);

	World->AdvanceSeconds(2.9);
	EXPECT_FALSE(ShortLived->IsActorBeingDestroyed());
	World->AdvanceSeconds(0.2);
	EXPECT_TRUE(!IsValid(ShortLived) || ShortLived->IsActorBeingDestroyed());
	EXPECT_TRUE(IsValid(Reprieved));
	EXPECT_FALSE(Reprieved->IsActorBeingDestroyed());
}

TEST_F(ActorLifeSpanTest, LifeSpanStandsStillWhileTheGameIsPaused)
{
	AActorTestPlainActor* Actor = World->Spawn<AActorTestPlainActor>();
	ASSERT_TRUE(Actor);
	Actor->SetLifeSpan(0.5f);
	World->SetPaused(true);
	// Twice the span passes while paused and must not count.
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Actor->IsActorBeingDestroyed());
	World->SetPaused(false);
	// After the pause the full 0.5 seconds are still to run, and 0.6 covers them.
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(!IsValid(Actor) || Actor->IsActorBeingDestroyed());
}
