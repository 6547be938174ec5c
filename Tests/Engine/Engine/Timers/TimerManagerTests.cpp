// FTimerManager: arming, firing, looping and catching up, pending and paused timers, clearing
// from callbacks, object-bound timers, queries and iteration over every set.

#include "Engine/EngineLoop.h"
#include "Math/RandomStream.h"
#include "TimerManager.h"
#include "TimerTestTypes.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TimerManagerTestsPrivate
{
// One engine frame of a hand-ticked manager: the frame counter moves on, then the manager ticks.
void TickFrame(FTimerManager& Manager, float DeltaTime)
{
	++GFrameCounter;
	Manager.Tick(DeltaTime);
}

class FTimerManagerTest : public ::testing::Test
{
protected:
	// Each test starts inside a frame whose tick is done, so timers set now are active at once.
	void SetUp() override { TickFrame(Manager, 0.f); }

	FTimerManager Manager;
};

struct FFiringCase
{
	const char* Name;
	float Rate;
	bool bLoop;
	bool bMaxOncePerFrame;
	float FirstDelay;
	std::vector<float> Deltas;
	// Calls so far after each delta.
	std::vector<int32> CallsAfterEach;
};

const FFiringCase FiringCases[] = {
	{"OneShotFiresOnceWhenDue", 1.f, false, false, -1.f, {0.6f, 0.6f, 0.6f}, {0, 1, 1}},
	{"OneShotFiresOnceForAHugeDelta", 0.1f, false, false, -1.f, {5.f, 5.f}, {1, 1}},
	{"LoopFiresEveryPeriod", 1.f, true, false, -1.f, {0.6f, 0.6f, 0.6f, 0.6f}, {0, 1, 1, 2}},
	{"FirstDelayThenRate", 1.f, true, false, 0.25f, {0.3f, 1.f, 1.f}, {1, 2, 3}},
	{"ZeroFirstDelayFiresOnNextTick", 1.f, true, false, 0.f, {0.01f, 0.5f, 0.5f}, {1, 1, 2}},
	// 0.35 s at 0.1 s: due at 0.1, 0.2 and 0.3, so three calls in one Tick; the phase stays on
	// the tenths (next due 0.4, then 0.5).
	{"LoopBehindCatchesUpKeepingPhase", 0.1f, true, false, -1.f, {0.35f, 0.1f, 0.04f, 0.02f}, {3, 4, 4, 5}},
	{"MaxOncePerFrameCallsOnceKeepingPhase", 0.1f, true, true, -1.f, {0.35f, 0.1f, 0.04f, 0.02f}, {1, 2, 2, 3}},
};

class FTimerFiringTest : public FTimerManagerTest, public ::testing::WithParamInterface<FFiringCase>
{
};

TEST_P(FTimerFiringTest, CallsMatchTheSchedule)
{
	const FFiringCase& Case = GetParam();
	int32 Calls = 0;
	FTimerHandle Handle;
	FTimerManagerTimerParameters Params;
	Params.bLoop = Case.bLoop;
	Params.bMaxOncePerFrame = Case.bMaxOncePerFrame;
	Params.FirstDelay = Case.FirstDelay;
	Manager.SetTimer(Handle, [&Calls] { ++Calls; }, Case.Rate, Params);
	ASSERT_TRUE(Handle.IsValid());
	ASSERT_EQ(Case.Deltas.size(), Case.CallsAfterEach.size());
	for (size_t Step = 0; Step < Case.Deltas.size(); ++Step)
	{
		TickFrame(Manager, Case.Deltas[Step]);
		EXPECT_EQ(Calls, Case.CallsAfterEach[Step]) << "after step " << Step;
	}
	EXPECT_EQ(Manager.TimerExists(Handle), Case.bLoop);
}

INSTANTIATE_TEST_SUITE_P(Schedules, FTimerFiringTest, ::testing::ValuesIn(FiringCases),
	[](const ::testing::TestParamInfo<FFiringCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FTimerManagerTest, NonPositiveRateClearsTheHandleAndArmsNothing)
{
	for (const float Rate : {0.f, -1.f, -0.0001f})
	{
		int32 Calls = 0;
		FTimerHandle Handle;
		Manager.SetTimer(Handle, [&Calls] { ++Calls; }, 1.f, false);
		ASSERT_TRUE(Manager.TimerExists(Handle));
		const FTimerHandle Old = Handle;

		Manager.SetTimer(Handle, [&Calls] { ++Calls; }, Rate, false);
		EXPECT_FALSE(Handle.IsValid()) << Rate;
		EXPECT_FALSE(Manager.TimerExists(Old)) << Rate;
		EXPECT_EQ(Manager.GetNumTimers(), 0) << Rate;

		FTimerHandle Fresh;
		Manager.SetTimer(Fresh, [&Calls] { ++Calls; }, Rate, true);
		EXPECT_FALSE(Fresh.IsValid()) << Rate;
		TickFrame(Manager, 10.f);
		EXPECT_EQ(Calls, 0) << Rate;
	}
}

TEST_F(FTimerManagerTest, SetTimerOnAnExistingHandleReplacesIt)
{
	int32 First = 0;
	int32 Second = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&First] { ++First; }, 1.f, true);
	const FTimerHandle Old = Handle;
	Manager.SetTimer(Handle, [&Second] { ++Second; }, 0.5f, false);

	EXPECT_NE(Handle, Old);
	EXPECT_FALSE(Manager.TimerExists(Old));
	EXPECT_EQ(Manager.GetNumTimers(), 1);
	EXPECT_FLOAT_EQ(Manager.GetTimerRate(Handle), 0.5f);
	TickFrame(Manager, 2.f);
	EXPECT_EQ(First, 0);
	EXPECT_EQ(Second, 1);
}

TEST_F(FTimerManagerTest, TimerSetBeforeTheFrameTickWaitsUntilItEnds)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	++GFrameCounter; // a new frame, not ticked yet: what actors see during their tick
	Manager.SetTimer(Handle, [&Calls] { ++Calls; }, 1.f, false);
	EXPECT_TRUE(Manager.IsTimerPending(Handle));
	EXPECT_TRUE(Manager.IsTimerActive(Handle));
	EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(Handle), 1.f);

	// This frame's delta passed before the timer was set: it does not count.
	Manager.Tick(5.f);
	EXPECT_EQ(Calls, 0);
	EXPECT_FALSE(Manager.IsTimerPending(Handle));
	EXPECT_FLOAT_EQ(Manager.GetTimerRemaining(Handle), 1.f);

	// Set after this frame's tick: active at once.
	FTimerHandle Late;
	Manager.SetTimer(Late, [] {}, 1.f, false);
	EXPECT_FALSE(Manager.IsTimerPending(Late));

	TickFrame(Manager, 1.1f);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTimerManagerTest, OneTickPerFrame)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&Calls] { ++Calls; }, 1.f, true);
	TickFrame(Manager, 0.6f);
	EXPECT_TRUE(Manager.HasBeenTickedThisFrame());
	Manager.Tick(0.6f); // same frame: ignored
	EXPECT_EQ(Calls, 0);
	EXPECT_DOUBLE_EQ(Manager.GetInternalTime(), double(0.6f));
}

TEST_F(FTimerManagerTest, TimerSetFromACallbackBecomesActiveForTheNextTick)
{
	int32 InnerCalls = 0;
	FTimerHandle Inner;
	bool bInnerWasPending = false;
	FTimerHandle Outer;
	Manager.SetTimer(Outer, [&]
		{
			Manager.SetTimer(Inner, [&InnerCalls] { ++InnerCalls; }, 0.1f, false);
			bInnerWasPending = Manager.IsTimerPending(Inner);
		}, 0.5f, false);

	TickFrame(Manager, 10.f);
	EXPECT_TRUE(bInnerWasPending);
	EXPECT_EQ(InnerCalls, 0);
	EXPECT_TRUE(Manager.TimerExists(Inner));
	EXPECT_FALSE(Manager.IsTimerPending(Inner));

	TickFrame(Manager, 0.05f);
	EXPECT_EQ(InnerCalls, 0);
	TickFrame(Manager, 0.06f);
	EXPECT_EQ(InnerCalls, 1);
}

TEST_F(FTimerManagerTest, ClearingTheExecutingTimerFromItsCallbackStopsItsCatchUpCalls)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&]
		{
			++Calls;
			Manager.ClearTimer(Handle);
		}, 0.1f, true);

	TickFrame(Manager, 1.05f); // ten periods behind
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(Manager.GetNumTimers(), 0);
	TickFrame(Manager, 1.f);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTimerManagerTest, CallbackCanClearATimerDueLaterInTheSameTick)
{
	int32 VictimCalls = 0;
	FTimerHandle Victim;
	FTimerHandle Killer;
	Manager.SetTimer(Killer, [&] { Manager.ClearTimer(Victim); }, 0.1f, false);
	Manager.SetTimer(Victim, [&VictimCalls] { ++VictimCalls; }, 0.2f, false);
	TickFrame(Manager, 1.f);
	EXPECT_EQ(VictimCalls, 0);
	EXPECT_EQ(Manager.GetNumTimers(), 0);
}

TEST_F(FTimerManagerTest, CallbackCanReplaceItsOwnTimer)
{
	int32 FirstCalls = 0;
	int32 SecondCalls = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&]
		{
			++FirstCalls;
			Manager.SetTimer(Handle, [&SecondCalls] { ++SecondCalls; }, 2.f, false);
		}, 0.1f, true);

	TickFrame(Manager, 0.55f); // would owe five calls
	EXPECT_EQ(FirstCalls, 1);
	ASSERT_TRUE(Manager.TimerExists(Handle));
	EXPECT_FLOAT_EQ(Manager.GetTimerRate(Handle), 2.f);
	TickFrame(Manager, 2.1f);
	EXPECT_EQ(SecondCalls, 1);
	EXPECT_EQ(FirstCalls, 1);
}

TEST_F(FTimerManagerTest, PauseKeepsTheTimeLeft)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&Calls] { ++Calls; }, 1.f, false);
	TickFrame(Manager, 0.25f);

	Manager.PauseTimer(Handle);
	EXPECT_TRUE(Manager.IsTimerPaused(Handle));
	EXPECT_FALSE(Manager.IsTimerActive(Handle));
	EXPECT_NEAR(Manager.GetTimerRemaining(Handle), 0.75f, 1e-5f);
	EXPECT_NEAR(Manager.GetTimerElapsed(Handle), 0.25f, 1e-5f);
	TickFrame(Manager, 10.f);
	EXPECT_EQ(Calls, 0);
	EXPECT_NEAR(Manager.GetTimerRemaining(Handle), 0.75f, 1e-5f);

	// Unpaused after this frame's tick: active at once, from now.
	Manager.UnPauseTimer(Handle);
	EXPECT_FALSE(Manager.IsTimerPaused(Handle));
	EXPECT_FALSE(Manager.IsTimerPending(Handle));
	TickFrame(Manager, 0.7f);
	EXPECT_EQ(Calls, 0);
	TickFrame(Manager, 0.1f);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTimerManagerTest, UnpauseBeforeTheFrameTickGoesThroughPending)
{
	int32 Calls = 0;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&Calls] { ++Calls; }, 1.f, false);
	Manager.PauseTimer(Handle);
	++GFrameCounter;
	Manager.UnPauseTimer(Handle);
	EXPECT_TRUE(Manager.IsTimerPending(Handle));
	Manager.Tick(5.f);
	EXPECT_EQ(Calls, 0);
	TickFrame(Manager, 1.01f);
	EXPECT_EQ(Calls, 1);
}

TEST_F(FTimerManagerTest, PauseFromItsOwnCallback)
{
	// A one-shot timer has nothing left to wait for; a looping one waits one period.
	FTimerHandle OneShot;
	Manager.SetTimer(OneShot, [&] { Manager.PauseTimer(OneShot); }, 0.5f, false);
	int32 LoopCalls = 0;
	FTimerHandle Loop;
	Manager.SetTimer(Loop, [&]
		{
			++LoopCalls;
			Manager.PauseTimer(Loop);
		}, 0.5f, true);

	TickFrame(Manager, 0.75f);
	EXPECT_FALSE(Manager.TimerExists(OneShot));
	EXPECT_EQ(LoopCalls, 1);
	ASSERT_TRUE(Manager.IsTimerPaused(Loop));
	EXPECT_NEAR(Manager.GetTimerRemaining(Loop), 0.25f, 1e-5f);
	TickFrame(Manager, 5.f);
	EXPECT_EQ(LoopCalls, 1);
}

TEST_F(FTimerManagerTest, QueriesOnInvalidAndClearedHandles)
{
	FTimerHandle Invalid;
	EXPECT_EQ(Manager.GetTimerRemaining(Invalid), -1.f);
	EXPECT_EQ(Manager.GetTimerElapsed(Invalid), -1.f);
	EXPECT_EQ(Manager.GetTimerRate(Invalid), -1.f);
	EXPECT_FALSE(Manager.TimerExists(Invalid));
	EXPECT_FALSE(Manager.IsTimerActive(Invalid));
	EXPECT_FALSE(Manager.IsTimerPaused(Invalid));
	EXPECT_FALSE(Manager.IsTimerPending(Invalid));

	FTimerHandle Handle;
	Manager.SetTimer(Handle, 2.f, false);
	TickFrame(Manager, 0.5f);
	EXPECT_NEAR(Manager.GetTimerRemaining(Handle), 1.5f, 1e-5f);
	EXPECT_NEAR(Manager.GetTimerElapsed(Handle), 0.5f, 1e-5f);

	const FTimerHandle Copy = Handle;
	Manager.ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	EXPECT_EQ(Manager.GetTimerRemaining(Copy), -1.f);
	EXPECT_EQ(Manager.GetTimerElapsed(Copy), -1.f);

	// A new timer reusing the slot is not reachable through the old handle.
	FTimerHandle Reused;
	Manager.SetTimer(Reused, 1.f, false);
	EXPECT_NE(Reused, Copy);
	EXPECT_FALSE(Manager.TimerExists(Copy));
}

TEST_F(FTimerManagerTest, RemainingIsZeroWhileTheCallbackRuns)
{
	float Remaining = -2.f;
	bool bActive = false;
	FTimerHandle Handle;
	Manager.SetTimer(Handle, [&]
		{
			Remaining = Manager.GetTimerRemaining(Handle);
			bActive = Manager.IsTimerActive(Handle);
		}, 0.5f, true);
	TickFrame(Manager, 0.6f);
	EXPECT_EQ(Remaining, 0.f);
	EXPECT_TRUE(bActive);
	EXPECT_NEAR(Manager.GetTimerRemaining(Handle), 0.4f, 1e-5f);
}

TEST_F(FTimerManagerTest, SetTimerForNextTickFiresOnTheNextTickOnly)
{
	int32 Calls = 0;
	const FTimerHandle Handle = Manager.SetTimerForNextTick([&Calls] { ++Calls; });
	EXPECT_TRUE(Manager.TimerExists(Handle));
	TickFrame(Manager, 0.001f);
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Manager.TimerExists(Handle));

	// From inside a callback it waits for the following Tick, not the running one.
	int32 Nested = 0;
	Manager.SetTimerForNextTick([&] { Manager.SetTimerForNextTick([&Nested] { ++Nested; }); });
	TickFrame(Manager, 0.01f);
	EXPECT_EQ(Nested, 0);
	TickFrame(Manager, 0.01f);
	EXPECT_EQ(Nested, 1);
}

TEST_F(FTimerManagerTest, SameTickFiresInExpiryOrderTiesInSetOrder)
{
	std::vector<int32> Order;
	FTimerHandle Handles[5];
	const float Rates[5] = {0.3f, 0.1f, 0.2f, 0.1f, 0.3f};
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Manager.SetTimer(Handles[Index], [&Order, Index] { Order.push_back(Index); }, Rates[Index], false);
	}
	TickFrame(Manager, 1.f);
	EXPECT_EQ(Order, (std::vector<int32>{1, 3, 2, 0, 4}));
}

TEST_F(FTimerManagerTest, ObjectBoundTimersFollowTheirObject)
{
	UTimerTestTarget* Target = NewObject<UTimerTestTarget>(GetTransientPackage());
	FTimerHandle Method;
	FTimerHandle ConstMethod;
	FTimerHandle Dynamic;
	FTimerHandle WeakLambda;
	int32 WeakLambdaCalls = 0;
	Manager.SetTimer(Method, Target, &UTimerTestTarget::OnTimer, 0.5f, true);
	Manager.SetTimer(ConstMethod, Target, &UTimerTestTarget::OnTimerConst, 0.5f, true);
	FTimerDynamicDelegate DynamicDelegate;
	DynamicDelegate.BindDynamic(Target, &UTimerTestTarget::OnDynamicTimer);
	Manager.SetTimer(Dynamic, DynamicDelegate, 0.5f, true);
	Manager.SetTimer(WeakLambda, FTimerDelegate::CreateWeakLambda(Target, [&WeakLambdaCalls] { ++WeakLambdaCalls; }), 0.5f, true);

	TickFrame(Manager, 0.6f);
	EXPECT_EQ(Target->TimerCalls, 1);
	EXPECT_EQ(Target->ConstTimerCalls, 1);
	EXPECT_EQ(Target->DynamicCalls, 1);
	EXPECT_EQ(WeakLambdaCalls, 1);

	// Destroyed: nothing fires any more and the timers go when they come due.
	Target->MarkAsGarbage();
	TickFrame(Manager, 0.5f);
	EXPECT_EQ(Target->TimerCalls, 1);
	EXPECT_EQ(Target->ConstTimerCalls, 1);
	EXPECT_EQ(Target->DynamicCalls, 1);
	EXPECT_EQ(WeakLambdaCalls, 1);
	EXPECT_EQ(Manager.GetNumTimers(), 0);
}

TEST_F(FTimerManagerTest, ClearAllTimersForObjectClearsEveryState)
{
	UTimerTestTarget* Target = NewObject<UTimerTestTarget>(GetTransientPackage());
	UTimerTestTarget* Other = NewObject<UTimerTestTarget>(GetTransientPackage());
	FTimerHandle Active;
	FTimerHandle Paused;
	FTimerHandle Pending;
	FTimerHandle OthersTimer;
	FTimerHandle Lambda;
	Manager.SetTimer(Active, Target, &UTimerTestTarget::OnTimer, 1.f, true);
	Manager.SetTimer(Paused, Target, &UTimerTestTarget::OnTimer, 1.f, true);
	Manager.PauseTimer(Paused);
	Manager.SetTimer(OthersTimer, Other, &UTimerTestTarget::OnTimer, 1.f, true);
	Manager.SetTimer(Lambda, [] {}, 1.f, true);
	++GFrameCounter;
	Manager.SetTimer(Pending, FTimerDelegate::CreateUObject(Target, &UTimerTestTarget::OnTimer), 1.f, true);
	ASSERT_TRUE(Manager.IsTimerPending(Pending));

	Manager.ClearAllTimersForObject(Target);
	EXPECT_FALSE(Manager.TimerExists(Active));
	EXPECT_FALSE(Manager.TimerExists(Paused));
	EXPECT_FALSE(Manager.TimerExists(Pending));
	EXPECT_TRUE(Manager.TimerExists(OthersTimer));
	EXPECT_TRUE(Manager.TimerExists(Lambda));
	Manager.Tick(5.f);
	EXPECT_EQ(Target->TimerCalls, 0);
	EXPECT_GT(Other->TimerCalls, 0);
}

TEST_F(FTimerManagerTest, EverySetCanBeWalkedAndClearedAsAMapIsLeft)
{
	FTimerHandle Active[3];
	FTimerHandle Paused[2];
	FTimerHandle Pending[2];
	for (FTimerHandle& Handle : Active)
	{
		Manager.SetTimer(Handle, [] {}, 1.f, true);
	}
	for (FTimerHandle& Handle : Paused)
	{
		Manager.SetTimer(Handle, [] {}, 1.f, true);
		Manager.PauseTimer(Handle);
	}
	++GFrameCounter;
	for (FTimerHandle& Handle : Pending)
	{
		Manager.SetTimer(Handle, [] {}, 1.f, true);
	}

	EXPECT_EQ(Manager.GetActiveTimerHandles().Num(), 3);
	EXPECT_EQ(Manager.GetPausedTimerHandles().Num(), 2);
	EXPECT_EQ(Manager.GetPendingTimerHandles().Num(), 2);
	int32 Walked = 0;
	Manager.ForEachTimer([&Walked](FTimerHandle) { ++Walked; });
	EXPECT_EQ(Walked, 7);

	// First each timer of the active heap (when it still exists), then paused, then pending.
	for (FTimerHandle Handle : Manager.GetActiveTimerHandles())
	{
		if (Manager.TimerExists(Handle))
		{
			Manager.ClearTimer(Handle);
		}
	}
	for (FTimerHandle Handle : Manager.GetPausedTimerHandles())
	{
		Manager.ClearTimer(Handle);
	}
	for (FTimerHandle Handle : Manager.GetPendingTimerHandles())
	{
		Manager.ClearTimer(Handle);
	}
	EXPECT_EQ(Manager.GetNumTimers(), 0);
	EXPECT_EQ(Manager.GetActiveTimerHandles().Num(), 0);
}

TEST_F(FTimerManagerTest, TimerWithoutACallKeepsItsState)
{
	FTimerHandle Cooldown;
	Manager.SetTimer(Cooldown, 1.f, false);
	EXPECT_TRUE(Manager.IsTimerActive(Cooldown));
	TickFrame(Manager, 0.5f);
	EXPECT_TRUE(Manager.IsTimerActive(Cooldown));
	TickFrame(Manager, 0.6f);
	EXPECT_FALSE(Manager.TimerExists(Cooldown));
}

// Many timers under random clears, pauses and replacements: every call comes at its due time, in
// order, exactly once, and nothing cleared ever fires.
TEST_F(FTimerManagerTest, RandomOperationsKeepTheHeapOrdered)
{
	constexpr int32 NumTimers = 2000;
	FRandomStream Random(1234);
	std::vector<FTimerHandle> Handles(NumTimers);
	std::vector<double> DueTimes(NumTimers, -1.0);
	std::vector<int32> Calls(NumTimers, 0);
	std::vector<bool> bCleared(NumTimers, false);
	double LastFireTime = -1.0;
	bool bOutOfOrder = false;
	for (int32 Index = 0; Index < NumTimers; ++Index)
	{
		const float Rate = Random.FRandRange(0.01f, 5.f);
		DueTimes[Index] = Manager.GetInternalTime() + double(Rate);
		Manager.SetTimer(Handles[Index], [&, Index]
			{
				++Calls[Index];
				// Calls within one Tick come in due order.
				bOutOfOrder |= DueTimes[Index] < LastFireTime;
				LastFireTime = DueTimes[Index];
			}, Rate, false);
	}
	for (int32 Index = 0; Index < NumTimers; Index += 3)
	{
		Manager.ClearTimer(Handles[Index]);
		bCleared[Index] = true;
	}
	for (int32 Index = 1; Index < NumTimers; Index += 7)
	{
		if (!bCleared[Index])
		{
			Manager.PauseTimer(Handles[Index]);
			Manager.UnPauseTimer(Handles[Index]);
		}
	}
	double Time = Manager.GetInternalTime();
	while (Manager.GetNumTimers() > 0)
	{
		LastFireTime = -1.0;
		const float Delta = Random.FRandRange(0.f, 0.2f);
		TickFrame(Manager, Delta);
		Time += double(Delta);
		for (int32 Index = 0; Index < NumTimers; ++Index)
		{
			if (!bCleared[Index])
			{
				ASSERT_EQ(Calls[Index], Time > DueTimes[Index] ? 1 : 0) << "timer " << Index;
			}
		}
	}
	EXPECT_FALSE(bOutOfOrder);
	for (int32 Index = 0; Index < NumTimers; ++Index)
	{
		EXPECT_EQ(Calls[Index], bCleared[Index] ? 0 : 1) << Index;
	}
}
}
