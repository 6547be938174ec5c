// Curve timers: progress and end reports, curves and loops, callbacks that add or remove timers
// during the pass, and the engine tick that stops while paused.

#include "Core/SmartTimerManager.h"
#include "Curves/CurveFloat.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace SmartTimerManagerTestsPrivate
{
// One call of OnUpdate, kept by value so a test can still inspect it after the timer has ended and
// left the manager.
struct FReport
{
	float Value = 0.0f;
	float Remaining = 0.0f;
};

// The tests hold the manager only through a raw pointer, so it is added to the root set to keep
// garbage collection from taking it. Each test pairs this with RemoveFromRoot as its last step.
USmartTimerManager* MakeManager()
{
	USmartTimerManager* Manager = NewObject<USmartTimerManager>(GetTransientPackage());
	Manager->AddToRoot();
	return Manager;
}

// The lambdas capture the caller's pointers, so Reports and Finishes must outlive the timer's last
// tick. A null pointer leaves the matching delegate unbound, which the pause test uses for a timer
// without an end callback.
FSmartTimerData MakeTimer(float Duration, TArray<FReport>* Reports, int32* Finishes, bool bLoop = false)
{
	FSmartTimerData Timer;
	Timer.Duration = Duration;
	Timer.bLoop = bLoop;
	if (Reports)
	{
		Timer.OnUpdate.BindLambda([Reports](float Value, float Remaining) { Reports->Add(FReport{Value, Remaining}); });
	}
	if (Finishes)
	{
		Timer.OnFinished.BindLambda([Finishes]() { ++*Finishes; });
	}
	return Timer;
}

TEST(SmartTimerManagerTest, ReportsEveryFrameThenFinishesWithoutALastUpdate)
{
	FTestWorld World;
	USmartTimerManager* Manager = MakeManager();
	TArray<FReport> Reports;
	int32 Finishes = 0;
	Manager->AddTimer(1, MakeTimer(1.0f, &Reports, &Finishes));
	// Elapsed time goes 0.4, 0.8, 1.2. The third tick passes the duration of 1.0 yet still counts
	// as an update, with a remaining time of -0.2.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		Manager->Tick(0.4f);
	}
	ASSERT_EQ(Reports.Num(), 3);
	// Pairs of value and remaining time. Without a curve the value is the elapsed time itself.
	const float Expected[][2] = {{0.4f, 0.6f}, {0.8f, 0.2f}, {1.2f, -0.2f}};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_NEAR(Reports[Index].Value, Expected[Index][0], 1e-5f) << Index;
		EXPECT_NEAR(Reports[Index].Remaining, Expected[Index][1], 1e-5f) << Index;
	}
	EXPECT_EQ(Finishes, 0);
	// Elapsed time is already 1.2 when this tick begins, so it ends the timer and adds no fourth
	// report.
	Manager->Tick(0.4f);
	EXPECT_EQ(Finishes, 1);
	EXPECT_EQ(Reports.Num(), 3);
	EXPECT_FALSE(Manager->HasTimer(1));

	Manager->AddTimer(2, MakeTimer(0.0f, &Reports, &Finishes));
	Manager->Tick(0.4f);
	EXPECT_EQ(Finishes, 2) << "duration 0 finishes on the first tick";
	EXPECT_FALSE(Manager->HasTimer(2));
	Manager->RemoveFromRoot();
}

TEST(SmartTimerManagerTest, CurveShapesTheValueAndSetsTheLoopLength)
{
	FTestWorld World;
	USmartTimerManager* Manager = MakeManager();
	UCurveFloat* Curve = NewObject<UCurveFloat>(Manager);
	// The first run of 0.5 seconds stops at the peak of 10, while the last key at 2.0 gives the
	// length of the runs after it.
	Curve->FloatCurve.AddKey(0.0f, 0.0f);
	Curve->FloatCurve.AddKey(0.5f, 10.0f);
	Curve->FloatCurve.AddKey(2.0f, 0.0f);
	TArray<FReport> Reports;
	int32 Finishes = 0;
	FSmartTimerData Timer = MakeTimer(0.5f, &Reports, &Finishes, true);
	Timer.FloatCurve = Curve;
	Manager->AddTimer(7, Timer);

	Manager->Tick(0.5f);
	ASSERT_EQ(Reports.Num(), 1);
	EXPECT_FLOAT_EQ(Reports[0].Value, 10.0f);
	// Elapsed time has reached the duration of 0.5 exactly, which is enough to finish. The new run
	// starts from 0 and this tick's 0.5 seconds are not credited to it.
	Manager->Tick(0.5f);
	EXPECT_EQ(Finishes, 1);
	ASSERT_TRUE(Manager->HasTimer(7)) << "a looping timer stays";
	EXPECT_FLOAT_EQ(Manager->Timers[7].Duration, 2.0f) << "the second run lasts the curve's length";
	EXPECT_FLOAT_EQ(Manager->Timers[7].Elapsed, 0.0f);
	Manager->RemoveFromRoot();
}

TEST(SmartTimerManagerTest, CallbacksMayAddAndRemoveTimersDuringThePass)
{
	FTestWorld World;
	USmartTimerManager* Manager = MakeManager();
	int32 OtherUpdates = 0;
	int32 AddedUpdates = 0;
	int32 Restarts = 0;

	// Timer 1 removes timer 2 and adds timer 3 from its update; timer 4 restarts itself from its
	// own end, which must not be undone by the removal of the finished timer.
	FSmartTimerData Remover;
	// Far longer than the two ticks of 0.1, so this timer cannot end and disturb the set by
	// itself.
	Remover.Duration = 10.0f;
	Remover.OnUpdate.BindLambda([Manager, &AddedUpdates](float, float)
	{
		Manager->RemoveTimer(2);
		if (!Manager->HasTimer(3))
		{
			FSmartTimerData Added;
			Added.Duration = 10.0f;
			Added.OnUpdate.BindLambda([&AddedUpdates](float, float) { ++AddedUpdates; });
			// Enough new entries to make the map grow under the pass.
			for (int32 Id = 3; Id < 40; ++Id)
			{
				// Ids 3 to 39 share one counter, so one full pass over them adds 37.
				Manager->AddTimer(Id, Added);
			}
		}
	});
	Manager->AddTimer(1, Remover);
	FSmartTimerData Other;
	Other.Duration = 10.0f;
	Other.OnUpdate.BindLambda([&OtherUpdates](float, float) { ++OtherUpdates; });
	Manager->AddTimer(2, Other);
	FSmartTimerData Restarting;
	// A duration of 0 ends in the first pass, so the callback puts the new timer under id 100
	// while the finished one is still being handled.
	Restarting.Duration = 0.0f;
	Restarting.OnFinished.BindLambda([Manager, &Restarts]()
	{
		++Restarts;
		FSmartTimerData Again;
		Again.Duration = 5.0f;
		Manager->AddTimer(100, Again);
	});
	Manager->AddTimer(100, Restarting);

	Manager->Tick(0.1f);
	EXPECT_EQ(OtherUpdates, 0) << "removed before its turn";
	EXPECT_EQ(AddedUpdates, 0) << "added timers start with the next pass";
	EXPECT_EQ(Restarts, 1);
	ASSERT_TRUE(Manager->HasTimer(100)) << "the replacement from the end callback stays";
	EXPECT_FLOAT_EQ(Manager->Timers[100].Duration, 5.0f);

	Manager->Tick(0.1f);
	EXPECT_EQ(AddedUpdates, 37);
	Manager->RemoveFromRoot();
}

TEST(SmartTimerManagerTest, EngineTicksTheTimersExceptWhilePaused)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	USmartTimerManager* Manager = MakeManager();
	TArray<FReport> Reports;
	Manager->AddTimer(1, MakeTimer(100.0f, &Reports, nullptr));
	// Nothing here calls Tick by hand: the reports can only come from the engine's own frames.
	World.Step(3);
	EXPECT_EQ(Reports.Num(), 3);
	World.SetPaused(true);
	World.Step(3);
	EXPECT_EQ(Reports.Num(), 3);
	World.SetPaused(false);
	World.Step();
	EXPECT_EQ(Reports.Num(), 4);
	// Seven frames were stepped, but the three paused ones must add no time.
	EXPECT_NEAR(Manager->Timers[1].Elapsed, 4.0 * World.GetFrameSeconds(), 1e-4);
	Manager->RemoveFromRoot();
}
}
