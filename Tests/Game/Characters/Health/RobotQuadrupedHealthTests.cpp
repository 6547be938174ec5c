// The humanoid robot's health: its faint is a fall that keeps health, a robot lying still arises
// (one that slides, or was force-killed, never does), and one killed while arising falls straight
// into ragdoll. The quadruped switches between its two weapon sets.

#include "AIHealthTestTypes.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/MyAISense_Damage.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Characters/Components/Health/TarvexHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayComponent.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Weapons/Weapon.h"

#include <gtest/gtest.h>

namespace RobotQuadrupedHealthTestsPrivate
{
// A robot and a player-side enemy that hits it.
struct FRobotScene
{
	// A failed spawn or cast leaves a pointer null instead of stopping here, since a gtest ASSERT
	// cannot be used in a constructor. Each test therefore asserts IsValid() before it uses the
	// scene.
	FRobotScene()
	{
		Robot = Scene.SpawnAI<AAIHealthTestRobot>(FVector(0.0, 0.0, 100.0));
		Enemy = Scene.SpawnAI(FVector(600.0, 0.0, 100.0), AIHealthTestTeams::Player);
		if (Robot != nullptr)
		{
			Health = Cast<UOblivaxHealthComponent>(Robot->HealthComponent);
			Recorder = NewObject<UAIHealthTestRecorder>();
			if (Health != nullptr)
			{
				Recorder->Listen(*Health);
				Health->TimeToArise = 2.f;
				Health->GetUpAnimations.Add(Scene.MakeMontage(1.f));
				// Without a blend curve a robot never gets up.
				UCurveFloat* Curve = NewObject<UCurveFloat>(Recorder);
				Curve->FloatCurve.AddKey(0.f, 1.f);
				Curve->FloatCurve.AddKey(1.f, 0.f);
				Health->AriseBlendCurve = Curve;
			}
		}
	}

	// Robot and Recorder need no check of their own: Health is only set from a spawned robot, and
	// Recorder is created before Health is tested.
	bool IsValid() const { return Scene.World.IsValid() && Health != nullptr && Enemy != nullptr; }

	// Calls MakeFainted directly instead of landing a hit, so no health is lost on the way. Force
	// is false, which means an interacting robot would refuse; the tests check the resulting state
	// before they build on it.
	void Faint()
	{
		FDamageInfo Record;
		Record.InstigatedBy = Enemy->GetController();
		Record.DamageType = GetDefault<UDamageType>();
		Health->MakeFainted(Record, false);
	}

	FAIHealthScene Scene;
	AAIHealthTestRobot* Robot = nullptr;
	AAIHealthTestCharacter* Enemy = nullptr;
	UOblivaxHealthComponent* Health = nullptr;
	UAIHealthTestRecorder* Recorder = nullptr;
};
}

TEST(RobotHealth, FaintIsAFallThatKeepsHealth)
{
	using namespace RobotQuadrupedHealthTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bInteracting;
		bool bForce;
		bool bExpectFaint;
	};
	// The expected faint is "not interacting, or forced": the second row gives false or false, so
	// no faint, and the third gives false or true, so the robot faints.
	const FCase Cases[] = {
		{"a free robot", false, false, true},
		{"an interacting robot", true, false, false},
		{"an interacting robot, forced", true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new scene per case starts the recorder's counts at 0 and keeps one case's threat
		// multiplier out of the next.
		FRobotScene Robot;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		EXPECT_FLOAT_EQ(Robot.Health->MaxHealth, 1000.f);
		Robot.Robot->PawnInteraction->bIsInteracting = Case.bInteracting;
		FDamageInfo Record;
		Record.InstigatedBy = Robot.Enemy->GetController();
		Robot.Health->MakeFainted(Record, Case.bForce);

		EXPECT_EQ(Robot.Health->IsFainted(), Case.bExpectFaint);
		EXPECT_EQ(Robot.Recorder->MadeDead, 0);
		EXPECT_EQ(Robot.Recorder->Deaths, 0) << "with health left the robot's death step only fells it";
		EXPECT_FALSE(Robot.Health->IsDead());
		// A refused faint must leave no partial effect: the ragdoll count stays 0 and the threat
		// multiplier checked below stays 1.
		EXPECT_EQ(Robot.Recorder->Ragdolls, Case.bExpectFaint ? 1 : 0);
		EXPECT_TRUE(Robot.Health->IsAlive()) << "health is kept for the arise";
		const UGameplayComponent* Gameplay = Robot.Robot->FindComponentByClass<UGameplayComponent>();
		ASSERT_NE(Gameplay, nullptr);
		EXPECT_FLOAT_EQ(Gameplay->ThreatMultiplier, Case.bExpectFaint ? 0.f : 1.f);
	}
}

// The damage core only asks for the report; the robot sends it after its own chain and crippling
// steps.
TEST(RobotHealth, HitsReachTheRobotsPerceptionAfterItsOwnSteps)
{
	using namespace RobotQuadrupedHealthTestsPrivate;
	FRobotScene Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	Robot.Scene.Step();
	FAIHealthScene::PointHit(Robot.Robot, 10.f, Robot.Enemy->GetController(), Robot.Enemy);
	// The perception system works through reported stimuli on its own tick, not inside the hit
	// call, so the world has to advance before the result is read.
	Robot.Scene.Step(2);
	const ABaseAIController* Controller = Cast<ABaseAIController>(Robot.Robot->GetController());
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Controller->GetAIPerceptionComponent()->GetActorInfo(*Robot.Enemy), nullptr);
	// The 10 points come off 1000 exactly once, so the steps that run before the report neither
	// scale nor repeat the damage.
	EXPECT_FLOAT_EQ(Robot.Health->Health, 990.f);
}

// One robot passes through faint, rest, timer, arise and death in that order. Each stage needs the
// state left by the one before, which is why the transitions are ASSERTs.
TEST(RobotHealth, LyingStillArisesAndDeathWhileArisingSkipsTheStrategy)
{
	using namespace RobotQuadrupedHealthTestsPrivate;
	FRobotScene Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	Robot.Faint();
	ASSERT_TRUE(Robot.Health->IsFainted());

	// A second of lying still starts the timer, which runs the rest of TimeToArise.
	Robot.Scene.AdvanceSeconds(0.8);
	EXPECT_FALSE(Robot.Health->IsAriseTimerActive());
	int32 Frames = 0;
	// The frame limit turns a body that never settles into a failed assertion below instead of an
	// endless loop.
	while (!Robot.Health->IsAriseTimerActive() && Frames++ < 300)
	{
		Robot.Scene.Step();
	}
	ASSERT_TRUE(Robot.Health->IsAriseTimerActive()) << "the body came to rest";
	EXPECT_FALSE(Robot.Health->IsArising());
	Frames = 0;
	// The increment is skipped once IsArising() is true, so on success Frames equals the number of
	// steps taken. The timing check below depends on that.
	while (!Robot.Health->IsArising() && Frames++ < 120)
	{
		Robot.Scene.Step();
	}
	ASSERT_TRUE(Robot.Health->IsArising());
	// The remaining 2 - 1 = 1 second is 60 steps; the tolerance of 2 absorbs rounding to whole
	// frames at either end.
	EXPECT_NEAR(Frames, 60, 2) << "TimeToArise 2 minus the second of lying still";

	// The get-up montage starts TimeToStartAriseAnimation into the arise.
	UAnimInstance* Anim = Robot.Robot->GetMesh()->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	Robot.Scene.AdvanceSeconds(0.9);
	// The montage must be seen playing here, or the last check of the test, that death stops it,
	// would prove nothing.
	EXPECT_TRUE(Anim->Montage_IsPlaying(Robot.Health->GetUpAnimations[0]));

	// Killed now: straight into the ragdoll, the forced strategy is not used.
	Robot.Health->ForcedDeathStrategy = UAIHealthTestStrategy::StaticClass();
	// The faint has already produced a ragdoll, so the one caused by death is measured against the
	// current count.
	const int32 RagdollsBefore = Robot.Recorder->Ragdolls;
	FAIHealthScene::PointHit(Robot.Robot, 5000.f, Robot.Enemy->GetController(), Robot.Enemy);
	EXPECT_FALSE(Robot.Health->IsAlive());
	EXPECT_EQ(Robot.Recorder->StrategiesBegun, 0);
	EXPECT_EQ(Robot.Recorder->Ragdolls, RagdollsBefore + 1);
	EXPECT_FALSE(Anim->Montage_IsPlaying(Robot.Health->GetUpAnimations[0])) << "the arise animation stops";
}

TEST(RobotHealth, ArisesOnlyWhenLyingStillAndNotForceKilled)
{
	using namespace RobotQuadrupedHealthTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bSlide;
		bool bForceKill;
		bool bExpectArise;
	};
	const FCase Cases[] = {
		{"lying still", false, false, true},
		{"sliding faster than 3 units per second", true, false, false},
		{"force-killed", false, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRobotScene Robot;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		Robot.Faint();
		ASSERT_TRUE(Robot.Health->IsFainted());
		if (Case.bForceKill)
		{
			Robot.Health->ForceDeath(FVector::ZeroVector, NAME_None);
			EXPECT_FALSE(Robot.Health->bCanResurrect);
		}
		USkeletalMeshComponent* Mesh = Robot.Robot->GetMesh();
		if (Case.bSlide)
		{
			// The pelvis itself is included in the simulation, because a velocity set on a body
			// that is not simulating would not move it.
			Mesh->SetAllBodiesBelowSimulatePhysics(TEXT("pelvis"), true, true);
		}
		bool bArose = false;
		for (int32 Frame = 0; Frame < 240 && !bArose; ++Frame)
		{
			if (Case.bSlide)
			{
				// Set again before every step, since contact and friction could otherwise slow the
				// body below the limit of 3. The false argument replaces the velocity instead of
				// adding to it, so it stays at 10.
				Mesh->SetPhysicsLinearVelocity(FVector(10.0, 0.0, 0.0), false, TEXT("pelvis"));
			}
			Robot.Scene.Step();
			// A running timer already counts as arising. The positive case can end early, and the
			// negative cases also prove that the timer never started in 240 frames.
			bArose = Robot.Health->IsArising() || Robot.Health->IsAriseTimerActive();
		}
		EXPECT_EQ(bArose, Case.bExpectArise);
	}
}

TEST(QuadrupedHealth, SwitchesBetweenItsTwoWeaponSets)
{
	FAIHealthScene Scene;
	ASSERT_TRUE(Scene.World.IsValid()) << *Scene.World.GetError();
	AAIHealthTestQuadruped* Quadruped = Scene.SpawnAI<AAIHealthTestQuadruped>(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Quadruped, nullptr);
	UTarvexHealthComponent* Health = Cast<UTarvexHealthComponent>(Quadruped->HealthComponent);
	ASSERT_NE(Health, nullptr);
	TArray<UWeaponComponent*> Components;
	TArray<AWeapon*> Weapons;
	// Components 0 and 1 form the first set, 2 and 3 the second; the checks after each switch rely
	// on this split.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		UWeaponComponent* Component = NewObject<UWeaponComponent>(Quadruped);
		Component->RegisterComponent();
		Component->Activate(false);
		AWeapon* Weapon = Scene.World.Spawn<AWeapon>();
		ASSERT_NE(Weapon, nullptr);
		Weapon->AssignWeaponComponent(Component);
		Component->CurrentWeapon = Weapon;
		Components.Add(Component);
		Weapons.Add(Weapon);
		(Index < 2 ? Health->FirstWeaponSet : Health->SecondWeaponSet).Add(Component);
	}
	TArray<TObjectPtr<UWeaponComponent>> ActiveList;
	// The component holds a pointer to a list kept elsewhere, here a local array, so the effect of
	// SwitchWeapons can be read straight from ActiveList.
	Health->ActiveWeaponList = &ActiveList;

	// Returning to the first set shows that a switch can be undone and that the list is replaced,
	// not appended to: it must hold 2 entries after each pass.
	for (const bool bFirst : {true, false, true})
	{
		SCOPED_TRACE(bFirst ? "first set" : "second set");
		Health->SwitchWeapons(bFirst);
		for (int32 Index = 0; Index < 4; ++Index)
		{
			// With the second set chosen, index 3 gives (3 < 2) == false, which is true, while
			// index 0 gives true == false, so it must be inactive and its weapon hidden.
			const bool bChosen = (Index < 2) == bFirst;
			EXPECT_EQ(Components[Index]->IsActive(), bChosen) << "component " << Index;
			EXPECT_EQ(Weapons[Index]->IsHidden(), !bChosen) << "weapon " << Index;
		}
		ASSERT_EQ(ActiveList.Num(), 2);
		EXPECT_EQ(ActiveList[0], Components[bFirst ? 0 : 2]);
		EXPECT_EQ(ActiveList[1], Components[bFirst ? 1 : 3]);
	}
}

TEST(RobotHealth, TheChainDamageDrainsUnlessFaintedBeforeThePostFaintState)
{
	using namespace RobotQuadrupedHealthTestsPrivate;
	FRobotScene Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	UOblivaxHealthComponent& Health = *Robot.Health;
	// With the component's own tick off, only the explicit TryToGetUp calls drain the counter.
	Health.SetComponentTickEnabled(false);
	Health.ChainDamageToFaint = 200.f;
	Health.TimeToClearDamageChain = 10.f;
	struct FCase
	{
		const char* Name;
		float Counter;
		float DeltaTime;
		float Expected;
	};
	// The drain rate is 200 / 10 = 20 per second. 2.5 seconds take 50 and leave 150; in the last
	// row 5 seconds would take 100 from 30, and the result stops at 0.
	const FCase Cases[] = {
		{"a quarter of the clearing time drains a quarter of a full chain", 200.f, 2.5f, 150.f},
		{"a full chain drains in the clearing time", 200.f, 10.f, 0.f},
		{"never below zero", 30.f, 5.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		Health.ChainDamageCounter = Case.Counter;
		Health.TryToGetUp(Case.DeltaTime);
		EXPECT_FLOAT_EQ(Health.ChainDamageCounter, Case.Expected) << Case.Name;
	}
	Health.TimeToClearDamageChain = 0.f;
	Health.ChainDamageCounter = 120.f;
	Health.TryToGetUp(0.01f);
	EXPECT_FLOAT_EQ(Health.ChainDamageCounter, 0.f) << "no clearing time clears the chain at once";
	// Restores the rate of 20 per second that the fainted half below counts on.
	Health.TimeToClearDamageChain = 10.f;

	// Fainted, the chain holds until the robot has passed into its post-faint state.
	Robot.Faint();
	ASSERT_TRUE(Health.IsFainted());
	Health.ChainDamageCounter = 200.f;
	Health.TryToGetUp(5.f);
	EXPECT_FLOAT_EQ(Health.ChainDamageCounter, 200.f);
	// Setting the state by hand avoids stepping the world. The same 5 second call that changed
	// nothing before now drains 5 * 20 = 100.
	Health.SetInPostFaintState(true);
	Health.TryToGetUp(5.f);
	EXPECT_FLOAT_EQ(Health.ChainDamageCounter, 100.f);
}

TEST(RobotHealth, AFaintedRobotsRagdollStillCoastsWhileFallingFast)
{
	using namespace RobotQuadrupedHealthTestsPrivate;
	FRobotScene Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	UOblivaxHealthComponent& Health = *Robot.Health;
	Health.SetComponentTickEnabled(false);
	Robot.Faint();
	ASSERT_TRUE(Health.IsRagdollActive());
	USkeletalMeshComponent* Mesh = Robot.Robot->GetMesh();
	ASSERT_NE(Mesh, nullptr);
	Health.bUseMaxFallingVelocity = true;
	Health.ChainDamageCounter = 200.f;
	// A limit above the body's speed counts as falling faster than allowed: gravity goes off.
	Health.MaxFallingVelocity = 1.0e9f;
	Health.TryToGetUp(0.1f);
	EXPECT_FALSE(Mesh->IsGravityEnabled());
	// The two limits are extreme so that the outcome does not hinge on the body's real speed. This
	// second call must also switch gravity back on, not merely leave it alone.
	Health.MaxFallingVelocity = -1.0e9f;
	Health.TryToGetUp(0.1f);
	EXPECT_TRUE(Mesh->IsGravityEnabled());
	EXPECT_FLOAT_EQ(Health.ChainDamageCounter, 200.f) << "the faint still holds the chain";
	EXPECT_TRUE(Health.IsFainted()) << "the common get-up does not end the robot's faint";
}
