// The shader pipeline cache: idle by default, and a precompilation a test starts that completes
// once, here counted down by a game timer as a start-up screen would watch it.

#include "TestWorld.h"

#include "Engine/World.h"
#include "ShaderPipelineCache.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

class ShaderPipelineCache : public ::testing::Test
{
protected:
	void SetUp() override { FShaderPipelineCache::Reset(); }
	void TearDown() override { FShaderPipelineCache::Reset(); }
};

TEST_F(ShaderPipelineCache, IsIdleAndCompleteByDefault)
{
	int32 Completions = 0;
	FShaderPipelineCache::GetPrecompilationCompleteDelegate().AddLambda([&Completions](uint32, double) { ++Completions; });
	EXPECT_FALSE(FShaderPipelineCache::IsPrecompiling());
	EXPECT_EQ(FShaderPipelineCache::NumPrecompilesRemaining(), 0u);
	EXPECT_FALSE(FShaderPipelineCache::FinishPrecompiling());
	FShaderPipelineCache::SetPrecompilesRemaining(0);
	EXPECT_EQ(Completions, 0) << "nothing was running";
}

TEST_F(ShaderPipelineCache, CompletesOnceWhenTheLastPrecompileIsDone)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	TArray<uint32> Completed;
	FShaderPipelineCache::GetPrecompilationCompleteDelegate().AddLambda([&Completed](uint32 Count, double Seconds) {
		EXPECT_FALSE(FShaderPipelineCache::IsPrecompiling()) << "idle by the time listeners hear";
		EXPECT_GE(Seconds, 0.0);
		Completed.Add(Count);
	});

	FShaderPipelineCache::SetPrecompilesRemaining(5);
	EXPECT_TRUE(FShaderPipelineCache::IsPrecompiling());
	// Two precompiles finish every tenth of a second.
	FTimerHandle Progress;
	World.GetWorld()->GetTimerManager().SetTimer(Progress, FTimerDelegate::CreateLambda([] {
		const uint32 Left = FShaderPipelineCache::NumPrecompilesRemaining();
		FShaderPipelineCache::SetPrecompilesRemaining(Left > 2 ? Left - 2 : 0);
	}), 0.1f, true);

	World.AdvanceSeconds(0.25);
	EXPECT_EQ(FShaderPipelineCache::NumPrecompilesRemaining(), 1u);
	EXPECT_TRUE(Completed.IsEmpty());
	World.AdvanceSeconds(0.1);
	EXPECT_FALSE(FShaderPipelineCache::IsPrecompiling());
	World.AdvanceSeconds(0.3);
	EXPECT_EQ(Completed, TArray<uint32>({ 5u })) << "once, with the count precompiled";
	World.GetWorld()->GetTimerManager().ClearTimer(Progress);

	// A second run completes at once when a test finishes it.
	FShaderPipelineCache::SetPrecompilesRemaining(40);
	EXPECT_TRUE(FShaderPipelineCache::FinishPrecompiling());
	EXPECT_EQ(Completed.Num(), 2);
	EXPECT_EQ(Completed.Last(), 40u);
}
