// Tick functions: groups, prerequisites, intervals, enable/disable, pause, ticks of actors spawned
// mid-frame, dilation of actors and their components, and the frame's order.

#include "WorldTestTypes.h"

#include "Engine/Level.h"
#include "Engine/TickTaskManager.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

namespace TickTestsPrivate
{
// Spawns an actor with a fixed name and then sets its tick group, so the spawn order and the group
// order can be chosen apart. Gives null if the name is already taken, hence the check.
AWorldTestActor* SpawnNamed(FHandBuiltWorld& World, const TCHAR* Name, ETickingGroup Group = TG_PrePhysics)
{
	FActorSpawnParameters Params;
	Params.Name = FName(Name);
	AWorldTestActor* Actor = World.Spawn<AWorldTestActor>(Params);
	if (Actor)
	{
		// In a running world the actor has begun play by now, so the change must take effect on
		// the next frame and not only at registration.
		Actor->PrimaryActorTick.TickGroup = Group;
	}
	return Actor;
}

// A tick function that is not an actor's: writes its name when it ticks.
struct FNamedTickFunction : public FTickFunction
{
	FString Name;
	int32 TickCount = 0;

	explicit FNamedTickFunction(const TCHAR* InName)
		: Name(InName)
	{
		// Without this the function would not be registered; the actor Never further down shows
		// the same rule.
		bCanEverTick = true;
	}
	void ExecuteTick(float, ELevelTick, ENamedThreads::Type, const FGraphEventRef&) override
	{
		++TickCount;
		// Uses the same "<Name>:Tick" form as the actors, so that NamesWith can return both kinds
		// in one sequence.
		FWorldTestLog::Add(Name + TEXT(":Tick"));
	}
	FString DiagnosticMessage() override { return Name; }
};
}

class WorldTickTest : public ::testing::Test
{
protected:
	void SetUp() override { FWorldTestLog::Reset(); }
};

TEST_F(WorldTickTest, GroupsRunInFrameOrderAroundThePhysicsStep)
{
	FHandBuiltWorld World;
	// Spawned in reverse order, so only the groups can put them right.
	TickTestsPrivate::SpawnNamed(World, TEXT("Late"), TG_PostUpdateWork);
	TickTestsPrivate::SpawnNamed(World, TEXT("Post"), TG_PostPhysics);
	TickTestsPrivate::SpawnNamed(World, TEXT("During"), TG_DuringPhysics);
	TickTestsPrivate::SpawnNamed(World, TEXT("Pre"), TG_PrePhysics);
	// The delegate is global and would outlive this test, so the handler is removed by its handle
	// right after the frame.
	const FDelegateHandle Handle = FWorldDelegates::OnWorldPhysicsStep.AddLambda([](UWorld*, float) { FWorldTestLog::Add(TEXT("Physics:Step")); });

	// The spawns have written their start-up entries; they are dropped because the whole log is
	// compared below.
	FWorldTestLog::Reset();
	World.Step();
	FWorldDelegates::OnWorldPhysicsStep.Remove(Handle);
	// The physics step falls after the TG_PrePhysics group and before TG_DuringPhysics.
	const TArray<FString> Expected = {TEXT("Pre:Tick"), TEXT("Physics:Step"), TEXT("During:Tick"), TEXT("Post:Tick"), TEXT("Late:Tick")};
	EXPECT_EQ(FWorldTestLog::Get(), Expected);
}

TEST_F(WorldTickTest, PrerequisitesTickFirstWithinAndAcrossGroups)
{
	FHandBuiltWorld World;
	AWorldTestActor* A = TickTestsPrivate::SpawnNamed(World, TEXT("A"));
	AWorldTestActor* B = TickTestsPrivate::SpawnNamed(World, TEXT("B"));
	AWorldTestActor* C = TickTestsPrivate::SpawnNamed(World, TEXT("C"));
	AWorldTestActor* Early = TickTestsPrivate::SpawnNamed(World, TEXT("Early"), TG_PrePhysics);
	AWorldTestActor* Later = TickTestsPrivate::SpawnNamed(World, TEXT("Later"), TG_PostPhysics);
	TickTestsPrivate::SpawnNamed(World, TEXT("Plain"), TG_DuringPhysics);
	// A after B after C (registered in the opposite order); Early waits for Later's group.
	A->AddTickPrerequisiteActor(B);
	B->AddTickPrerequisiteActor(C);
	Early->AddTickPrerequisiteActor(Later);

	World.Step();
	// Early asks for TG_PrePhysics but waits for Later in TG_PostPhysics, so it is moved there and
	// ticks after Later. Plain, in TG_DuringPhysics, therefore comes before both.
	const TArray<FString> Expected = {TEXT("C"), TEXT("B"), TEXT("A"), TEXT("Plain"), TEXT("Later"), TEXT("Early")};
	EXPECT_EQ(FWorldTestLog::NamesWith(TEXT("Tick")), Expected);
	// The actual group is worked out from the prerequisites, while TickGroup keeps what was asked
	// for. That is what lets Early go back once Later is disabled.
	EXPECT_EQ(Early->PrimaryActorTick.GetActualTickGroup(), TG_PostPhysics);
	EXPECT_EQ(Early->PrimaryActorTick.TickGroup, TG_PrePhysics);

	// A disabled prerequisite no longer holds anyone back.
	Later->SetActorTickEnabled(false);
	FWorldTestLog::Reset();
	World.Step();
	EXPECT_EQ(FWorldTestLog::NamesWith(TEXT("Tick")), (TArray<FString>{TEXT("C"), TEXT("B"), TEXT("A"), TEXT("Early"), TEXT("Plain")}));
	EXPECT_EQ(Early->PrimaryActorTick.GetActualTickGroup(), TG_PrePhysics);
}

TEST_F(WorldTickTest, APrerequisiteCycleStillTicksEveryoneOnce)
{
	FHandBuiltWorld World;
	AWorldTestActor* A = TickTestsPrivate::SpawnNamed(World, TEXT("A"));
	AWorldTestActor* B = TickTestsPrivate::SpawnNamed(World, TEXT("B"));
	A->AddTickPrerequisiteActor(B);
	B->AddTickPrerequisiteActor(A);
	// Each actor waits for the other, so no order can satisfy both. The test asks only that both
	// tick once in each of the 3 frames and leaves their order open.
	World.Step(3);
	EXPECT_EQ(A->TickCount, 3);
	EXPECT_EQ(B->TickCount, 3);
}

TEST_F(WorldTickTest, PrerequisitesOfPlainTickFunctionsAndRemoval)
{
	FHandBuiltWorld World;
	AWorldTestActor* Owner = TickTestsPrivate::SpawnNamed(World, TEXT("Owner"));
	// Declared after the world, so both functions are destroyed before it, while the level they
	// are registered in still exists.
	TickTestsPrivate::FNamedTickFunction First(TEXT("First"));
	TickTestsPrivate::FNamedTickFunction Second(TEXT("Second"));
	// Registered before First on purpose: only the prerequisite can then make First tick ahead of
	// it. Once that is removed, the order falls back to Owner, Second, First.
	Second.RegisterTickFunction(World->PersistentLevel);
	First.RegisterTickFunction(World->PersistentLevel);
	EXPECT_TRUE(First.IsTickFunctionRegistered());
	// A prerequisite is a pair of an object and a tick function. Owner does not contain First; it
	// is the object whose lifetime decides whether the link still counts.
	Second.AddPrerequisite(Owner, First);
	EXPECT_EQ(Second.GetPrerequisites().Num(), 1);

	FWorldTestLog::Reset();
	World.Step();
	EXPECT_EQ(FWorldTestLog::NamesWith(TEXT("Tick")), (TArray<FString>{TEXT("Owner"), TEXT("First"), TEXT("Second")}));

	Second.RemovePrerequisite(Owner, First);
	EXPECT_EQ(Second.GetPrerequisites().Num(), 0);
	FWorldTestLog::Reset();
	World.Step();
	EXPECT_EQ(FWorldTestLog::NamesWith(TEXT("Tick")), (TArray<FString>{TEXT("Owner"), TEXT("Second"), TEXT("First")}));

	// Once the prerequisite's owner is gone the link is ignored.
	Second.AddPrerequisite(Owner, First);
	World->DestroyActor(Owner);
	World.Step();
	// One tick for each of the three frames so far. A link that still held after Owner was
	// destroyed could have kept Second waiting.
	EXPECT_EQ(Second.TickCount, 3);

	// Destroying a registered function unregisters it (no dangling entry in the level).
	{
		TickTestsPrivate::FNamedTickFunction Temporary(TEXT("Temporary"));
		Temporary.RegisterTickFunction(World->PersistentLevel);
	}
	// This frame would touch the dead function if its destructor had left it registered.
	World.Step();
	First.UnRegisterTickFunction();
	EXPECT_FALSE(First.IsTickFunctionRegistered());
	World.Step();
	// Four frames ran while First was registered; the fifth, after the unregistering, adds
	// nothing.
	EXPECT_EQ(First.TickCount, 4);
}

TEST_F(WorldTickTest, IntervalsTickOnTheirCoolDownWithTheTimeSinceTheLastTick)
{
	struct FCase
	{
		float Interval;
		int32 Frames;
		int32 ExpectedTicks;
	};
	// Frames of 1/60 s; an interval set at run time starts a full cool-down.
	const FCase Cases[] = {
		{0.f, 60, 60},
		{0.1f, 60, 10},
		{0.25f, 60, 4},
		{0.5f, 61, 2},
		{2.f, 60, 0},
	};
	// At 1/60 s a frame, 0.1 s is 6 frames, so 60 frames give 10 ticks, and 0.25 s is 15 frames,
	// giving 4. For 0.5 s the ticks fall at about frames 30 and 60 of 61, and 2 s would need 120
	// frames, so none come.
	for (const FCase& Case : Cases)
	{
		FHandBuiltWorld World;
		AWorldTestActor* Actor = World.Spawn<AWorldTestActor>();
		Actor->SetActorTickInterval(Case.Interval);
		World.Step(Case.Frames);
		EXPECT_EQ(Actor->TickCount, Case.ExpectedTicks) << Case.Interval;
		if (Case.ExpectedTicks > 0)
		{
			// The delta is the time since the last tick, not the frame's. With interval 0 that is
			// one frame, hence the maximum with 1/60.
			EXPECT_NEAR(Actor->LastDelta, FMath::Max(Case.Interval, 1.f / 60.f), 1.e-4f) << Case.Interval;
		}
	}
}

TEST_F(WorldTickTest, AnIntervalFromTheDefaultsTicksAtOnceThenGathersTime)
{
	FHandBuiltWorld World;
	AWorldTestActor* Template = World.Spawn<AWorldTestActor>();
	// Written straight to the field, not through SetActorTickInterval, so the copy starts without
	// a running cool-down and ticks in its first frame.
	Template->PrimaryActorTick.TickInterval = 0.5f;
	FActorSpawnParameters Params;
	Params.Template = Template;
	AWorldTestActor* Actor = World.Spawn<AWorldTestActor>(Params);

	World.Step();
	EXPECT_EQ(Actor->TickCount, 1);
	EXPECT_NEAR(Actor->LastDelta, 1.f / 60.f, 1.e-6f);
	// 30 frames of 1/60 s make exactly one interval of 0.5 s.
	World.Step(30);
	EXPECT_EQ(Actor->TickCount, 2);
	EXPECT_NEAR(Actor->LastDelta, 0.5f, 1.e-4f);
	EXPECT_NEAR(Actor->PrimaryActorTick.GetLastTickGameTimeSeconds(), World->GetTimeSeconds(), 1.e-4);

	// Paused frames do not count toward the interval.
	World->bDebugPauseExecution = true;
	// 30 frames would be enough for a tick if paused time counted. Instead the next 29 running
	// frames still leave the count at 2, and only the 30th brings the third tick.
	World.Step(30);
	World->bDebugPauseExecution = false;
	World.Step(29);
	EXPECT_EQ(Actor->TickCount, 2);
	World.Step();
	EXPECT_EQ(Actor->TickCount, 3);
	EXPECT_NEAR(Actor->LastDelta, 0.5f, 1.e-4f);
}

TEST_F(WorldTickTest, CanEverTickStartEnabledAndRunTimeEnabling)
{
	FHandBuiltWorld World;
	// Class defaults decide; a spawn template carries them to the new actor.
	AWorldTestActor* Template = World.Spawn<AWorldTestActor>();
	Template->PrimaryActorTick.bStartWithTickEnabled = false;
	FActorSpawnParameters Params;
	Params.Template = Template;
	AWorldTestActor* StartsOff = World.Spawn<AWorldTestActor>(Params);
	// Put back so that the next copy differs from the defaults only in bCanEverTick. Each copy
	// takes the template's settings as they are at its spawn.
	Template->PrimaryActorTick.bStartWithTickEnabled = true;
	Template->PrimaryActorTick.bCanEverTick = false;
	AWorldTestActor* Never = World.Spawn<AWorldTestActor>(Params);
	ASSERT_TRUE(StartsOff && Never);

	World.Step();
	EXPECT_EQ(StartsOff->TickCount, 0);
	EXPECT_FALSE(StartsOff->IsActorTickEnabled());
	EXPECT_EQ(Never->TickCount, 0);
	EXPECT_FALSE(Never->PrimaryActorTick.IsTickFunctionRegistered());

	StartsOff->SetActorTickEnabled(true);
	// Enabling cannot make up for bCanEverTick being false: the function was never registered, so
	// the count stays at 0.
	Never->SetActorTickEnabled(true);
	World.Step(2);
	EXPECT_EQ(StartsOff->TickCount, 2);
	EXPECT_EQ(Never->TickCount, 0);

	StartsOff->SetActorTickEnabled(false);
	World.Step(2);
	EXPECT_EQ(StartsOff->TickCount, 2);
}

TEST_F(WorldTickTest, PausedWorldsTickOnlyWhatTicksEvenWhenPaused)
{
	FHandBuiltWorld World;
	AWorldTestActor* Normal = World.Spawn<AWorldTestActor>();
	AWorldTestActor* PauseTicker = World.Spawn<AWorldTestActor>();
	PauseTicker->SetTickableWhenPaused(true);

	World->bDebugPauseExecution = true;
	EXPECT_TRUE(World->IsPaused());
	World.Step(3);
	EXPECT_EQ(Normal->TickCount, 0);
	EXPECT_EQ(PauseTicker->TickCount, 3);
	// The tick type lets an actor tell a paused frame from a normal one; the delta below is still
	// a full frame.
	EXPECT_EQ(PauseTicker->LastTickType, LEVELTICK_PauseTick);
	EXPECT_NEAR(PauseTicker->LastDelta, 1.f / 60.f, 1.e-6f);

	World->bDebugPauseExecution = false;
	World.Step();
	EXPECT_EQ(Normal->TickCount, 1);
	EXPECT_EQ(Normal->LastTickType, LEVELTICK_All);
	// Three ticks while paused and one after.
	EXPECT_EQ(PauseTicker->TickCount, 4);
}

TEST_F(WorldTickTest, ActorsSpawnedDuringAFrameTickFromTheNextFrame)
{
	FHandBuiltWorld World;
	AWorldTestActor* Spawner = World.Spawn<AWorldTestActor>();
	AWorldTestActor* Spawned = nullptr;
	// Spawned is captured by reference and filled in during the first Step, inside the spawner's
	// own tick.
	Spawner->OnNextTick = [&Spawned](AWorldTestActor* Self) { Spawned = Self->GetWorld()->SpawnActor<AWorldTestActor>(AWorldTestActor::StaticClass(), FActorSpawnParameters()); };
	World.Step();
	ASSERT_NE(Spawned, nullptr);
	EXPECT_TRUE(Spawned->HasActorBegunPlay());
	// BeginPlay ran within the spawn, but the new actor is left out of the frame in progress.
	EXPECT_EQ(Spawned->TickCount, 0);
	World.Step();
	EXPECT_EQ(Spawned->TickCount, 1);
}

TEST_F(WorldTickTest, CustomDilationScalesTheActorAndItsComponents)
{
	FHandBuiltWorld World;
	AWorldTestComponentActor* Actor = World.Spawn<AWorldTestComponentActor>();
	ASSERT_TRUE(Actor && Actor->Ticker);
	AWorldTestActor* Slow = World.Spawn<AWorldTestActor>();
	Slow->CustomTimeDilation = 0.5f;
	Actor->CustomTimeDilation = 0.25f;

	// A frame of 0.1 s becomes 0.05 s for Slow (0.5) and 0.025 s for the component, which has no
	// dilation of its own here and takes its actor's 0.25.
	World.Step(1, 0.1f);
	EXPECT_NEAR(Slow->LastDelta, 0.05f, 1.e-6f);
	EXPECT_EQ(Actor->Ticker->TickCount, 1);
	EXPECT_NEAR(Actor->Ticker->LastDelta, 0.025f, 1.e-6f);
}

TEST_F(WorldTickTest, FrameOrderGroupsTimersTickablesLatentDeliveriesThenRemoval)
{
	FHandBuiltWorld World;
	AWorldTestActor* Actor = World.Spawn<AWorldTestActor>();
	// The last group used in these tests, so its entry ahead of Timer:Fire shows that timers wait
	// for the late groups too.
	Actor->PrimaryActorTick.TickGroup = TG_PostUpdateWork;
	FTimerHandle Handle;
	// The delay is shorter than a frame and the timer does not loop, so it fires once, in the
	// second Step.
	World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateLambda([]() { FWorldTestLog::Add(TEXT("Timer:Fire")); }), 0.001f, false);
	// A timer set outside the frame starts counting at the next timer tick.
	World.Step();
	const FDelegateHandle PostTick = FWorldDelegates::OnWorldPostActorTick.AddLambda([Actor](UWorld*, ELevelTick, float)
	{
		FWorldTestLog::Add(TEXT("Post:Delivery"));
		// Destroyed in the frame's deliveries, still gone from the level when the frame ends.
		Actor->Destroy();
	});

	FWorldTestLog::Reset();
	World.Step();
	// Removed before anything can fail the test: the handler holds a pointer to this test's actor
	// and would fire for any world.
	FWorldDelegates::OnWorldPostActorTick.Remove(PostTick);
	// EndPlay comes straight after the delivery because Destroy ends play at once; only the
	// removal from the level waits for the end of the frame.
	const TArray<FString> Expected = {Actor->GetName() + TEXT(":Tick"), TEXT("Timer:Fire"), TEXT("Post:Delivery"), Actor->GetName() + TEXT(":EndPlay")};
	EXPECT_EQ(FWorldTestLog::Get(), Expected);
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Actor));
}

TEST_F(WorldTickTest, TenThousandActorsTickEveryFrame)
{
	FHandBuiltWorld World;
	TArray<AWorldTestBareActor*> Actors;
	for (int32 Index = 0; Index < 10000; ++Index)
	{
		AWorldTestBareActor* Actor = World.Spawn<AWorldTestBareActor>();
		// A long chain of prerequisites in reverse spawn order must not blow the stack or go quadratic.
		if (Actors.Num() > 0)
		{
			// Each actor waits for the one spawned after it, which makes a chain of 9,999 links:
			// the last one spawned has to tick first and Actors[0] last.
			Actors.Last()->AddTickPrerequisiteActor(Actor);
		}
		Actors.Add(Actor);
	}
	World.Step(2);
	// Counts one frame, not both, and exactly one tick per actor, so nothing else in this world
	// may tick.
	EXPECT_EQ(FTickTaskManager::Get().GetNumTicksLastFrame(), 10000);
	EXPECT_EQ(Actors[0]->TickCount, 2);
	EXPECT_EQ(Actors.Last()->TickCount, 2);
}
