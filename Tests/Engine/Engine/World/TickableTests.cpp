// Tickable objects: conditions, tick types, pause, the world they belong to, and objects made or
// destroyed while others tick.

#include "WorldTestTypes.h"

#include "Tickable.h"

#include <gtest/gtest.h>

namespace TickableTestsPrivate
{
// A tickable whose answers are plain fields, so a test can set each condition directly. There is
// no call to register it: an object takes part in frames from its construction until its
// destruction.
class FRecordingTickable : public FTickableGameObject
{
public:
	bool bTickable = true;
	bool bWhenPaused = false;
	ETickableTickType TickType = ETickableTickType::Conditional;
	// Null means no world in particular, and such an object ticks with whichever world is stepped.
	UWorld* OwnWorld = nullptr;
	int32 TickCount = 0;
	float LastDelta = 0.f;
	TFunction<void()> OnTick;

	void Tick(float DeltaTime) override
	{
		++TickCount;
		LastDelta = DeltaTime;
		// Empty unless a test sets it. It runs after the counters are updated, so they already
		// include this tick.
		if (OnTick)
		{
			OnTick();
		}
	}
	bool IsTickable() const override { return bTickable; }
	bool IsTickableWhenPaused() const override { return bWhenPaused; }
	ETickableTickType GetTickableTickType() const override { return TickType; }
	UWorld* GetTickableGameObjectWorld() const override { return OwnWorld; }
	TStatId GetStatId() const override { RETURN_QUICK_DECLARE_CYCLE_STAT(FRecordingTickable, STATGROUP_Tickables); }
};
}

TEST(WorldTickableTest, ConditionsAndTickTypesDecideWhoTicks)
{
	using TickableTestsPrivate::FRecordingTickable;
	struct FCase
	{
		ETickableTickType Type;
		bool bTickable;
		bool bWhenPaused;
		bool bPausedWorld;
		bool bTicks;
	};
	// Always ticks even though bTickable is false, and Never does not although it is true. For
	// Conditional both answers count, and in a paused world bWhenPaused must be true as well.
	const FCase Cases[] = {
		{ETickableTickType::Conditional, true, false, false, true},
		{ETickableTickType::Conditional, false, false, false, false},
		{ETickableTickType::Always, false, false, false, true},
		{ETickableTickType::Never, true, false, false, false},
		{ETickableTickType::Conditional, true, false, true, false},
		{ETickableTickType::Conditional, true, true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		FHandBuiltWorld World;
		// New in each pass and declared after the world, so it is gone before that world is.
		FRecordingTickable Object;
		Object.TickType = Case.Type;
		Object.bTickable = Case.bTickable;
		Object.bWhenPaused = Case.bWhenPaused;
		World->bDebugPauseExecution = Case.bPausedWorld;
		World.Step(3, 0.1f);
		EXPECT_EQ(Object.TickCount, Case.bTicks ? 3 : 0) << int32(Case.Type) << Case.bTickable << Case.bWhenPaused << Case.bPausedWorld;
		if (Case.bTicks)
		{
			EXPECT_NEAR(Object.LastDelta, 0.1f, 1.e-6f);
		}
	}
}

TEST(WorldTickableTest, ObjectsOfAnotherWorldWait)
{
	FHandBuiltWorld First;
	FHandBuiltWorld Second;
	TickableTestsPrivate::FRecordingTickable Mine;
	Mine.OwnWorld = First.Get();
	TickableTestsPrivate::FRecordingTickable Anyone;
	Second.Step(2);
	EXPECT_EQ(Mine.TickCount, 0);
	EXPECT_EQ(Anyone.TickCount, 2);
	First.Step(1);
	EXPECT_EQ(Mine.TickCount, 1);
	// Two frames of Second and one of First; Mine has only the one frame of its own world.
	EXPECT_EQ(Anyone.TickCount, 3);
}

TEST(WorldTickableTest, ObjectsMayComeAndGoWhileOthersTick)
{
	using TickableTestsPrivate::FRecordingTickable;
	FHandBuiltWorld World;
	// Taken as a baseline, since tickables from elsewhere may already be registered.
	const int32 Before = FTickableGameObject::GetNumTickableObjects();
	FRecordingTickable* Doomed = new FRecordingTickable();
	TUniquePtr<FRecordingTickable> Made;
	FRecordingTickable Killer;
	// Deletes one object and makes another while the frame is still going through the tickables.
	// The check on Doomed makes this happen only once, though Killer ticks again.
	Killer.OnTick = [&Doomed, &Made]()
	{
		if (Doomed)
		{
			delete Doomed;
			Doomed = nullptr;
			Made = MakeUnique<FRecordingTickable>();
		}
	};
	// Killer registered after Doomed: Doomed ticks once before it goes.
	World.Step();
	EXPECT_EQ(Doomed, nullptr);
	ASSERT_TRUE(Made.IsValid());
	// Made during the frame, so it waits for the next one.
	EXPECT_EQ(Made->TickCount, 0);
	World.Step();
	EXPECT_EQ(Made->TickCount, 1);
	EXPECT_EQ(Killer.TickCount, 2);
	// Killer and Made remain; Doomed no longer counts.
	EXPECT_EQ(FTickableGameObject::GetNumTickableObjects(), Before + 2);
}
