// Perception in a real world: AI controllers with perception components look at pawns through
// real line traces (seen, lost behind a wall, kept up to the lose-sight radius, bounded traces per
// frame, targets that test themselves), hear noises after the time sound needs to reach them,
// perceive damage, touch and team news, forget after MaxAge, and a hearing sense that replaces
// the engine's takes over MakeNoise.

#include "PerceptionTestTypes.h"
#include "TestWorld.h"

#include "Components/BoxComponent.h"
#include "Misc/ConfigCacheIni.h"
#include "Perception/AIPerceptionStimuliSourceComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Damage.h"
#include "Perception/AISenseConfig_Hearing.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISenseConfig_Team.h"
#include "Perception/AISenseConfig_Touch.h"
#include "Perception/AISense_Damage.h"
#include "Perception/AISense_Sight.h"
#include "Perception/AISense_Team.h"
#include "Perception/AISense_Touch.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>

namespace PerceptionTestsPrivate
{
// Two different team numbers make hostile sides under the engine's default attitude rule, and
// equal numbers make friends.
const FGenericTeamId ListenerTeam(1);
const FGenericTeamId EnemyTeam(2);
constexpr double EyeHeight = 100.0;

// The defaults detect enemies alone, within 60 degrees to each side of the view direction. The
// lose radius is larger than the sight radius, so a target once seen is kept for a further 500 cm.
// A negative AutoSuccessRange turns that feature off, and a MaxAge of 0 means a stimulus does not
// expire.
struct FSightSettings
{
	float SightRadius = 1000.f;
	float LoseSightRadius = 1500.f;
	float PeripheralAngle = 60.f;
	bool bDetectAll = false;
	float AutoSuccessRange = -1.f;
	float MaxAge = 0.f;
};

// One test world with helpers to place listeners, pawns and walls.
class FPerceptionScene
{
public:
	FPerceptionScene()
		: World(FTestWorldOptions::WithoutPlayer())
	{
	}

	UWorld* GetWorld() const { return World.GetWorld(); }
	UAIPerceptionSystem* GetSystem() const { return UAIPerceptionSystem::GetCurrent(*World.GetWorld()); }

	APerceptionTestPawn* SpawnPawn(const FVector& Location, FGenericTeamId Team, double Yaw = 0.0, UClass* Class = APerceptionTestPawn::StaticClass())
	{
		FActorSpawnParameters Params;
		// Pawns may be placed overlapping. The touch case puts one 60 cm from the listener, while
		// two capsules of radius 34 need 68 cm to stand clear, and the spawn must still succeed
		// there.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		APerceptionTestPawn* Pawn = World.Spawn<APerceptionTestPawn>(Class, FTransform(FRotator(0.0, Yaw, 0.0), Location), Params);
		if (Pawn != nullptr)
		{
			Pawn->SetGenericTeamId(Team);
		}
		return Pawn;
	}

	// A controller (team ListenerTeam) possessing a pawn at Location facing Yaw.
	APerceptionTestController* SpawnListener(const FVector& Location, double Yaw = 0.0, FGenericTeamId Team = ListenerTeam)
	{
		APerceptionTestController* Controller = World.Spawn<APerceptionTestController>();
		APerceptionTestPawn* Body = SpawnPawn(Location, Team, Yaw);
		if (Controller == nullptr || Body == nullptr)
		{
			return nullptr;
		}
		// The team goes on the controller as well as on the body, since either may be asked for
		// it. It is set before Possess, so whatever possession triggers already finds the right
		// team.
		Controller->SetGenericTeamId(Team);
		Controller->Possess(Body);
		return Controller;
	}

	// Extent is a half size around Center. A wall at x 300 with extent (20, 200, 200) fills x 280
	// to 320, y -200 to 200 and, at EyeHeight, z -100 to 300, so it stands across the eye line of
	// a listener at the origin. The box has its constructor size until SetBoxExtent runs. Callers
	// get null if the spawn fails.
	APerceptionTestWall* AddWall(const FVector& Center, const FVector& Extent)
	{
		APerceptionTestWall* Wall = World.Spawn<APerceptionTestWall>(APerceptionTestWall::StaticClass(), FTransform(Center));
		if (Wall != nullptr)
		{
			Wall->Box->SetBoxExtent(Extent);
		}
		return Wall;
	}

	// The enemy flag is left at its class default, and the enemy cases depend on that being on.
	// Neutrals and friends are switched together by bDetectAll.
	UAISenseConfig_Sight* ConfigureSight(APerceptionTestController& Listener, const FSightSettings& Settings)
	{
		UAISenseConfig_Sight* Config = NewObject<UAISenseConfig_Sight>(Listener.GetAIPerceptionComponent());
		Config->SightRadius = Settings.SightRadius;
		Config->LoseSightRadius = Settings.LoseSightRadius;
		Config->PeripheralVisionAngleDegrees = Settings.PeripheralAngle;
		Config->AutoSuccessRangeFromLastSeenLocation = Settings.AutoSuccessRange;
		Config->SetMaxAge(Settings.MaxAge);
		Config->DetectionByAffiliation.bDetectNeutrals = Settings.bDetectAll;
		Config->DetectionByAffiliation.bDetectFriendlies = Settings.bDetectAll;
		// ConfigureSense comes after the fields are filled in, so the listener is set up from the
		// finished config and not from the class defaults.
		Listener.GetAIPerceptionComponent()->ConfigureSense(*Config);
		return Config;
	}

	// Works for senses that need few settings or none. A null Setup leaves the TFunction unset, so
	// the config keeps its class defaults. Setup runs before ConfigureSense for the same reason as
	// in ConfigureSight. Tests fetch a sense instance after this call, as configuring a listener
	// for a sense is what brings the instance into being.
	template<class TConfig>
	TConfig* Configure(APerceptionTestController& Listener, TFunction<void(TConfig&)> Setup = nullptr)
	{
		TConfig* Config = NewObject<TConfig>(Listener.GetAIPerceptionComponent());
		if (Setup)
		{
			Setup(*Config);
		}
		Listener.GetAIPerceptionComponent()->ConfigureSense(*Config);
		return Config;
	}

	// Must run before the events a test wants to count. Delegates hold their objects weakly, so
	// the strong pointer in Recorders is what keeps the recorder from being garbage collected
	// during the test. The returned pointer is to the object and not to the array element, so it
	// stays good when more recorders are added.
	UPerceptionTestRecorder* Record(APerceptionTestController& Listener)
	{
		Recorders.Emplace(NewObject<UPerceptionTestRecorder>());
		UPerceptionTestRecorder* Recorder = Recorders.Last().Get();
		Recorder->Listen(*Listener.GetAIPerceptionComponent());
		return Recorder;
	}

	// Asks for what is sensed at this moment. A target that was lost but not yet forgotten gives
	// false here, though it is still among the known actors.
	bool Perceives(APerceptionTestController& Listener, AActor* Target, TSubclassOf<UAISense> Sense) const
	{
		TArray<AActor*> Actors;
		Listener.GetAIPerceptionComponent()->GetCurrentlyPerceivedActors(Sense, Actors);
		return Actors.Contains(Target);
	}

	// World is declared before Recorders, so it is built first and torn down last; the recorders
	// are released while the world still exists.
	FTestWorld World;
	TArray<TStrongObjectPtr<UPerceptionTestRecorder>> Recorders;
};

// Gives a point at eye height, at Distance in the horizontal plane from the origin, turned from
// the x axis towards the y axis. A listener at the origin with yaw 0 looks along x, so Degrees is
// also the angle off its view direction. AtAngle(500, 90) is (0, 500, 100), give or take rounding.
FVector AtAngle(double Distance, double Degrees)
{
	const double Radians = FMath::DegreesToRadians(Degrees);
	return FVector(Distance * FMath::Cos(Radians), Distance * FMath::Sin(Radians), EyeHeight);
}

// Sets the hearing sense's class config for the life of the scope (the sense copies it when a
// world makes its instance, so the scope goes between booting the world and the first listener).
class FScopedSpeedOfSound
{
public:
	// Takes the square of the speed in cm/s, so 1000 * 1000 means 1000 cm/s. The old value is read
	// before Set overwrites it, and the destructor writes it back the same way, because the config
	// and the class defaults outlive the test and would affect later ones.
	explicit FScopedSpeedOfSound(float SpeedOfSoundSq)
	{
		UAISense_Hearing* Defaults = GetMutableDefault<UAISense_Hearing>();
		Section = Defaults->GetConfigSection();
		OldValue = Defaults->GetSpeedOfSoundSq();
		Set(SpeedOfSoundSq);
	}
	~FScopedSpeedOfSound() { Set(OldValue); }

private:
	void Set(float Value)
	{
		// Both steps are needed: SetFloat changes the loaded config values, and LoadConfig copies
		// them from there into the class default object that new sense instances start from.
		GConfig->SetFloat(*Section, TEXT("SpeedOfSoundSq"), Value, GGameIni);
		GetMutableDefault<UAISense_Hearing>()->LoadConfig();
	}

	FString Section;
	float OldValue = 0.f;
};

// Puts the AI module's make-noise handler back however the test ends.
struct FScopedDefaultMakeNoise
{
	// The delegate is static on AActor and shared by the whole process. Without this, later tests
	// would send their noises to the handler that the last test installed.
	~FScopedDefaultMakeNoise() { AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl)); }
};
}

using namespace PerceptionTestsPrivate;

// ---- Scheduling ----

TEST(AIPerceptionSystem, SensesUpdateWhenTheTimeTheyAskedForHasPassed)
{
	struct FCase
	{
		const char* Name;
		float Interval;
		// Updates in the first second, then after an immediate update is asked for.
		int32 InFirstSecond;
	};
	const FCase Cases[] = {
		{"every quarter second", 0.25f, 4},
		{"every frame", 0.f, 60},
		{"asleep until asked", TNumericLimits<float>::Max(), 1},
	};
	for (const FCase& Case : Cases)
	{
		// Each case gets a world of its own, so no update times or registered senses carry over
		// from the case before.
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		Scene.Configure<UPerceptionTestTimedSenseConfig>(*Listener);
		UPerceptionTestTimedSense* Sense = Scene.GetSystem()->GetSenseInstance<UPerceptionTestTimedSense>();
		ASSERT_NE(Sense, nullptr);
		// Set before the first tick, so the very first Update already returns the wait of this
		// case.
		Sense->Interval = Case.Interval;
		// The first update comes with the first tick; 60 frames make a second.
		Scene.World.Step(60);
		// With an interval of 0.25 s, or 15 frames, updates fall on frames 1, 16, 31 and 46, and
		// the next would be due on frame 61: four in the first second. An interval of 0 gives one
		// per frame, 60 in all, and the largest float leaves just the first one.
		EXPECT_EQ(Sense->UpdateTimes.Num(), Case.InFirstSecond);
		for (int32 Index = 1; Index < Sense->UpdateTimes.Num(); ++Index)
		{
			// An update can happen only on a frame, so the expected gap is the interval or one
			// frame, whichever is larger, with a frame of tolerance. The sleeping case has one
			// entry and skips this loop.
			EXPECT_NEAR(Sense->UpdateTimes[Index] - Sense->UpdateTimes[Index - 1], FMath::Max(Case.Interval, float(Scene.World.GetFrameSeconds())), Scene.World.GetFrameSeconds() + 1e-6);
		}
		const int32 Before = Sense->UpdateTimes.Num();
		// The request must wake even the sense that sleeps for ever, and it must add exactly one
		// update on the next frame, not a second one where a regular update is due as well.
		Sense->RequestImmediateUpdate();
		Scene.World.Step(1);
		EXPECT_EQ(Sense->UpdateTimes.Num(), Before + 1);
	}
}

// ---- Sight ----

TEST(AIPerceptionSight, SeesByRangeConeWallsAndAttitude)
{
	struct FCase
	{
		const char* Name;
		FVector Target;
		FGenericTeamId TargetTeam;
		bool bWall;
		bool bDetectAll;
		bool bSeen;
	};
	// Each unseen case breaks one condition. At 1200 the target is past the sight radius of 1000
	// but inside the lose radius of 1500, so a first sighting must go by the smaller one. The
	// angles 50 and 70 lie on either side of the 60 degree limit. The friend stands in plain view,
	// so attitude alone decides.
	const FCase Cases[] = {
		{"ahead in range", AtAngle(500.0, 0.0), EnemyTeam, false, false, true},
		{"beyond the sight radius", AtAngle(1200.0, 0.0), EnemyTeam, false, false, false},
		{"behind the listener", AtAngle(500.0, 180.0), EnemyTeam, false, false, false},
		{"inside the view cone", AtAngle(500.0, 50.0), EnemyTeam, false, false, true},
		{"outside the view cone", AtAngle(500.0, 70.0), EnemyTeam, false, false, false},
		{"behind a wall", AtAngle(600.0, 0.0), EnemyTeam, true, false, false},
		{"a friend, enemies only", AtAngle(500.0, 0.0), ListenerTeam, false, false, false},
		{"a friend, every attitude", AtAngle(500.0, 0.0), ListenerTeam, false, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		FSightSettings Settings;
		Settings.bDetectAll = Case.bDetectAll;
		Scene.ConfigureSight(*Listener, Settings);
		// Attached before the target exists, so the first sighting cannot be missed.
		UPerceptionTestRecorder* Recorder = Scene.Record(*Listener);
		if (Case.bWall)
		{
			// Stands halfway to the target at x 600 and is wide and tall enough to cut the
			// straight line to it.
			Scene.AddWall(FVector(300.0, 0.0, EyeHeight), FVector(20.0, 200.0, 200.0));
		}
		APerceptionTestPawn* Target = Scene.SpawnPawn(Case.Target, Case.TargetTeam);
		Scene.World.Step(3);

		EXPECT_EQ(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()), Case.bSeen);
		// The target stays in view for three frames, yet one update is expected: perceiving it
		// again does not count as news.
		EXPECT_EQ(Recorder->CountUpdates(UAISense::GetSenseID<UAISense_Sight>(), true), Case.bSeen ? 1 : 0);
		if (Case.bSeen)
		{
			EXPECT_EQ(Recorder->Updates[0].Actor.Get(), Target);
			EXPECT_TRUE(Recorder->Updates[0].Stimulus.StimulusLocation.Equals(Case.Target, 0.01));
		}
	}
}

TEST(AIPerceptionSight, LostBehindAWallAndKeptUpToTheLoseSightRadius)
{
	FPerceptionScene Scene;
	APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
	ASSERT_NE(Listener, nullptr);
	FSightSettings Settings;
	// The hiding places below are about 45 degrees off the view direction. With 90 degrees to each
	// side, the cone cannot be what loses the target there.
	Settings.PeripheralAngle = 90.f;
	Scene.ConfigureSight(*Listener, Settings);
	UPerceptionTestRecorder* Recorder = Scene.Record(*Listener);
	// Hides (600, 600) from the listener and nothing on the x axis.
	Scene.AddWall(FVector(300.0, 300.0, EyeHeight), FVector(60.0, 60.0, 200.0));
	// Starts at 2000, past both radii, so the sighting in the first step is the first one
	// recorded.
	APerceptionTestPawn* Target = Scene.SpawnPawn(FVector(2000.0, 0.0, EyeHeight), EnemyTeam);

	// The steps share one scene and run in order. Sightings and Losses are running totals since
	// the start, so moving or adding a step changes the numbers after it.
	struct FStep
	{
		const char* Name;
		FVector Location;
		bool bSeen;
		int32 Sightings;
		int32 Losses;
	};
	// The same spot at 1300 appears twice with different answers: a target in view is kept up to
	// 1500, but once lost it must come within 1000 to be seen again. The point (600, 600) is about
	// 849 from the listener, well inside the sight radius, so the wall is the sole reason for the
	// second loss.
	const FStep Steps[] = {
		{"comes into view", AtAngle(500.0, 0.0), true, 1, 0},
		{"walks past the sight radius", AtAngle(1300.0, 0.0), true, 1, 0},
		{"walks past the lose-sight radius", AtAngle(1600.0, 0.0), false, 1, 1},
		{"back inside the lose radius only", AtAngle(1300.0, 0.0), false, 1, 1},
		{"back inside the sight radius", AtAngle(800.0, 0.0), true, 2, 1},
		{"steps behind the wall", FVector(600.0, 600.0, EyeHeight), false, 2, 2},
		{"stays behind the wall", FVector(620.0, 610.0, EyeHeight), false, 2, 2},
	};
	const FAISenseID Sight = UAISense::GetSenseID<UAISense_Sight>();
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Target->SetActorLocation(Step.Location);
		Scene.World.Step(3);
		EXPECT_EQ(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()), Step.bSeen);
		EXPECT_EQ(Recorder->CountUpdates(Sight, true), Step.Sightings);
		// A loss is reported once, when it happens; staying out of sight adds nothing to the
		// count.
		EXPECT_EQ(Recorder->CountUpdates(Sight, false), Step.Losses);
	}
	// The loss reports where the target was last seen.
	ASSERT_FALSE(Recorder->Updates.IsEmpty());
	// The last update is the loss behind the wall. It must carry the point at 800 on the x axis
	// where the target was last visible, and not its hiding place.
	EXPECT_TRUE(Recorder->Updates.Last().Stimulus.StimulusLocation.Equals(AtAngle(800.0, 0.0), 0.01));
}

TEST(AIPerceptionSight, NearTheLastSeenPlaceATargetStaysSeenWithoutATrace)
{
	FPerceptionScene Scene;
	APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
	ASSERT_NE(Listener, nullptr);
	FSightSettings Settings;
	Settings.PeripheralAngle = 90.f;
	Settings.AutoSuccessRange = 500.f;
	Scene.ConfigureSight(*Listener, Settings);
	// Fills 240 to 360 on both axes. The line to (600, 450) is at y 240 when x is 320 and runs
	// inside the box from there to x 360, so both later positions are hidden from a real trace.
	Scene.AddWall(FVector(300.0, 300.0, EyeHeight), FVector(60.0, 60.0, 200.0));
	APerceptionTestPawn* Target = Scene.SpawnPawn(FVector(600.0, 0.0, EyeHeight), EnemyTeam);
	Scene.World.Step(3);
	// An earlier sighting is what gives the range a place to be measured from; without it the rest
	// would prove nothing.
	ASSERT_TRUE(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()));

	// Behind the wall but within 500 of where it was seen: kept; farther: lost.
	Target->SetActorLocation(FVector(600.0, 450.0, EyeHeight));
	Scene.World.Step(3);
	EXPECT_TRUE(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()));
	// This is 600 from (600, 0), where the target was truly seen, but just 150 from its last
	// position. Being lost here shows that a sighting granted by the range does not move the point
	// it is measured from; otherwise a target could creep along unseen for ever.
	Target->SetActorLocation(FVector(600.0, 600.0, EyeHeight));
	Scene.World.Step(3);
	EXPECT_FALSE(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()));
}

TEST(AIPerceptionSight, TracesPerFrameAreBounded)
{
	FPerceptionScene Scene;
	APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
	ASSERT_NE(Listener, nullptr);
	Scene.ConfigureSight(*Listener, FSightSettings());
	UAISense_Sight* Sight = Scene.GetSystem()->GetSenseInstance<UAISense_Sight>();
	ASSERT_NE(Sight, nullptr);
	// Set on this world's instance, once configuring the listener has created it, so the class
	// defaults and other tests keep their own limit.
	Sight->MaxTracesPerTick = 3;
	TArray<APerceptionTestPawn*> Targets;
	for (int32 Index = 0; Index < 12; ++Index)
	{
		// The twelve targets stand 300 to 740 cm away at -40 to 37 degrees, all inside the radius
		// and the cone. They are spread so that none covers another: the line to the second passes
		// about 36.6 cm from the axis of the first (300 * sin 7 degrees), just more than its
		// capsule radius of 34.
		Targets.Add(Scene.SpawnPawn(AtAngle(300.0 + 40.0 * Index, -40.0 + 7.0 * Index), EnemyTeam));
	}

	int32 LastSeen = 0;
	// Twelve targets at three traces a frame need at least four frames; eight leave room for the
	// queries to take turns.
	for (int32 Frame = 0; Frame < 8; ++Frame)
	{
		Scene.World.Step(1);
		TArray<AActor*> Seen;
		Listener->GetAIPerceptionComponent()->GetCurrentlyPerceivedActors(UAISense_Sight::StaticClass(), Seen);
		EXPECT_LE(Sight->GetLastUpdateTraceCount(), 3) << "frame " << Frame;
		// A new sighting costs a trace here, so the number seen can grow by no more than the limit
		// in one frame. It must not shrink either: targets already seen stay seen while they wait
		// for their next turn.
		EXPECT_LE(Seen.Num() - LastSeen, 3) << "frame " << Frame;
		EXPECT_GE(Seen.Num(), LastSeen) << "frame " << Frame;
		LastSeen = Seen.Num();
	}
	EXPECT_EQ(LastSeen, Targets.Num());
}

TEST(AIPerceptionSight, ATargetWithItsOwnTestDecides)
{
	struct FCase
	{
		const char* Name;
		bool bAnswer;
		bool bWall;
	};
	// Each case pairs the answer with the scene in which a line trace would say the opposite, so
	// the result shows which of the two was used.
	const FCase Cases[] = {
		{"says seen behind a wall", true, true},
		{"says unseen in clear view", false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		Scene.ConfigureSight(*Listener, FSightSettings());
		UPerceptionTestRecorder* Recorder = Scene.Record(*Listener);
		if (Case.bWall)
		{
			Scene.AddWall(FVector(300.0, 0.0, EyeHeight), FVector(20.0, 200.0, 200.0));
		}
		APerceptionSelfTestedPawn* Target = Cast<APerceptionSelfTestedPawn>(Scene.SpawnPawn(AtAngle(600.0, 0.0), EnemyTeam, 0.0, APerceptionSelfTestedPawn::StaticClass()));
		ASSERT_NE(Target, nullptr);
		// Set before the first frame, as sight may ask as soon as the world ticks.
		Target->bAnswer = Case.bAnswer;
		Scene.World.Step(3);

		// Rules out a pass for the wrong reason: a target that was not asked at all would be
		// unseen too.
		EXPECT_GT(Target->Questions, 0);
		EXPECT_EQ(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()), Case.bAnswer);
		if (Case.bAnswer)
		{
			ASSERT_EQ(Recorder->Updates.Num(), 1);
			// The value comes from CanBeSeenFrom, so the strength given by the target must reach
			// the stimulus unchanged.
			EXPECT_FLOAT_EQ(Recorder->Updates[0].Stimulus.Strength, 0.5f);
		}
	}
}

TEST(AIPerceptionSight, ActorsThatAreNotPawnsAreSeenOnlyAsRegisteredSources)
{
	struct FCase
	{
		const char* Name;
		bool bRegister;
		bool bUnregisterLater;
	};
	const FCase Cases[] = {
		{"a prop without a stimuli source", false, false},
		{"a prop registered for sight", true, false},
		{"a prop unregistered again", true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		FSightSettings Settings;
		// The prop has no team and so counts as neutral, which these settings ignore unless every
		// attitude is detected.
		Settings.bDetectAll = true;
		Scene.ConfigureSight(*Listener, Settings);
		APerceptionTestWall* Prop = Scene.AddWall(AtAngle(600.0, 0.0), FVector(20.0));
		ASSERT_NE(Prop, nullptr);
		// The sight line ends at the centre of the prop, inside its own blocking box. With
		// collision off, the box cannot stop the trace.
		Prop->SetActorEnableCollision(false);
		UAIPerceptionStimuliSourceComponent* Source = NewObject<UAIPerceptionStimuliSourceComponent>(Prop);
		// A component made at run time has to be registered by hand before it takes part in the
		// world.
		Source->RegisterComponent();
		Scene.World.Step(1);
		if (Case.bRegister)
		{
			Source->RegisterForSense(UAISense_Sight::StaticClass());
		}
		Scene.World.Step(3);
		// The third case passes here as seen, which makes the loss after unregistering meaningful.
		EXPECT_EQ(Scene.Perceives(*Listener, Prop, UAISense_Sight::StaticClass()), Case.bRegister);
		if (Case.bUnregisterLater)
		{
			Source->UnregisterFromSense(UAISense_Sight::StaticClass());
			Scene.World.Step(3);
			EXPECT_FALSE(Scene.GetSystem()->IsSourceRegistered(*Prop, UAISense::GetSenseID<UAISense_Sight>()));
			// Lost at once; only the listener's own pawn is left to look at.
			EXPECT_FALSE(Scene.Perceives(*Listener, Prop, UAISense_Sight::StaticClass()));
			EXPECT_EQ(Scene.GetSystem()->GetSenseInstance<UAISense_Sight>()->GetNumTargets(), 1);
		}
	}
}

// ---- Hearing ----

TEST(AIPerceptionHearing, NoisesArriveAfterTheTimeSoundTakes)
{
	struct FCase
	{
		const char* Name;
		float SpeedOfSoundSq;
	};
	// 1000 cm/s: a listener 1500 cm away hears 1.5 s later.
	const FCase Cases[] = {
		{"instant sound", 0.f},
		{"sound at 10 m/s", 1000.f * 1000.f},
	};
	// The hearing range below is 3000, so the first three listeners hear the noise and the one at
	// 3500 does not.
	const double Distances[] = {500.0, 1500.0, 2500.0, 3500.0};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The world first: booting the engine loads the config the scope then changes.
		FPerceptionScene Scene;
		FScopedSpeedOfSound SpeedOfSound(Case.SpeedOfSoundSq);
		TArray<UPerceptionTestRecorder*> Recorders;
		for (const double Distance : Distances)
		{
			APerceptionTestController* Listener = Scene.SpawnListener(AtAngle(Distance, 90.0));
			ASSERT_NE(Listener, nullptr);
			Scene.Configure<UAISenseConfig_Hearing>(*Listener, [](UAISenseConfig_Hearing& Config) { Config.HearingRange = 3000.f; });
			Recorders.Add(Scene.Record(*Listener));
		}
		UAISense_Hearing* Hearing = Scene.GetSystem()->GetSenseInstance<UAISense_Hearing>();
		ASSERT_NE(Hearing, nullptr);
		// Confirms that the scope was placed in time and its value reached the instance; otherwise
		// the arrival times below would test the wrong speed.
		EXPECT_FLOAT_EQ(Hearing->GetSpeedOfSoundSq(), Case.SpeedOfSoundSq);

		APerceptionTestPawn* NoiseMaker = Scene.SpawnPawn(FVector(0.0, 0.0, EyeHeight), EnemyTeam);
		Scene.World.Step(1);
		// Read right before the noise, with no frame in between, so the delays are measured from
		// the moment it was made.
		const double NoiseTime = Scene.GetWorld()->GetTimeSeconds();
		// A zero vector as the location means the place of the noise maker, which the check of
		// StimulusLocation below confirms.
		NoiseMaker->MakeNoise(1.f, NoiseMaker, FVector::ZeroVector, 0.f, TEXT("Footstep"));
		// The slowest arrival is due after 2.5 s. Waiting 3.5 s also makes the silence at 3500 cm
		// a matter of range and not of sound still on its way.
		Scene.World.AdvanceSeconds(3.5);

		for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Distances)); ++Index)
		{
			SCOPED_TRACE(*FString::Printf(TEXT("listener at %.0f cm"), Distances[Index]));
			const UPerceptionTestRecorder* Recorder = Recorders[Index];
			if (Distances[Index] > 3000.0)
			{
				EXPECT_TRUE(Recorder->Updates.IsEmpty());
				continue;
			}
			ASSERT_EQ(Recorder->Updates.Num(), 1);
			const UPerceptionTestRecorder::FUpdate& Heard = Recorder->Updates[0];
			// A speed of zero stands for no delay at all. At 1000 cm/s the listener at 2500 cm
			// expects the noise after 2.5 s.
			const double Expected = Case.SpeedOfSoundSq > 0.f ? Distances[Index] / 1000.0 : 0.0;
			EXPECT_GE(Heard.Time - NoiseTime, Expected - 1e-6);
			// Delivery happens on a frame, so the noise may come up to two frames late, but it
			// must not come early beyond rounding.
			EXPECT_LE(Heard.Time - NoiseTime, Expected + 2.0 * Scene.World.GetFrameSeconds());
			EXPECT_EQ(Heard.Actor.Get(), NoiseMaker);
			EXPECT_EQ(Heard.Stimulus.Tag, FName(TEXT("Footstep")));
			EXPECT_TRUE(Heard.Stimulus.StimulusLocation.Equals(FVector(0.0, 0.0, EyeHeight), 0.01));
		}
	}
}

TEST(AIPerceptionHearing, LoudnessScalesHowFarANoiseCarries)
{
	struct FCase
	{
		const char* Name;
		float Loudness;
		float MaxRange;
		// Listeners (hearing range 1000 cm) up to this distance hear the noise, the others do not.
		double HeardUpTo;
	};
	// Without a range of its own, a noise carries the hearing range times its loudness: 1000 * 0.5
	// is 500 and 1000 * 2 is 2000. With one, the reach is that range times the loudness, capped at
	// the hearing range: 300 * 2 is 600, while 4000 * 0.5 and 2000 * 2 both end at 1000.
	const FCase Cases[] = {
		{"a normal noise", 1.f, 0.f, 1000.0},
		{"a quiet noise", 0.5f, 0.f, 500.0},
		{"a loud noise", 2.f, 0.f, 2000.0},
		{"a loud noise with a short range of its own", 2.f, 300.f, 600.0},
		{"a quiet noise with a long range of its own", 0.5f, 4000.f, 1000.0},
		{"a loud noise with a long range of its own", 2.f, 2000.f, 1000.0},
	};
	// Chosen so that each limit falls between two listeners, except 600: the noise that carries
	// 600 cm must still be heard by the listener exactly there.
	const double Distances[] = {400.0, 600.0, 900.0, 1100.0, 1500.0, 2500.0};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		TArray<UPerceptionTestRecorder*> Recorders;
		for (const double Distance : Distances)
		{
			APerceptionTestController* Listener = Scene.SpawnListener(AtAngle(Distance, 90.0));
			ASSERT_NE(Listener, nullptr);
			Scene.Configure<UAISenseConfig_Hearing>(*Listener, [](UAISenseConfig_Hearing& Config) { Config.HearingRange = 1000.f; });
			Recorders.Add(Scene.Record(*Listener));
		}
		APerceptionTestPawn* NoiseMaker = Scene.SpawnPawn(FVector(0.0, 0.0, EyeHeight), EnemyTeam);
		Scene.World.Step(1);
		// No speed of sound is set in this test, so it relies on the default one bringing the
		// noise to the farthest hearer within the two frames that follow.
		NoiseMaker->MakeNoise(Case.Loudness, NoiseMaker, FVector::ZeroVector, Case.MaxRange);
		Scene.World.Step(2);

		for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Distances)); ++Index)
		{
			SCOPED_TRACE(*FString::Printf(TEXT("listener at %.0f cm"), Distances[Index]));
			const bool bHeard = Distances[Index] <= Case.HeardUpTo;
			ASSERT_EQ(Recorders[Index]->Updates.Num(), bHeard ? 1 : 0);
			if (bHeard)
			{
				EXPECT_EQ(Recorders[Index]->Updates[0].Actor.Get(), NoiseMaker);
				// Strength is the loudness as it was made, equal for near and far hearers.
				EXPECT_FLOAT_EQ(Recorders[Index]->Updates[0].Stimulus.Strength, Case.Loudness);
			}
		}
	}
}

// ---- Damage, touch, team ----

TEST(AIPerceptionEvents, DamageTouchAndTeamNewsReachTheirListeners)
{
	// A row pairs the sense a listener gets with an event to report. Strength, Tag and Age are
	// compared only when Report returns an actor; the rows that return null expect silence and
	// leave them empty.
	struct FCase
	{
		const char* Name;
		// Which sense the listener is given.
		std::function<void(FPerceptionScene&, APerceptionTestController&)> Configure;
		// Reports the event; returns the actor the listener should perceive (null: none).
		std::function<AActor*(FPerceptionScene&, APerceptionTestController&)> Report;
		float Strength;
		FName Tag;
		float Age;
	};
	auto Damage = [](FPerceptionScene& Scene, APerceptionTestController& Listener) { Scene.Configure<UAISenseConfig_Damage>(Listener); };
	auto Touch = [](FPerceptionScene& Scene, APerceptionTestController& Listener) { Scene.Configure<UAISenseConfig_Touch>(Listener); };
	auto Team = [](FPerceptionScene& Scene, APerceptionTestController& Listener) { Scene.Configure<UAISenseConfig_Team>(Listener); };
	const FCase Cases[] = {
		{"damage to the listener's pawn", Damage,
			[](FPerceptionScene& Scene, APerceptionTestController& Listener) -> AActor* {
				AActor* Attacker = Scene.SpawnPawn(AtAngle(800.0, 30.0), EnemyTeam);
				// The stimulus is about the attacker and not the victim: its location must be the
				// place the blow came from, and its strength the amount of 25.
				UAISense_Damage::ReportDamageEvent(Scene.GetWorld(), Listener.GetPawn(), Attacker, 25.f, Attacker->GetActorLocation(), Listener.GetPawn()->GetActorLocation(), TEXT("Shot"));
				return Attacker;
			},
			25.f, TEXT("Shot"), 0.f},
		{"damage to a pawn nobody listens for", Damage,
			[](FPerceptionScene& Scene, APerceptionTestController&) -> AActor* {
				AActor* Attacker = Scene.SpawnPawn(AtAngle(800.0, 30.0), EnemyTeam);
				AActor* Bystander = Scene.SpawnPawn(AtAngle(400.0, 0.0), ListenerTeam);
				// The bystander is a friend of the listener and stands in front of it, but no
				// controller possesses it. Damage is news to the listener whose own body was hit
				// and to nobody else.
				UAISense_Damage::ReportDamageEvent(Scene.GetWorld(), Bystander, Attacker, 25.f, Attacker->GetActorLocation(), FVector::ZeroVector);
				return nullptr;
			},
			0.f, NAME_None, 0.f},
		{"damage to a listener without the sense", Touch,
			[](FPerceptionScene& Scene, APerceptionTestController& Listener) -> AActor* {
				AActor* Attacker = Scene.SpawnPawn(AtAngle(800.0, 30.0), EnemyTeam);
				// The listener's own pawn is hit here, so the missing damage sense is what keeps
				// it silent.
				UAISense_Damage::ReportDamageEvent(Scene.GetWorld(), Listener.GetPawn(), Attacker, 25.f, Attacker->GetActorLocation(), FVector::ZeroVector);
				return nullptr;
			},
			0.f, NAME_None, 0.f},
		{"a touch", Touch,
			[](FPerceptionScene& Scene, APerceptionTestController& Listener) -> AActor* {
				AActor* Other = Scene.SpawnPawn(AtAngle(60.0, 0.0), EnemyTeam);
				UAISense_Touch::ReportTouchEvent(Scene.GetWorld(), Listener.GetPawn(), Other, Other->GetActorLocation());
				return Other;
			},
			1.f, NAME_None, 0.f},
		{"a friend's news of an enemy", Team,
			[](FPerceptionScene& Scene, APerceptionTestController&) -> AActor* {
				AActor* Friend = Scene.SpawnPawn(AtAngle(500.0, 90.0), ListenerTeam);
				AActor* Enemy = Scene.SpawnPawn(AtAngle(2500.0, 0.0), EnemyTeam);
				// The arguments after the location are the range of 1000, the age of 1.5 s and the
				// strength of 0.75. The range counts from the friend, 500 away, and not from the
				// enemy, which is 2500 away and still gets reported.
				Scene.GetSystem()->OnEvent<FAITeamStimulusEvent, UAISense_Team>(FAITeamStimulusEvent(Friend, Enemy, Enemy->GetActorLocation(), 1000.f, 1.5f, 0.75f));
				return Enemy;
			},
			0.75f, NAME_None, 1.5f},
		{"an enemy's news", Team,
			[](FPerceptionScene& Scene, APerceptionTestController&) -> AActor* {
				AActor* Stranger = Scene.SpawnPawn(AtAngle(500.0, 90.0), EnemyTeam);
				AActor* Other = Scene.SpawnPawn(AtAngle(2500.0, 0.0), ListenerTeam);
				// The sender is 500 away, well within the range, so its team alone is what stops
				// the news.
				Scene.GetSystem()->OnEvent<FAITeamStimulusEvent, UAISense_Team>(FAITeamStimulusEvent(Stranger, Other, Other->GetActorLocation(), 1000.f));
				return nullptr;
			},
			0.f, NAME_None, 0.f},
		{"a friend's news from too far", Team,
			[](FPerceptionScene& Scene, APerceptionTestController&) -> AActor* {
				AActor* Friend = Scene.SpawnPawn(AtAngle(1500.0, 90.0), ListenerTeam);
				AActor* Enemy = Scene.SpawnPawn(AtAngle(2500.0, 0.0), EnemyTeam);
				// The same friendly news as above, but sent from 1500 with a range of 1000.
				Scene.GetSystem()->OnEvent<FAITeamStimulusEvent, UAISense_Team>(FAITeamStimulusEvent(Friend, Enemy, Enemy->GetActorLocation(), 1000.f));
				return nullptr;
			},
			0.f, NAME_None, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		Case.Configure(Scene, *Listener);
		UPerceptionTestRecorder* Recorder = Scene.Record(*Listener);
		// Gives the listener a frame to settle in before the event is reported.
		Scene.World.Step(1);
		AActor* Expected = Case.Report(Scene, *Listener);
		Scene.World.Step(2);

		if (Expected == nullptr)
		{
			EXPECT_TRUE(Recorder->Updates.IsEmpty());
			continue;
		}
		ASSERT_EQ(Recorder->Updates.Num(), 1);
		const UPerceptionTestRecorder::FUpdate& Update = Recorder->Updates[0];
		EXPECT_EQ(Update.Actor.Get(), Expected);
		EXPECT_TRUE(Update.Stimulus.WasSuccessfullySensed());
		EXPECT_FLOAT_EQ(Update.Stimulus.Strength, Case.Strength);
		EXPECT_EQ(Update.Stimulus.Tag, Case.Tag);
		// The recorder copied the stimulus when it arrived, so frames passing since then do not
		// add to this age. News passed on by a friend starts as old as the friend said it was.
		EXPECT_FLOAT_EQ(Update.Stimulus.GetAge(), Case.Age);
		EXPECT_TRUE(Update.Stimulus.StimulusLocation.Equals(Expected->GetActorLocation(), 0.01));
	}
}

// ---- Ageing ----

TEST(AIPerceptionAgeing, WhatIsKnownExpiresAfterMaxAge)
{
	struct FCase
	{
		const char* Name;
		bool bSight;
		float MaxAge;
	};
	const FCase Cases[] = {
		{"a noise, kept one second", false, 1.f},
		{"a noise, kept two and a half seconds", false, 2.5f},
		{"a noise, kept for ever", false, 0.f},
		{"a lost sighting, kept one second", true, 1.f},
	};
	// Longer than the largest MaxAge of 2.5 s by 1.5 s, which leaves time for the ageing step that
	// removes the stimulus.
	constexpr double Watch = 4.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		APerceptionTestPawn* Target = Scene.SpawnPawn(AtAngle(500.0, 0.0), EnemyTeam);
		if (Case.bSight)
		{
			FSightSettings Settings;
			Settings.MaxAge = Case.MaxAge;
			Scene.ConfigureSight(*Listener, Settings);
			Scene.AddWall(FVector(300.0, 300.0, EyeHeight), FVector(60.0, 60.0, 200.0));
		}
		else
		{
			Scene.Configure<UAISenseConfig_Hearing>(*Listener, [&Case](UAISenseConfig_Hearing& Config) { Config.SetMaxAge(Case.MaxAge); });
		}
		UPerceptionTestRecorder* Recorder = Scene.Record(*Listener);
		Scene.World.Step(3);
		if (Case.bSight)
		{
			ASSERT_TRUE(Scene.Perceives(*Listener, Target, UAISense_Sight::StaticClass()));
			// Moves the target behind the wall. A sighting begins to age once it is lost, while a
			// noise is a single event and ages from the start.
			Target->SetActorLocation(FVector(600.0, 600.0, EyeHeight));
		}
		else
		{
			Target->MakeNoise(1.f, Target);
		}
		Scene.World.Step(2);
		// Taken two frames after the move or the noise, so the real start of the ageing lies
		// slightly before it. The slack of three frames in the checks below covers this.
		const double LossTime = Scene.GetWorld()->GetTimeSeconds();
		TArray<AActor*> Known;
		Listener->GetAIPerceptionComponent()->GetKnownPerceivedActors(nullptr, Known);
		// The target is no longer in view, but it must still be known: being lost and being
		// forgotten are separate events.
		EXPECT_TRUE(Known.Contains(Target));

		Scene.World.AdvanceSeconds(Watch);
		Listener->GetAIPerceptionComponent()->GetKnownPerceivedActors(nullptr, Known);
		if (Case.MaxAge <= 0.f)
		{
			EXPECT_TRUE(Recorder->ForgottenTimes.IsEmpty());
			EXPECT_TRUE(Known.Contains(Target));
			continue;
		}
		ASSERT_EQ(Recorder->ForgottenTimes.Num(), 1);
		EXPECT_FALSE(Known.Contains(Target));
		// Ageing runs every PerceptionAgingRate seconds, so the forgetting may come that late.
		const double Forgotten = Recorder->ForgottenTimes[0] - LossTime;
		const double AgingRate = Scene.GetSystem()->GetPerceptionAgingRate();
		// With a MaxAge of 1 s and 60 frames a second, the forgetting must come between 0.95 s and
		// 1.05 s plus the ageing rate.
		EXPECT_GE(Forgotten, Case.MaxAge - 3.0 * Scene.World.GetFrameSeconds());
		EXPECT_LE(Forgotten, Case.MaxAge + AgingRate + 3.0 * Scene.World.GetFrameSeconds());
	}
}

// ---- A replaced hearing sense ----

TEST(AIPerceptionHearing, AReplacingSenseTakesOverMakeNoise)
{
	// Declared first so that it is destroyed last, after the scene, and the default handler is
	// back whichever check ends the test.
	FScopedDefaultMakeNoise RestoreHandler;
	FPerceptionScene Scene;
	APerceptionTestController* GameListener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
	APerceptionTestController* EngineListener = Scene.SpawnListener(FVector(0.0, 300.0, EyeHeight));
	ASSERT_NE(GameListener, nullptr);
	ASSERT_NE(EngineListener, nullptr);
	// Implementation picks the class of the sense the config stands for. The two listeners thus
	// use two hearing senses side by side in one world, and a noise reaches one or the other
	// depending on the installed handler.
	Scene.Configure<UAISenseConfig_Hearing>(*GameListener, [](UAISenseConfig_Hearing& Config) { Config.Implementation = UPerceptionTestReplacementHearing::StaticClass(); });
	Scene.Configure<UAISenseConfig_Hearing>(*EngineListener);
	UPerceptionTestRecorder* GameRecorder = Scene.Record(*GameListener);
	UPerceptionTestRecorder* EngineRecorder = Scene.Record(*EngineListener);
	UPerceptionTestReplacementHearing* Replacement = Scene.GetSystem()->GetSenseInstance<UPerceptionTestReplacementHearing>();
	ASSERT_NE(Replacement, nullptr);
	ASSERT_NE(Scene.GetSystem()->GetSenseInstance<UAISense_Hearing>(), nullptr);
	APerceptionTestPawn* NoiseMaker = Scene.SpawnPawn(AtAngle(600.0, 0.0), EnemyTeam);
	Scene.World.Step(1);

	// GameHeard and EngineHeard are running totals over the steps, which share the scene and must
	// stay in this order.
	struct FStep
	{
		const char* Name;
		bool bReplace;
		int32 GameHeard;
		int32 EngineHeard;
	};
	// The first step shows that the mere existence of a replacing instance does not redirect
	// noises; its handler has to be registered. From then on the engine's listener hears nothing
	// more and its count stays at 1.
	const FStep Steps[] = {
		{"the AI module's handler", false, 0, 1},
		{"the replacing sense's handler", true, 1, 1},
		{"again with the replacing handler", true, 2, 1},
	};
	// NoisesHandled is static and not reset between tests, so the steps compare against its value
	// at the start.
	const int32 HandledBefore = UPerceptionTestReplacementHearing::NoisesHandled;
	int32 Replaced = 0;
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		if (Step.bReplace)
		{
			// The third step registers the handler a second time. The delegate holds one handler,
			// so the noise must be handled and heard once, not twice.
			Replacement->RegisterMakeNoiseDelegate();
			++Replaced;
		}
		NoiseMaker->MakeNoise(1.f, NoiseMaker);
		Scene.World.Step(2);
		EXPECT_EQ(GameRecorder->Updates.Num(), Step.GameHeard);
		EXPECT_EQ(EngineRecorder->Updates.Num(), Step.EngineHeard);
		EXPECT_EQ(UPerceptionTestReplacementHearing::NoisesHandled - HandledBefore, Replaced);
	}
	ASSERT_FALSE(GameRecorder->Updates.IsEmpty());
	// The stimulus must be filed under the replacing sense, not under the engine's hearing sense
	// it derives from.
	EXPECT_EQ(GameRecorder->Updates[0].Stimulus.Type, Replacement->GetSenseID());
}

// ---- What goes away while news travels ----

TEST(AIPerceptionLifetime, DestroyedListenersAndSourcesAreSkipped)
{
	struct FCase
	{
		const char* Name;
		bool bDestroyListener;
	};
	const FCase Cases[] = {
		{"the listener goes while a noise travels", true},
		{"the noise maker, in view, goes while its noise travels", false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPerceptionScene Scene;
		FScopedSpeedOfSound SpeedOfSound(500.f * 500.f);
		APerceptionTestController* Listener = Scene.SpawnListener(FVector(0.0, 0.0, EyeHeight));
		// Stands about 894 cm from the target, (0, 400) to (800, 0), and sees it at about 27
		// degrees, so it both watches the target and waits for its noise.
		APerceptionTestController* Witness = Scene.SpawnListener(FVector(0.0, 400.0, EyeHeight));
		ASSERT_NE(Listener, nullptr);
		ASSERT_NE(Witness, nullptr);
		for (APerceptionTestController* Controller : {Listener, Witness})
		{
			Scene.Configure<UAISenseConfig_Hearing>(*Controller);
			Scene.ConfigureSight(*Controller, FSightSettings());
		}
		UPerceptionTestRecorder* WitnessRecorder = Scene.Record(*Witness);
		APerceptionTestPawn* Target = Scene.SpawnPawn(AtAngle(800.0, 0.0), EnemyTeam);
		Scene.World.Step(3);
		ASSERT_TRUE(Scene.Perceives(*Witness, Target, UAISense_Sight::StaticClass()));
		UAIPerceptionSystem* System = Scene.GetSystem();
		UAISense_Sight* Sight = System->GetSenseInstance<UAISense_Sight>();
		const int32 QueriesBefore = Sight->GetNumQueries();

		// About 1.6 s for the sound to arrive.
		Target->MakeNoise(1.f, Target);
		Scene.World.Step(2);
		// One pending noise for each of the two listeners, neither delivered yet after two frames.
		EXPECT_EQ(System->GetNumDelayedStimuli(), 2);
		// Already includes the sighting of the target, so the checks at the end count just what
		// came after the noise.
		const int32 UpdatesBefore = WitnessRecorder->Updates.Num();
		if (Case.bDestroyListener)
		{
			// The body goes as well as the controller, because the pawn is a sight target of its
			// own for the witness.
			Listener->GetPawn()->Destroy();
			Listener->Destroy();
		}
		else
		{
			Target->Destroy();
		}
		// At 500 cm/s the noise needs about 1.8 s to reach the witness, so 2.5 s is enough for
		// everything pending to be delivered or dropped.
		Scene.World.AdvanceSeconds(2.5);

		// A stimulus whose listener or source has gone must leave the queue too, and not wait
		// there for ever.
		EXPECT_EQ(System->GetNumDelayedStimuli(), 0);
		EXPECT_EQ(System->IsListenerRegistered(*Witness->GetAIPerceptionComponent()), true);
		if (Case.bDestroyListener)
		{
			EXPECT_EQ(System->GetListenersMap().Num(), 1);
			// The witness still hears the noise; the gone listener's queries are gone.
			EXPECT_EQ(WitnessRecorder->Updates.Num(), UpdatesBefore + 1);
			EXPECT_LT(Sight->GetNumQueries(), QueriesBefore);
		}
		else
		{
			// Nothing arrives about an actor that is gone, and sight stops asking about it.
			EXPECT_EQ(WitnessRecorder->Updates.Num(), UpdatesBefore);
			// The two left are the bodies of the listener and the witness, which are sight targets
			// like other pawns.
			EXPECT_EQ(Sight->GetNumTargets(), 2);
		}
	}
}
