// The death strategy base: the chance roll, the death impulse, exact-class settings, loaded-only
// references and a strategy that lives on its per-frame event until it is finalized.

#include "AIDeathStrategyTestTypes.h"
#include "AIHealthTestTypes.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsEngine/BodyInstance.h"

#include <gtest/gtest.h>

TEST(AiDeathStrategy, TheChanceRollPassesAtOneAndAlmostNeverAtZero)
{
	// A fixed seed makes the draws the same on each run, which matters for the zero case: the
	// result is random, so it is a matter of the draws and not of a guarantee.
	FMath::RandInit(73);
	// This is the class default object, shared by the whole process. The probability is saved here
	// and put back after the loop so that later tests see the old value.
	UAIDeathStrategy* Strategy = GetMutableDefault<UAIDeathStrategy>();
	const float Saved = Strategy->DeathStrategyExecutionProbability;
	int32 PassedAtOne = 0;
	int32 PassedAtZero = 0;
	for (int32 Draw = 0; Draw < 200; ++Draw)
	{
		Strategy->DeathStrategyExecutionProbability = 1.f;
		// The roll is made with no pawn and an empty damage info, so the probability is the only
		// thing that varies between the calls.
		PassedAtOne += Strategy->CheckIfCanExecuteDeathStrategy(nullptr, FDamageInfo()) ? 1 : 0;
		Strategy->DeathStrategyExecutionProbability = 0.f;
		PassedAtZero += Strategy->CheckIfCanExecuteDeathStrategy(nullptr, FDamageInfo()) ? 1 : 0;
	}
	Strategy->DeathStrategyExecutionProbability = Saved;
	EXPECT_EQ(PassedAtOne, 200);
	EXPECT_EQ(PassedAtZero, 0);
}

TEST(AiDeathStrategy, TheImpulseGoesAlongTheShotOrFromTheCauserToTheBone)
{
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(300.0, 400.0, 100.0));
	AAIHealthTestCharacter* Causer = Scene.SpawnAI(FVector(300.0, 0.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_NE(Victim, nullptr) << *Scene.World.GetError();
	ASSERT_NE(Causer, nullptr);
	USkeletalMeshComponent* Mesh = Victim->GetMesh();
	// The bodies must simulate physics, or a push would leave no velocity to measure.
	Mesh->SetAllBodiesSimulatePhysics(true);
	Scene.Step();
	UAIDeathStrategyImpulseProbe* Probe = NewObject<UAIDeathStrategyImpulseProbe>();
	// The speeds checked below lie between 99 and 201, this range with one unit of slack. The
	// magnitude thus acts as a change of speed, whatever the mass of the bone.
	Probe->ImpulseMagnitudeRange = FVector2D(100.0, 200.0);

	struct FCase
	{
		const char* Name;
		FVector Shot;
		AActor* Causer;
		FName Bone;
		FName ExpectedBone;
		FVector ExpectedDirection;
	};
	// With no shot and no causer the push points from the world origin to the victim. For the
	// spawn point (300, 400, 100), whose length is about 510, that is roughly (0.59, 0.78, 0.20).
	const FVector FromOrigin = Victim->GetActorLocation().GetSafeNormal();
	// The shot (0, 0, 3) must give (0, 0, 1), so its length does not count. Without a shot, the
	// causer at (300, 0, 100) and the victim at (300, 400, 100) give (0, 1, 0). An empty bone name
	// falls back to the pelvis.
	const FCase Cases[] = {
		{"along the shot, on its bone", FVector(0.0, 0.0, 3.0), Causer, FName(TEXT("head")), FName(TEXT("head")), FVector(0.0, 0.0, 1.0)},
		{"no shot: away from the causer", FVector::ZeroVector, Causer, FName(TEXT("spine")), FName(TEXT("spine")), FVector(0.0, 1.0, 0.0)},
		{"no shot, no causer: from the origin, on the pelvis", FVector::ZeroVector, nullptr, NAME_None, FName(TEXT("pelvis")), FromOrigin},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One mesh serves all three cases. Without this reset, speed left over from an earlier
		// push would mix into the next measurement.
		for (const FName Bone : {FName(TEXT("pelvis")), FName(TEXT("spine")), FName(TEXT("head"))})
		{
			if (FBodyInstance* Body = Mesh->GetBodyInstance(Bone))
			{
				Body->SetLinearVelocity(FVector::ZeroVector, false);
			}
		}
		FDamageInfo Hit;
		Hit.ShotFromDirection = Case.Shot;
		Hit.DamageCauser = Case.Causer;
		Hit.BoneName = Case.Bone;
		Probe->Push(Victim, Hit);
		const FVector Velocity = Mesh->GetPhysicsLinearVelocity(Case.ExpectedBone);
		EXPECT_GE(Velocity.Size(), 99.0);
		EXPECT_LE(Velocity.Size(), 201.0);
		// The dot product of two unit vectors is 1 when they point the same way; a tolerance of
		// 0.001 allows about 2.6 degrees.
		EXPECT_NEAR(FVector::DotProduct(Velocity.GetSafeNormal(), Case.ExpectedDirection), 1.0, 1e-3);
	}

	// A pawn without a main mesh is left alone.
	APawn* Bare = Scene.World.Spawn<APawn>(APawn::StaticClass(), FTransform(FVector(0.0, -500.0, 100.0)));
	ASSERT_NE(Bare, nullptr);
	// No expectation follows: the call has to return without a crash.
	Probe->Push(Bare, FDamageInfo());
}

TEST(AiDeathStrategy, ClassSettingsUseTheExactClassAndReferencesOnlyLoadedAssets)
{
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Character = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	AAIHealthTestRobot* Robot = Scene.SpawnAI<AAIHealthTestRobot>(FVector(300.0, 0.0, 100.0));
	ASSERT_NE(Character, nullptr) << *Scene.World.GetError();
	ASSERT_NE(Robot, nullptr);

	TMap<TSoftClassPtr<APawn>, int32> ByClass;
	ByClass.Add(TSoftClassPtr<APawn>(AAIHealthTestCharacter::StaticClass()), 7);
	const int32* ForCharacter = UAIDeathStrategy::FindForPawnClass(ByClass, Character);
	ASSERT_NE(ForCharacter, nullptr);
	EXPECT_EQ(*ForCharacter, 7);
	// The robot's class derives from the character's, yet the lookup compares the exact class and
	// does not walk up to the parent, so each child class needs its own entry.
	EXPECT_EQ(UAIDeathStrategy::FindForPawnClass(ByClass, Robot), nullptr) << "a parent's entry is not the child's";
	EXPECT_EQ(UAIDeathStrategy::FindForPawnClass(ByClass, nullptr), nullptr);

	UAnimMontage* Loaded = Scene.MakeMontage(0.5f);
	EXPECT_EQ(UAIDeathStrategy::GetIfLoaded(TSoftObjectPtr<UAnimMontage>(Loaded)), Loaded);
	const TSoftObjectPtr<UAnimMontage> NotInMemory(FSoftObjectPath(TEXT("/Game/Deaths/AM_NeverLoaded.AM_NeverLoaded")));
	EXPECT_EQ(UAIDeathStrategy::GetIfLoaded(NotInMemory), nullptr);
	// A soft pointer is pending while it has a path but its object is not in memory.
	EXPECT_TRUE(NotInMemory.IsPending()) << "asking must not load it";

	// An empty list gives null instead of an element, so callers must check the result before
	// reading it.
	EXPECT_EQ(UAIDeathStrategy::PickRandom(TArray<int32>()), nullptr);
	const TArray<int32> One = {5};
	ASSERT_NE(UAIDeathStrategy::PickRandom(One), nullptr);
	EXPECT_EQ(*UAIDeathStrategy::PickRandom(One), 5);
}

TEST(AiDeathStrategy, AStrategyWithOnlyItsTickEventRunsUntilFinalized)
{
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
	AAIHealthTestCharacter* Killer = Scene.SpawnAI(FVector(500.0, 0.0, 100.0), AIHealthTestTeams::Player);
	ASSERT_NE(Victim, nullptr) << *Scene.World.GetError();
	UAiHealthComponent* Health = Victim->HealthComponent;
	UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
	Recorder->Listen(*Health);
	// The counter is static and outlives the test, so it is cleared before the kill starts the
	// strategy.
	UAIDeathStrategyTickOnly::Events = 0;
	Health->ForcedDeathStrategy = UAIDeathStrategyTickOnly::StaticClass();

	FAIHealthScene::PointHit(Victim, 5000.f, Killer->GetController(), Killer);
	ASSERT_NE(Health->CurrentDeathStrategy, nullptr);
	EXPECT_TRUE(Health->CurrentDeathStrategy->IsRunning());
	Scene.Step(10);
	// Ten steps must bring at least nine events, which leaves one step of slack for the strategy
	// to get going.
	EXPECT_GE(UAIDeathStrategyTickOnly::Events, 9);
	EXPECT_EQ(Recorder->AfterDeadActions, 0) << "the body waits for the strategy";

	// Finalize works at once: the after-dead actions are expected right after it, with no step of
	// the world in between.
	Health->CurrentDeathStrategy->Finalize();
	EXPECT_FALSE(Health->CurrentDeathStrategy->IsRunning());
	EXPECT_EQ(Recorder->AfterDeadActions, 1);
	const int32 EventsAtTheEnd = UAIDeathStrategyTickOnly::Events;
	Scene.Step(5);
	EXPECT_EQ(UAIDeathStrategyTickOnly::Events, EventsAtTheEnd) << "no ticks after the finish";
}
