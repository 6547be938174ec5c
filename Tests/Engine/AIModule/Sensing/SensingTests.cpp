// Pawn sensing on its timer in a real world: what the engine's rules see and hear (range, view
// cone, walls, hidden pawns, noise loudness against the two thresholds, stale noises), a game
// rule replacing one step, the pawn noise emitter keeping local and remote noises, and the
// emitter a pawn finds (its own, else its controller's) as components and controllers change.

#include "SensingTestTypes.h"
#include "TestWorld.h"

#include "Components/BoxComponent.h"
#include "Components/PawnNoiseEmitterComponent.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace SensingTestsPrivate
{
// Shared by sensors, pawns and walls, so distances and angles in the tests depend on X and Y
// alone. The pawn's capsule has a half height of 88, which leaves its bottom at 12.
constexpr double Height = 100.0;

// One world with the sensors and recorders of a single test. A fresh scene starts without pawns or
// noises from an earlier one.
class FSensingScene
{
public:
	FSensingScene()
		: World(FTestWorldOptions::WithoutPlayer())
	{
	}

	ASensingTestPawn* SpawnPawn(const FVector& Location, double Yaw = 0.0)
	{
		FActorSpawnParameters Params;
		// Keeps the pawn exactly where it was asked for, even when it overlaps another. Two
		// sensors in one scene both place their body at the origin.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		return World.Spawn<ASensingTestPawn>(ASensingTestPawn::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Location), Params);
	}

	// A controller at the origin facing +X with a sensing component of SensingClass: sight 2000,
	// hearing 1000 through walls and 2000 in the open, a 60 degree half cone, every pawn.
	ASensingTestController* SpawnSensor(UClass* SensingClass = UPawnSensingComponent::StaticClass())
	{
		ASensingTestController* Controller = World.Spawn<ASensingTestController>();
		ASensingTestPawn* Body = SpawnPawn(FVector(0.0, 0.0, Height));
		if (Controller == nullptr || Body == nullptr)
		{
			return nullptr;
		}
		// The body is possessed before the component exists, so sensing has a pawn to sense from
		// as soon as it is registered.
		Controller->Possess(Body);
		// The controller is the outer and therefore the owner. The settings below are made before
		// RegisterComponent, so the component starts with them already in place.
		UPawnSensingComponent* Sensing = NewObject<UPawnSensingComponent>(Controller, SensingClass);
		Sensing->SightRadius = 2000.f;
		Sensing->HearingThreshold = 1000.f;
		Sensing->LOSHearingThreshold = 2000.f;
		Sensing->bOnlySensePlayers = false;
		Sensing->SetPeripheralVisionAngle(60.f);
		Sensing->RegisterComponent();
		Controller->Sensing = Sensing;
		// The strong pointer is what keeps the recorder alive, because dynamic delegates hold
		// their targets weakly. Recorders are added in the order of successful SpawnSensor calls,
		// which gives GetRecorder its index; a failed call adds none.
		Recorders.Emplace(NewObject<USensingTestRecorder>());
		Recorders.Last()->Listen(*Sensing);
		return Controller;
	}

	USensingTestRecorder* GetRecorder(int32 Index = 0) const { return Recorders[Index].Get(); }

	void AddWall(const FVector& Center, const FVector& Extent)
	{
		if (ASensingTestWall* Wall = World.Spawn<ASensingTestWall>(ASensingTestWall::StaticClass(), FTransform(Center)))
		{
			// Extents are half sizes: (20, 300, 300) makes a wall 40 thick and 600 wide and high.
			Wall->Box->SetBoxExtent(Extent);
		}
	}

	// Declared before Recorders, so on destruction the recorders are released first and the world
	// goes last.
	FTestWorld World;
	TArray<TStrongObjectPtr<USensingTestRecorder>> Recorders;
};
}

using namespace SensingTestsPrivate;

TEST(PawnSensing, SeesAndHearsByTheEngineRules)
{
	struct FCase
	{
		const char* Name;
		FVector Pawn;
		// A wall halfway between the sensor and the pawn.
		bool bWall;
		bool bHidden;
		// 0: no noise.
		float Loudness;
		bool bSeen;
		bool bHeard;
	};
	// Loudness scales both hearing distances. At 1500 behind a wall, loudness 1 reaches 1000 and
	// is missed, while loudness 2 reaches 2000 and is heard. In the open, loudness 1 reaches 2000,
	// which covers 1500 but not 2500. Negative X lies directly behind the sensor, far outside the
	// 60 degree half cone.
	const FCase Cases[] = {
		{"in view", FVector(500.0, 0.0, Height), false, false, 0.f, true, false},
		{"in view but hidden", FVector(500.0, 0.0, Height), false, true, 0.f, false, false},
		{"seen pawns are not listened to", FVector(500.0, 0.0, Height), false, false, 1.f, true, false},
		{"behind a wall, heard through it", FVector(500.0, 0.0, Height), true, false, 1.f, false, true},
		{"behind a wall, too quiet for walls", FVector(1500.0, 0.0, Height), true, false, 1.f, false, false},
		{"behind a wall, loud enough for walls", FVector(1500.0, 0.0, Height), true, false, 2.f, false, true},
		{"out of the cone, heard in the open", FVector(-1500.0, 0.0, Height), false, false, 1.f, false, true},
		{"out of the cone, walled off", FVector(-1500.0, 0.0, Height), true, false, 1.f, false, false},
		{"out of the cone, too far", FVector(-2500.0, 0.0, Height), false, false, 1.f, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSensingScene Scene;
		ASensingTestController* Sensor = Scene.SpawnSensor();
		ASSERT_NE(Sensor, nullptr);
		if (Case.bWall)
		{
			// For a pawn at 500 the wall spans X 230 to 270, clear of both capsules with their
			// radius of 34; for one at -1500 it is centred at -750.
			Scene.AddWall(FVector(Case.Pawn.X * 0.5, 0.0, Height), FVector(20.0, 300.0, 300.0));
		}
		ASensingTestPawn* Pawn = Scene.SpawnPawn(Case.Pawn);
		Pawn->SetActorHiddenInGame(Case.bHidden);
		Scene.World.Step(1);
		if (Case.Loudness > 0.f)
		{
			Pawn->MakeNoise(Case.Loudness, Pawn);
		}
		// One sensing pass (every 0.5 s).
		Scene.World.AdvanceSeconds(0.55);

		const USensingTestRecorder* Recorder = Scene.GetRecorder();
		// Asks only whether something was reported, so the exact number of passes does not matter.
		EXPECT_EQ(Recorder->Seen.Num() > 0, Case.bSeen);
		EXPECT_EQ(Recorder->Heard.Num() > 0, Case.bHeard);
		if (Case.bHeard)
		{
			EXPECT_EQ(Recorder->Heard[0].Instigator.Get(), Pawn);
			// MakeNoise was given no location, so the report has to carry the position of the pawn
			// that made the noise.
			EXPECT_TRUE(Recorder->Heard[0].Location.Equals(Case.Pawn, 0.01));
			// The volume arrives as it was made, not reduced by distance: loudness 2 heard from
			// 1500 away is still 2.
			EXPECT_FLOAT_EQ(Recorder->Heard[0].Volume, Case.Loudness);
		}
	}
}

TEST(PawnSensing, ReportsEveryPassAndHearsOnlyRecentNoises)
{
	FSensingScene Scene;
	ASensingTestController* Sensor = Scene.SpawnSensor();
	ASSERT_NE(Sensor, nullptr);
	ASensingTestPawn* Seen = Scene.SpawnPawn(FVector(500.0, 100.0, Height));
	// At 3000 the thrower is beyond the open hearing distance of 2000 for loudness 1, so its noise
	// can be heard only if it is placed at the landing point, 300 from the sensor.
	ASensingTestPawn* Thrower = Scene.SpawnPawn(FVector(-3000.0, 0.0, Height));
	// Something the thrower threw lands near the sensor: a remote noise at the landing point.
	AActor* Thrown = Scene.World.Spawn<ASensingTestWall>(ASensingTestWall::StaticClass(), FTransform(FVector(-300.0, 0.0, Height)));
	ASSERT_NE(Thrown, nullptr);
	// The box surrounds the landing point; without collision it cannot block a trace to it.
	Thrown->SetActorEnableCollision(false);
	Scene.World.Step(1);
	// Read in the same frame as the noise below, so it is the time from which the noise's age
	// counts.
	const double NoiseTime = Scene.World.GetWorld()->GetTimeSeconds();
	Thrown->MakeNoise(1.f, Thrower, FVector(-300.0, 0.0, Height));
	Scene.World.AdvanceSeconds(3.0);

	const USensingTestRecorder* Recorder = Scene.GetRecorder();
	// Six passes in three seconds, each one reporting the pawn in view.
	EXPECT_GE(Recorder->Seen.Num(), 5);
	// Five is accepted as well, so a pass that falls just outside the window does not fail the
	// test.
	EXPECT_LE(Recorder->Seen.Num(), 6);
	for (int32 Index = 1; Index < Recorder->SeenTimes.Num(); ++Index)
	{
		// Timers fire on frames, so each of the two sightings can be off its due time; two frames
		// of tolerance cover that.
		EXPECT_NEAR(Recorder->SeenTimes[Index] - Recorder->SeenTimes[Index - 1], Sensor->Sensing->SensingInterval, 2.0 * Scene.World.GetFrameSeconds());
	}
	// Heard on the passes younger than HearingMaxSoundAge, at the landing point.
	ASSERT_GE(Recorder->Heard.Num(), 1);
	for (const USensingTestRecorder::FHeard& Heard : Recorder->Heard)
	{
		EXPECT_EQ(Heard.Instigator.Get(), Thrower);
		EXPECT_TRUE(Heard.Location.Equals(FVector(-300.0, 0.0, Height), 0.01));
		// The noise stays with the emitter and may be reported by several passes, so each report
		// is checked for age. The small margin absorbs rounding between float and double.
		EXPECT_LE(Heard.Time - NoiseTime, Sensor->Sensing->HearingMaxSoundAge + 1e-6);
	}
	EXPECT_TRUE(Recorder->Seen.Contains(Seen));
}

TEST(PawnSensing, AGameRuleReplacesOneStep)
{
	FSensingScene Scene;
	ASensingTestController* Plain = Scene.SpawnSensor();
	ASensingTestController* Filtering = Scene.SpawnSensor(USensingTestTagFilteringComponent::StaticClass());
	ASSERT_NE(Plain, nullptr);
	ASSERT_NE(Filtering, nullptr);
	// The two pawns mirror each other at about 22 degrees off the view axis and 539 away. Both are
	// well inside the cone and the sight radius, which leaves the tag as the only difference that
	// matters.
	ASensingTestPawn* Tagged = Scene.SpawnPawn(FVector(500.0, 200.0, Height));
	Tagged->Tags.Add(TEXT("Unseen"));
	ASensingTestPawn* Untagged = Scene.SpawnPawn(FVector(500.0, -200.0, Height));
	Scene.World.AdvanceSeconds(0.55);

	struct FCase
	{
		const char* Name;
		// Index in order of SpawnSensor calls: 0 is the plain sensor, 1 the filtering one.
		int32 Recorder;
		APawn* Pawn;
		bool bSeen;
	};
	const FCase Cases[] = {
		{"engine rules see the tagged pawn", 0, Tagged, true},
		{"engine rules see the untagged pawn", 0, Untagged, true},
		{"the game rule skips the tagged pawn", 1, Tagged, false},
		{"the game rule sees the untagged pawn", 1, Untagged, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Looks for one given pawn, so sightings of others, such as the other sensor's body, do
		// not affect the result.
		EXPECT_EQ(Scene.GetRecorder(Case.Recorder)->Seen.Contains(Case.Pawn), Case.bSeen);
	}
}

TEST(PawnNoiseEmitter, KeepsTheLoudestRecentLocalAndRemoteNoise)
{
	FSensingScene Scene;
	ASensingTestPawn* Pawn = Scene.SpawnPawn(FVector(0.0, 0.0, Height));
	ASensingTestPawn* Other = Scene.SpawnPawn(FVector(800.0, 0.0, Height));
	AActor* Weapon = Scene.World.Spawn<ASensingTestWall>(ASensingTestWall::StaticClass(), FTransform(FVector(0.0, 50.0, Height)));
	ASSERT_NE(Weapon, nullptr);
	// The box spans Y 0 to 100 and overlaps the pawn's capsule, so its collision is turned off.
	Weapon->SetActorEnableCollision(false);
	// Ownership is what makes the weapon's noise count as the pawn's own. The stray gets no owner,
	// so its noise is remote although the instigator is the same.
	Weapon->SetOwner(Pawn);
	AActor* Stray = Scene.World.Spawn<ASensingTestWall>(ASensingTestWall::StaticClass(), FTransform(FVector(300.0, 0.0, Height)));
	ASSERT_NE(Stray, nullptr);
	Stray->SetActorEnableCollision(false);
	UPawnNoiseEmitterComponent* Emitter = Pawn->GetPawnNoiseEmitterComponent();
	ASSERT_EQ(Emitter, Pawn->NoiseEmitter.Get());
	Scene.World.Step(1);

	struct FStep
	{
		const char* Name;
		AActor* Maker;
		float Loudness;
		double WaitBefore;
		float LocalVolume;
		float RemoteVolume;
	};
	// Each step builds on the volumes left by the one before. The 0.5 noise is dropped 0.2 s after
	// the first, but 1.2 s later the held 1.0 is 1.4 s old and gives way to it. The weapon's 0.7
	// then wins at once by being louder. The stray's 2.0 goes to the remote slot and leaves the
	// local 0.7 alone.
	const FStep Steps[] = {
		{"the pawn's own noise is local", Pawn, 1.f, 0.0, 1.f, 0.f},
		{"a quieter one soon after is ignored", Pawn, 0.5f, 0.2, 1.f, 0.f},
		{"a quieter one after the lifetime replaces it", Pawn, 0.5f, 1.2, 0.5f, 0.f},
		{"its weapon's noise is local too", Weapon, 0.7f, 0.0, 0.7f, 0.f},
		{"a stray object's noise is remote", Stray, 2.f, 0.0, 0.7f, 2.f},
		{"a silent noise changes nothing", Stray, 0.f, 0.0, 0.7f, 2.f},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		if (Step.WaitBefore > 0.0)
		{
			Scene.World.AdvanceSeconds(Step.WaitBefore);
		}
		// Pawn is the instigator in every step, which sends all the noises to its emitter whoever
		// the maker is.
		Step.Maker->MakeNoise(Step.Loudness, Pawn, FVector(300.0, 0.0, Height));
		EXPECT_FLOAT_EQ(Emitter->GetLastNoiseVolume(true), Step.LocalVolume);
		EXPECT_FLOAT_EQ(Emitter->GetLastNoiseVolume(false), Step.RemoteVolume);
	}
	EXPECT_TRUE(Emitter->LastRemoteNoisePosition.Equals(FVector(300.0, 0.0, Height), 0.01));
	// No instigator given and none of its own: no noise at all.
	const float LocalTime = Emitter->GetLastNoiseTime(true);
	// Moves the clock on, so a noise wrongly kept as local would show up as a changed time.
	Scene.World.Step(1);
	// At 5 it is louder than the remote 2 held so far and would replace it if it reached the
	// emitter.
	Stray->MakeNoise(5.f);
	EXPECT_FLOAT_EQ(Emitter->GetLastNoiseVolume(false), 2.f);
	EXPECT_FLOAT_EQ(Emitter->GetLastNoiseTime(true), LocalTime);
	// Noises go to the instigator's emitter, not to pawns nearby: this one stands 500 from the
	// noise location and has recorded nothing.
	EXPECT_EQ(Other->GetPawnNoiseEmitterComponent()->GetLastNoiseVolume(true), 0.f);
}

TEST(PawnNoiseEmitter, IsFoundAgainAfterEveryChangeOfThePawnOrItsController)
{
	FSensingScene Scene;
	ASensingTestPawn* Pawn = Scene.SpawnPawn(FVector(0.0, 0.0, Height));
	ASensingTestController* First = Scene.World.Spawn<ASensingTestController>();
	ASensingTestController* Second = Scene.World.Spawn<ASensingTestController>();
	ASSERT_TRUE(Pawn && First && Second);
	First->Possess(Pawn);
	ASSERT_EQ(Pawn->GetController(), First);
	UPawnNoiseEmitterComponent* PawnEmitter = Pawn->NoiseEmitter.Get();
	UPawnNoiseEmitterComponent* ControllerEmitter = nullptr;
	UPawnNoiseEmitterComponent* LaterPawnEmitter = nullptr;
	const auto AddEmitter = [](AActor& Carrier)
	{
		UPawnNoiseEmitterComponent* Emitter = NewObject<UPawnNoiseEmitterComponent>(&Carrier);
		Emitter->RegisterComponent();
		return Emitter;
	};

	// Gives steps that expect no emitter an address to point at, like the others.
	UPawnNoiseEmitterComponent* const None = nullptr;
	struct FStep
	{
		const char* Name;
		TFunction<void()> Change;
		// Address of a variable rather than its value: the table is built while the later emitters
		// are still null, and their variables are filled only when Change runs.
		UPawnNoiseEmitterComponent* const* Expected;
		AController* Controller;
	};
	// The steps are a chain and depend on their order. When Second takes the pawn, First keeps its
	// emitter, yet none may be found; once First is back, the same emitter must be found again.
	const FStep Steps[] = {
		{"the pawn's own", [] {}, &PawnEmitter, First},
		{"the pawn's destroyed, the controller has none", [&] { PawnEmitter->DestroyComponent(); }, &None, First},
		{"the controller gains one", [&] { ControllerEmitter = AddEmitter(*First); }, &ControllerEmitter, First},
		{"the pawn gains one, which comes first", [&] { LaterPawnEmitter = AddEmitter(*Pawn); }, &LaterPawnEmitter, First},
		{"the pawn's destroyed again", [&] { LaterPawnEmitter->DestroyComponent(); }, &ControllerEmitter, First},
		{"another controller without one takes the pawn", [&] { Second->Possess(Pawn); }, &None, Second},
		{"the first takes it back", [&] { First->Possess(Pawn); }, &ControllerEmitter, First},
		{"the controller's destroyed", [&] { ControllerEmitter->DestroyComponent(); }, &None, First},
	};
	float Loudness = 0.f;
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Step.Change();
		// Must be read after Change, which may just have created the emitter.
		UPawnNoiseEmitterComponent* Expected = *Step.Expected;
		// Asked twice: found, then remembered.
		EXPECT_EQ(Pawn->GetPawnNoiseEmitterComponent(), Expected);
		EXPECT_EQ(Pawn->GetPawnNoiseEmitterComponent(), Expected);
		// The pawn's own noise reaches the one found, each louder than the last.
		Loudness += 1.f;
		// No time passes between steps, so an emitter would ignore a quieter noise. The
		// controller's emitter receives 3, 5 and 7 in turn and keeps each one.
		Pawn->MakeNoise(Loudness, Pawn, FVector(0.0, 0.0, Height));
		if (Expected)
		{
			EXPECT_FLOAT_EQ(Expected->GetLastNoiseVolume(true), Loudness);
		}
		EXPECT_EQ(Pawn->GetController(), Step.Controller);
	}
}
