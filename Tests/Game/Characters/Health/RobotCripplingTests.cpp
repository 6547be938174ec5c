// The robot soldier's chain of damage, its crippling into a zombie or a crawler, how it falls and
// where it gets up, its eyes going dark on a real death, its hit reactions while carried, and the
// values its animation reads.

#include "AIHealthTestTypes.h"
#include "HealthTestTypes.h"
#include "RobotHealthTestTypes.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/Bones/DamageableBonesComponent.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Enemies/HumanoidRobot/OblivaxAnimInstance.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"
#include "Interaction/InteractiveComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "AI/Covers/VentCoverComponent.h"

#include <gtest/gtest.h>

namespace RobotCripplingTestsPrivate
{
// A montage of one sequence whose pelvis (bone 1) is turned by PelvisYaw at its start.
UAnimMontage* MakeGetUpMontage(float Length, double PelvisYaw)
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = Length;
	FAnimBoneTrack& Pelvis = Sequence->BoneTracks.AddDefaulted_GetRef();
	Pelvis.BoneName = TEXT("pelvis");
	// Pitch and roll stay zero, so a test can reckon the expected facing by subtracting one yaw.
	Pelvis.Keys = {{0.f, FRotator(0.0, PelvisYaw, 0.0)}};
	UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage());
	FSlotAnimationTrack& Track = Montage->SlotAnimTracks.AddDefaulted_GetRef();
	Track.SlotName = FName(TEXT("DefaultSlot"));
	FAnimSegment& Segment = Track.AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Sequence;
	// The segment plays the sequence once at normal speed up to Length, so a Length of 1 gives a
	// segment of one second.
	Segment.AnimEndTime = Length;
	Segment.AnimPlayRate = 1.f;
	Segment.LoopingCount = 1;
	// Without blend times the montage takes full weight at once, and its first pose is not mixed
	// with the pose before it.
	Montage->BlendIn.SetBlendTime(0.f);
	Montage->BlendOut.SetBlendTime(0.f);
	Montage->PostLoadSetup();
	return Montage;
}

UCurveFloat* MakeLinearCurve()
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	// The value falls from 1 at time 0 to 0 at time 1; at 0.25 it reads 0.75.
	Curve->FloatCurve.AddKey(0.f, 1.f);
	Curve->FloatCurve.AddKey(1.f, 0.f);
	return Curve;
}

// A robot on the floor and an enemy of the player's side that hurts it.
struct FRobot
{
	// A failed spawn leaves null pointers instead of stopping here, so each test must assert
	// IsValid before it uses the robot. Static switches of the robot class have to be set before
	// this constructor runs, because it spawns the robot.
	explicit FRobot(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		Robot = Scene.SpawnAI<ARobotHealthTestRobot>(Location);
		Enemy = Scene.SpawnAI(FVector(600.0, 0.0, 100.0), AIHealthTestTeams::Player);
		Health = Robot != nullptr ? Robot->HealthComponent.Get() : nullptr;
	}

	bool IsValid() const { return Scene.World.IsValid() && Health != nullptr && Enemy != nullptr; }

	// A hit through the health's damage core, as the engine's damage entry hands it over.
	void Hit(float Damage, bool bPointDamage, AActor* Causer = nullptr)
	{
		// The damage category follows the point flag: a point hit is a projectile, anything else
		// an explosion. A weapon passed as Causer replaces the enemy as the causer, while the
		// enemy's controller remains the instigator.
		FDamageInfo Info = FDamageInfo::Make(Damage, GetDefault<UDamageType>(), bPointDamage ? EWeaponDamageCategory::Projectile : EWeaponDamageCategory::Explosive,
			bPointDamage, Enemy->GetController(), Causer != nullptr ? Causer : Enemy, Robot);
		Health->OnTakeDamage(Info);
	}

	// Fetched anew on each call, because crippling gives the mesh another animation class and an
	// instance kept from before would be out of date.
	UAnimInstance* Anim() const { return Robot->GetMesh()->GetAnimInstance(); }

	// As a member, the scene is complete before the constructor body spawns into it. The pointers
	// below refer to objects in its world and must not be used once the fixture is gone.
	FAIHealthScene Scene;
	ARobotHealthTestRobot* Robot = nullptr;
	AAIHealthTestCharacter* Enemy = nullptr;
	UOblivaxHealthComponent* Health = nullptr;
};
}

// Checks each component's pointer, subobject name and class from one table. IsA also accepts
// derived classes, which the health component needs: it is a URobotHealthTestHealth, as the hit
// reaction test's cast shows.
TEST(RobotCrippling, TheRobotCarriesItsComponents)
{
	using namespace RobotCripplingTestsPrivate;
	FRobot Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	ARobotHealthTestRobot& R = *Robot.Robot;
	struct FCase
	{
		UActorComponent* Component;
		const TCHAR* Name;
		UClass* Class;
	};
	const FCase Cases[] = {
		{R.LookAtComponent, TEXT("LookAtComponent"), ULookAtWithWeaponComponent::StaticClass()},
		{R.HeadLookAtComponent, TEXT("HeadLookAtComponent"), ULookAtComponent::StaticClass()},
		{R.PawnInteraction, TEXT("PawnInteractionComponent"), UPawnInteractionComponent::StaticClass()},
		{R.WeaponComponent, TEXT("WeaponComponent"), UAIWeaponComponent::StaticClass()},
		{R.HealthComponent, TEXT("HealthComponent"), UOblivaxHealthComponent::StaticClass()},
		{R.ThrowerComponent, TEXT("ThrowerComponent"), UThrowerComponent::StaticClass()},
		{R.SpecialShootPosComponent, TEXT("SpecialShootPosComponent"), UManageSpecShootPosComponent::StaticClass()},
		{R.SneakKillInteractiveComponent, TEXT("SneakKillInteractiveComponent"), UInteractiveComponent::StaticClass()},
		{R.VentCoverComponent, TEXT("VentCoverComponent"), UVentCoverComponent::StaticClass()},
		{R.DamageableBonesComponent, TEXT("DamageableBonesComponent"), UDamageableBonesComponent::StaticClass()},
		{R.Cover, TEXT("CoverComponent"), UCoverComponent::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		// The assertion ends the test at a null pointer, before the next lines dereference it.
		ASSERT_NE(Case.Component, nullptr) << Case.Name;
		EXPECT_EQ(Case.Component->GetFName(), FName(Case.Name));
		EXPECT_TRUE(Case.Component->IsA(Case.Class)) << Case.Name;
	}
	EXPECT_FALSE(R.SneakKillInteractiveComponent->IsActive()) << "the sneak kill is offered only later";
	EXPECT_EQ(R.GetAiHealthComponent(), R.HealthComponent);

	EXPECT_TRUE(R.OblivaxParams.bCanThrowTarget);
	R.SetCanThrowTarget(false);
	EXPECT_FALSE(R.OblivaxParams.bCanThrowTarget);
	EXPECT_TRUE(R.BP_HasFreeLeftHand());
	EXPECT_EQ(R.OblivaxParams.CrawlerStateObjectClass.Get(), AOblivaxAICharacter::StaticClass());
}

// The cases sit on both sides of each threshold: a blast of 399 leaves the robot whole, 400 and
// 559 make a zombie, 560 a crawler. Point hits do not cripple, however strong. The change goes one
// way, so a crawler hit by 400 stays a crawler and raises no zombie event.
TEST(RobotCrippling, DamageGrowsTheChainAndCripplesOneWay)
{
	using namespace RobotCripplingTestsPrivate;
	struct FHit
	{
		float Damage;
		bool bPoint;
	};
	struct FCase
	{
		const char* Name;
		TArray<FHit> Hits;
		EOblivaxState Expected;
		// Event counts are totals over all hits of a case. A robot blasted by 400 and then 560
		// passes through both states and raises one event of each kind, while a direct 560 skips
		// the zombie event.
		int32 ZombieEvents;
		int32 CrawlerEvents;
	};
	const FCase Cases[] = {
		{"a blast of 399 leaves it whole", {{399.f, false}}, EOblivaxState::NORMAL, 0, 0},
		{"a blast of 400 makes a zombie", {{400.f, false}}, EOblivaxState::ZOMBIE, 1, 0},
		{"a blast of 559 makes a zombie", {{559.f, false}}, EOblivaxState::ZOMBIE, 1, 0},
		{"a blast of 560 makes a crawler", {{560.f, false}}, EOblivaxState::CRAWLER, 0, 1},
		{"a zombie blasted by 560 crawls", {{400.f, false}, {560.f, false}}, EOblivaxState::CRAWLER, 1, 1},
		{"a crawler never walks again", {{560.f, false}, {400.f, false}}, EOblivaxState::CRAWLER, 0, 1},
		{"a shot of 600 does not cripple", {{600.f, true}}, EOblivaxState::NORMAL, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Every case gets a fresh robot, so no chain damage, state or event count carries over
		// from the case before.
		FRobot Robot;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		for (const FHit& Hit : Case.Hits)
		{
			Robot.Hit(Hit.Damage, Hit.bPoint);
		}
		EXPECT_EQ(Robot.Health->OblivaxState, Case.Expected);
		EXPECT_EQ(Robot.Robot->ZombieEvents, Case.ZombieEvents);
		EXPECT_EQ(Robot.Robot->CrawlerEvents, Case.CrawlerEvents);
		UClass* AnimClass = Robot.Anim() != nullptr ? Robot.Anim()->GetClass() : nullptr;
		if (Case.Expected == EOblivaxState::ZOMBIE)
		{
			EXPECT_EQ(AnimClass, URobotHealthTestZombieAnim::StaticClass());
		}
		if (Case.Expected == EOblivaxState::CRAWLER)
		{
			EXPECT_EQ(AnimClass, URobotHealthTestCrawlerAnim::StaticClass());
		}
	}

	// Crippling switched off: the damageable bones go quiet at begin-play and no blast cripples.
	ARobotHealthTestRobot::bCanBeCrippled = false;
	FRobot Whole;
	// Restored straight after the spawn and before the assertion, since a failed ASSERT returns
	// from the test and would leave crippling off for the tests that follow.
	ARobotHealthTestRobot::bCanBeCrippled = true;
	ASSERT_TRUE(Whole.IsValid());
	EXPECT_FALSE(Whole.Robot->DamageableBonesComponent->IsActive());
	// 600 is above the 560 that makes a crawler in the table above, so a robot that stays whole
	// owes it to the switch.
	Whole.Hit(600.f, false);
	EXPECT_EQ(Whole.Health->OblivaxState, EOblivaxState::NORMAL);
}

// The limit of 200 is exclusive: 150 + 50 = 200 leaves the robot standing, 150 + 51 = 201 fells
// it. The zombie threshold is inclusive and is held against the whole chain: a blast of 100 on a
// chain of 50 reaches 150 and fells it, though the blast alone is smaller. A shot reaching the
// same 150 does not.
TEST(RobotCrippling, TheChainFaintsTheRobot)
{
	using namespace RobotCripplingTestsPrivate;
	struct FCase
	{
		const char* Name;
		float StartChain;
		float Damage;
		bool bPoint;
		float ZombieThreshold;
		bool bExpectFaint;
		float ExpectedChain;
	};
	const FCase Cases[] = {
		{"a shot up to the limit does not fell it", 150.f, 50.f, true, 400.f, false, 200.f},
		{"a shot past the limit does", 150.f, 51.f, true, 400.f, true, 201.f},
		{"a blast at the zombie threshold fells it below the limit", 50.f, 100.f, false, 150.f, true, 150.f},
		{"a shot at that threshold does not", 50.f, 100.f, true, 150.f, false, 150.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRobot Robot;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		Robot.Health->SetComponentTickEnabled(false);
		// With crippling off and the component not ticking, the faint and the counter depend on
		// the one hit below and not on a change of state.
		Robot.Health->bCanBeCrippled = false;
		Robot.Health->ExplosiveDamageZombieThreshold = Case.ZombieThreshold;
		Robot.Health->ChainDamageCounter = Case.StartChain;
		Robot.Hit(Case.Damage, Case.bPoint);
		EXPECT_EQ(Robot.Health->IsFainted(), Case.bExpectFaint);
		EXPECT_FLOAT_EQ(Robot.Health->ChainDamageCounter, Case.ExpectedChain);
		EXPECT_TRUE(Robot.Health->IsAlive());
	}

	// Lying before the get-up has begun, hits do not lengthen the chain.
	FRobot Lying;
	ASSERT_TRUE(Lying.IsValid());
	Lying.Health->SetComponentTickEnabled(false);
	Lying.Health->bCanBeCrippled = false;
	// One shot of 250 passes the limit of 200 from an empty chain, so no start value is needed.
	Lying.Hit(250.f, true);
	ASSERT_TRUE(Lying.Health->IsFainted());
	const float Chain = Lying.Health->ChainDamageCounter;
	Lying.Hit(100.f, true);
	EXPECT_FLOAT_EQ(Lying.Health->ChainDamageCounter, Chain);
	// The robot starts with 1000 health: 1000 - 250 - 100 = 650.
	EXPECT_FLOAT_EQ(Lying.Health->Health, 650.f) << "the damage itself still lands";
}

// The chain takes a shotgun's damage times the multiplier, here 50 * 2 = 100, and a rifle's as it
// is, which brings it to 150. That is still under the limit of 200, so the robot stands through
// both hits. Health loses the plain 50 each time.
TEST(RobotCrippling, AShotgunsChainDamageIsScaled)
{
	using namespace RobotCripplingTestsPrivate;
	FRobot Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	Robot.Health->SetComponentTickEnabled(false);
	Robot.Health->ShotgunChainDamageMultiplier = 2.f;
	AHealthTestRifle* Shotgun = Robot.Scene.World.Spawn<AHealthTestRifle>();
	AHealthTestRifle* Rifle = Robot.Scene.World.Spawn<AHealthTestRifle>();
	ASSERT_NE(Shotgun, nullptr);
	ASSERT_NE(Rifle, nullptr);
	// Both weapons are of the same class; the ammunition named here is all that makes this one a
	// shotgun.
	Shotgun->AmmoItem = AHealthTestShotgunAmmo::StaticClass();
	Robot.Hit(50.f, true, Shotgun);
	EXPECT_FLOAT_EQ(Robot.Health->ChainDamageCounter, 100.f);
	Robot.Hit(50.f, true, Rifle);
	EXPECT_FLOAT_EQ(Robot.Health->ChainDamageCounter, 150.f);
	EXPECT_FLOAT_EQ(Robot.Health->Health, 900.f) << "only the chain is scaled";
}

// A faint plays its fall montage first and goes limp near the end of it. With no montage, or with
// a strong impulse cached, the ragdoll starts within the hit itself.
TEST(RobotCrippling, AFaintFallsByMontageOrRagdoll)
{
	using namespace RobotCripplingTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bMontage;
		bool bStrongBlast;
		bool bExpectRagdollAtOnce;
	};
	const FCase Cases[] = {
		{"with a fall montage", true, false, false},
		{"without one", false, false, true},
		{"thrown by a strong blast", true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRobot Robot;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		UOblivaxHealthComponent& Health = *Robot.Health;
		Health.bCanBeCrippled = false;
		UAnimMontage* Fall = Robot.Scene.MakeMontage(1.f, 0.25f);
		if (Case.bMontage)
		{
			Health.FaintAnims = {Fall};
		}
		if (Case.bStrongBlast)
		{
			// Impulses are spaced: none is taken in the world's first half second.
			Robot.Scene.AdvanceSeconds(0.6);
			// The impulse has to be cached before the hit, because the hit decides at once how the
			// robot falls. The fall montage is set in this case too, so the ragdoll shows that the
			// blast wins over it.
			Health.CacheRadialImpulse(Robot.Enemy->GetActorLocation(), 500.f, 200000.f, RIF_Constant);
		}
		UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
		// Both listeners are bound before the hit, as the faint event is raised while the hit is
		// handled.
		Recorder->Listen(Health);
		URobotHealthTestEvents* Events = NewObject<URobotHealthTestEvents>();
		Events->Listen(Health);
		Robot.Hit(250.f, !Case.bStrongBlast);

		ASSERT_TRUE(Health.IsFainted());
		EXPECT_EQ(Events->Fainted, 1);
		EXPECT_EQ(Events->FaintedPawn, Robot.Robot);
		EXPECT_EQ(Recorder->Deaths, 0) << "a faint is no death";
		EXPECT_EQ(Robot.Robot->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		const ABaseAIController* Controller = Cast<ABaseAIController>(Robot.Robot->GetController());
		ASSERT_NE(Controller, nullptr);
		EXPECT_EQ(Controller->LastDamageCauserLocation, Robot.Enemy->GetActorLocation());
		EXPECT_EQ(Health.IsRagdollActive(), Case.bExpectRagdollAtOnce);
		if (!Case.bExpectRagdollAtOnce)
		{
			EXPECT_TRUE(Robot.Anim()->Montage_IsPlaying(Fall));
			// At 0.6 seconds the one-second montage has not reached its last 0.25 seconds; another
			// 0.3 brings it to 0.9, past 0.75, and the ragdoll must have taken over.
			Robot.Scene.AdvanceSeconds(0.6);
			EXPECT_FALSE(Health.IsRagdollActive()) << "the fall plays until it blends out";
			Robot.Scene.AdvanceSeconds(0.3);
			EXPECT_TRUE(Health.IsRagdollActive());
		}
	}
}

// Calls AriseTimer directly, without a faint before it, and checks where the get-up will place the
// robot. Near the floor, which lies at height 0, the capsule's centre belongs one half height
// above it. With no floor in reach the target is 100 units below the pelvis.
TEST(RobotCrippling, TheGetUpStandsTheCapsuleOnTheFloorBelowTheBody)
{
	using namespace RobotCripplingTestsPrivate;
	struct FCase
	{
		const char* Name;
		double Height;
		bool bFloorBelow;
	};
	const FCase Cases[] = {
		{"on the floor", 100.0, true},
		{"high above it", 2000.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRobot Robot(FVector(100.0, 50.0, Case.Height));
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		UOblivaxHealthComponent& Health = *Robot.Health;
		Health.SetComponentTickEnabled(false);
		// Without gravity the robot keeps its height during the step; otherwise the one at 2000
		// would start to fall before the pelvis is read.
		Robot.Robot->GetCharacterMovement()->GravityScale = 0.f;
		Robot.Robot->SetActorRotation(FRotator(0.0, 30.0, 0.0));
		Robot.Scene.Step();
		USkeletalMeshComponent* Mesh = Robot.Robot->GetMesh();
		UAnimMontage* Turned = MakeGetUpMontage(1.f, 90.0);
		Health.GetUpAnimations = {Turned};
		Health.AriseBlendCurve = MakeLinearCurve();
		Health.GetUpAnimationCustomOffsetRotation = FRotator(0.0, 10.0, 0.0);
		Health.ChainDamageCounter = 150.f;
		// Taken before AriseTimer, so the expected values come from the pose the get-up starts
		// from and not from one it has already changed.
		const FTransform Pelvis = Mesh->GetBoneTransform(1);

		URobotHealthTestEvents* Events = NewObject<URobotHealthTestEvents>();
		Events->Listen(Health);
		Health.AriseTimer();

		EXPECT_EQ(Events->AriseStarts, 1);
		EXPECT_TRUE(Health.IsArising());
		EXPECT_EQ(Health.GetChosenGetUpMontage(), Turned);
		EXPECT_FLOAT_EQ(Health.ChainDamageCounter, 0.f) << "a risen robot needs a whole new chain";
		// Both yaws are normalized before they are compared, so 350 and -10 count as equal. With a
		// pelvis yaw of 30, for example, the target is 30 - 90 + 10 = -50.
		const FTransform& Target = Health.GetAriseTargetTransform();
		// The animation's pelvis is turned a quarter: the body stands a quarter back, plus the offset.
		EXPECT_NEAR(FRotator::NormalizeAxis(Target.Rotator().Yaw), FRotator::NormalizeAxis(Pelvis.Rotator().Yaw - 90.0 + 10.0), 0.01);
		// Only the pelvis' yaw carries over: whatever way the body is tilted, the capsule has to
		// stand upright.
		EXPECT_NEAR(Target.Rotator().Pitch, 0.0, 1e-6);
		EXPECT_NEAR(Target.Rotator().Roll, 0.0, 1e-6);
		EXPECT_NEAR(Target.GetLocation().X, Pelvis.GetLocation().X, 0.01);
		EXPECT_NEAR(Target.GetLocation().Y, Pelvis.GetLocation().Y, 0.01);
		const double HalfHeight = Robot.Robot->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
		EXPECT_NEAR(Target.GetLocation().Z, Case.bFloorBelow ? HalfHeight : Pelvis.GetLocation().Z - 100.0, 0.01);
		EXPECT_EQ(Robot.Robot->GetCapsuleComponent()->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		EXPECT_TRUE(Robot.Anim()->Montage_IsPlaying(Turned)) << "held on its first pose";
		// A rate this low all but freezes the montage while still counting as playing, so the pose
		// holds during the blend.
		EXPECT_NEAR(Robot.Anim()->Montage_GetPlayRate(Turned), 0.01f, 1e-6);
	}
}

// Runs the choice of get-up for each state. A robot that lacks the blend curve or a montage for
// its state does not begin to rise, and its chain damage is kept.
TEST(RobotCrippling, WhichGetUpARobotChooses)
{
	using namespace RobotCripplingTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bCurve;
		EOblivaxState State;
		bool bCrawlerMontage;
		int32 Expected; // 0 none, 1 the standing get-up, 2 the crawler's
	};
	const FCase Cases[] = {
		{"no blend curve: it stays down", false, EOblivaxState::NORMAL, true, 0},
		{"a standing robot", true, EOblivaxState::NORMAL, true, 1},
		{"a zombie gets up as one standing", true, EOblivaxState::ZOMBIE, true, 1},
		{"a crawler", true, EOblivaxState::CRAWLER, true, 2},
		{"a crawler without its own get-up stays down", true, EOblivaxState::CRAWLER, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRobot Robot;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		UOblivaxHealthComponent& Health = *Robot.Health;
		Health.SetComponentTickEnabled(false);
		UAnimMontage* Standing = MakeGetUpMontage(1.f, 0.0);
		UAnimMontage* Crawling = MakeGetUpMontage(1.f, 0.0);
		// The two montages are built alike but are separate objects, so comparing pointers tells
		// which one was chosen.
		Health.GetUpAnimations = {Standing};
		if (Case.bCrawlerMontage)
		{
			Health.GetUpCrawlerAnimations = {Crawling};
		}
		Health.AriseBlendCurve = Case.bCurve ? MakeLinearCurve() : nullptr;
		// The state is written directly instead of dealing a blast, so nothing else that crippling
		// does takes part in the choice.
		Health.OblivaxState = Case.State;
		Health.ChainDamageCounter = 150.f;
		Health.AriseTimer();
		UAnimMontage* const Expected[] = {nullptr, Standing, Crawling};
		EXPECT_EQ(Health.IsArising(), Case.Expected != 0);
		EXPECT_EQ(Health.GetChosenGetUpMontage(), Expected[Case.Expected]);
		// The chain is cleared as part of getting up. A robot that stays down keeps its 150, so a
		// reset ahead of the checks would show here.
		EXPECT_FLOAT_EQ(Health.ChainDamageCounter, Case.Expected != 0 ? 0.f : 150.f);
	}
}

// Follows one robot through the whole cycle with ticking left on: faint, rest, timer, blend,
// get-up and standing, then a second faint.
TEST(RobotCrippling, AFaintedRobotRisesAndStandsAgain)
{
	using namespace RobotCripplingTestsPrivate;
	FRobot Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	UOblivaxHealthComponent& Health = *Robot.Health;
	Health.bCanBeCrippled = false;
	Health.TimeToArise = 1.5f;
	UAnimMontage* GetUp = MakeGetUpMontage(1.f, 0.0);
	Health.GetUpAnimations = {GetUp};
	Health.AriseBlendCurve = MakeLinearCurve();
	URobotHealthTestEvents* Events = NewObject<URobotHealthTestEvents>();
	Events->Listen(Health);
	Robot.Hit(250.f, true);
	ASSERT_TRUE(Health.IsFainted());

	int32 Frames = 0;
	// The limit of 600 frames ends the wait if the robot never rises; the assertion after the loop
	// then reports it instead of the test hanging.
	while (!Health.IsArising() && Frames++ < 600)
	{
		Robot.Scene.Step();
	}
	ASSERT_TRUE(Health.IsArising()) << "the body came to rest and the timer ran";
	EXPECT_NEAR(Robot.Anim()->Montage_GetPlayRate(GetUp), 0.01f, 1e-6);
	// 0.85 seconds stops short of the curve's last key at 1, so the montage must go to full rate
	// before the blend has ended, with the robot still in its post-faint state.
	Robot.Scene.AdvanceSeconds(0.85);
	EXPECT_FLOAT_EQ(Robot.Anim()->Montage_GetPlayRate(GetUp), 1.f) << "the get-up runs once the blend is far enough";
	EXPECT_TRUE(Health.IsInPostFaintState());
	// Longer than the one-second montage needs at full rate, so the get-up has finished before the
	// state is checked.
	Robot.Scene.AdvanceSeconds(1.5);

	EXPECT_EQ(Events->Arisen, 1);
	EXPECT_FALSE(Health.IsFainted());
	EXPECT_FALSE(Health.IsArising());
	EXPECT_FALSE(Robot.Robot->GetMesh()->IsSimulatingPhysics());
	EXPECT_TRUE(Health.IsAlive());
	// Standing again, a full new chain fells it once more.
	Robot.Hit(150.f, true);
	// A new chain of 150 is under the limit of 200, and 60 more makes 210. Had the 250 from the
	// first faint been kept, the hit of 150 would already have felled the robot.
	EXPECT_FALSE(Health.IsFainted());
	Robot.Hit(60.f, true);
	EXPECT_TRUE(Health.IsFainted());
}

// Tells a death from a faint by the eye materials. 1500 is more than the robot's 1000 health and
// kills it outright. 250 would only fell it, but counts as a death when the robot may not
// resurrect, even with health left.
TEST(RobotCrippling, ARealDeathDarkensTheEyes)
{
	using namespace RobotCripplingTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bMaterials;
		bool bCanResurrect;
		float Damage;
		bool bExpectDead;
	};
	const FCase Cases[] = {
		{"killed outright", true, true, 1500.f, true},
		{"felled when it may not rise", true, false, 250.f, true},
		{"felled when it may rise", true, true, 250.f, false},
		{"killed without eye materials", false, true, 1500.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UMaterial* Material = NewObject<UMaterial>(GetTransientPackage());
		ARobotHealthTestRobot::EyeMaterial = Case.bMaterials ? Material : nullptr;
		ARobotHealthTestRobot::LodSlotMaterial = Case.bMaterials ? Material : nullptr;
		FRobot Robot;
		// The materials are static and read while the robot spawns. They are cleared before the
		// first assertion, so that an early return cannot pass them on to robots of other tests.
		ARobotHealthTestRobot::EyeMaterial = nullptr;
		ARobotHealthTestRobot::LodSlotMaterial = nullptr;
		ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
		UOblivaxHealthComponent& Health = *Robot.Health;
		ASSERT_EQ(Health.EyesMaterialInstance != nullptr, Case.bMaterials);
		ASSERT_EQ(Health.LODMaterialInstance != nullptr, Case.bMaterials);
		Health.bCanResurrect = Case.bCanResurrect;
		if (Case.bMaterials)
		{
			// The start values are the opposite of those expected after a death, Glow going from 0
			// to 1 and Power from 1 to 0, so an untouched material cannot pass for a darkened one.
			Health.EyesMaterialInstance->SetScalarParameterValue(TEXT("Glow"), 0.f);
			Health.LODMaterialInstance->SetScalarParameterValue(TEXT("Power"), 1.f);
		}
		Robot.Hit(Case.Damage, true);
		EXPECT_EQ(Health.IsDead(), Case.bExpectDead);
		// Each case must end in exactly one of the two states, dead or fainted.
		EXPECT_EQ(Health.IsFainted(), !Case.bExpectDead);
		if (Case.bMaterials)
		{
			EXPECT_FLOAT_EQ(Health.EyesMaterialInstance->K2_GetScalarParameterValue(TEXT("Glow")), Case.bExpectDead ? 1.f : 0.f);
			EXPECT_FLOAT_EQ(Health.LODMaterialInstance->K2_GetScalarParameterValue(TEXT("Power")), Case.bExpectDead ? 0.f : 1.f);
		}
	}
}

TEST(RobotCrippling, NoHitReactionWhileCarriedOrDown)
{
	using namespace RobotCripplingTestsPrivate;
	FRobot Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	URobotHealthTestHealth& Health = *CastChecked<URobotHealthTestHealth>(Robot.Health);
	UAnimMontage* HitMontage = Robot.Scene.MakeMontage(0.4f);
	FHitAnimationWrapper& Hit = Health.HitAnimations.AddDefaulted_GetRef();
	Hit.Animations = {HitMontage};
	Hit.bSmallAmmo = true;
	// Called after the entry is filled in, so that the rebuild sees its montage and ammunition
	// flag.
	Health.RebuildHitAnimations();
	FDamageInfo Shot;
	Shot.Damage = 10.f;
	Shot.DamageCategory = EWeaponDamageCategory::Projectile;
	Shot.BoneName = TEXT("spine");

	Robot.Robot->PawnInteraction->bIsInteracting = true;
	// The reaction is asked for directly, without dealing damage, so no faint or loss of health
	// can be the reason it does not play.
	Health.PlayHitAnimation(Shot);
	EXPECT_FALSE(Robot.Anim()->Montage_IsPlaying(HitMontage)) << "carried";
	// The same shot must play once the robot is free. This shows that the montage setup matches
	// the shot and that the silence before came from the interaction flag.
	Robot.Robot->PawnInteraction->bIsInteracting = false;
	Health.PlayHitAnimation(Shot);
	EXPECT_TRUE(Robot.Anim()->Montage_IsPlaying(HitMontage)) << "free";
	// Lets the 0.4-second montage run out; if it were still playing, the last check would fail
	// whatever the lying robot does.
	Robot.Scene.AdvanceSeconds(0.6);

	Robot.Hit(250.f, true);
	ASSERT_TRUE(Health.IsFainted());
	Health.PlayHitAnimation(Shot);
	EXPECT_FALSE(Robot.Anim()->Montage_IsPlaying(HitMontage)) << "lying";
}

// Sets the movement by hand and calls the animation update directly. Stepping the scene in between
// would let the movement component change the velocity before it is read.
TEST(RobotCrippling, TheAnimationReadsTheRobot)
{
	using namespace RobotCripplingTestsPrivate;
	FRobot Robot;
	ASSERT_TRUE(Robot.IsValid()) << *Robot.Scene.World.GetError();
	USkeletalMeshComponent* Mesh = Robot.Robot->GetMesh();
	Mesh->SetAnimInstanceClass(UOblivaxAnimInstance::StaticClass());
	// Fetched after the class is set, since that gives the mesh a new instance.
	UOblivaxAnimInstance* Anim = Cast<UOblivaxAnimInstance>(Mesh->GetAnimInstance());
	ASSERT_NE(Anim, nullptr);
	// Gives the spawned robot time to land; the assertion below needs it on the ground, as a
	// falling robot reports a speed of 0.
	Robot.Scene.Step(30);

	// Walking forwards at half its top speed.
	UCharacterMovementComponent* Movement = Robot.Robot->GetCharacterMovement();
	ASSERT_FALSE(Movement->IsFalling());
	const float MaxSpeed = Movement->GetMaxSpeed();
	// With a top speed of 0, half of it would also be 0 and the speed check would prove nothing.
	ASSERT_GT(MaxSpeed, 0.f);
	Movement->Velocity = Robot.Robot->GetActorForwardVector() * (MaxSpeed * 0.5f);
	// Copies Velocity to the moved component, which is where an actor's GetVelocity reads it;
	// setting the field alone would not reach that reader.
	Movement->UpdateComponentVelocity();
	Anim->NativeUpdateAnimation(0.016f);
	EXPECT_NEAR(Anim->Speed, MaxSpeed * 0.5f, 0.01);
	// The vector is the velocity in the robot's own frame as a share of its top speed: half speed
	// straight ahead gives 0.5 forwards and 0 sideways.
	EXPECT_NEAR(Anim->BlendSpaceMoveVec.X, 0.5, 1e-3);
	EXPECT_NEAR(Anim->BlendSpaceMoveVec.Y, 0.0, 1e-3);
	EXPECT_FALSE(Anim->bTwoHanded) << "one weapon component";
	EXPECT_FALSE(Anim->bHasTarget);
	EXPECT_FALSE(Anim->bIsFainted);

	// In the air the legs stand still.
	Movement->SetMovementMode(MOVE_Falling);
	// The sideways 300 would give a clear speed on the ground, so the 0 expected below comes from
	// the falling mode.
	Movement->Velocity = FVector(300.0, 0.0, -200.0);
	Movement->UpdateComponentVelocity();
	Anim->NativeUpdateAnimation(0.016f);
	EXPECT_FLOAT_EQ(Anim->Speed, 0.f);
	Movement->SetMovementMode(MOVE_Walking);

	Robot.Hit(250.f, true);
	// The flag is a copy taken during the update, so the faint shows in it only after this call.
	Anim->NativeUpdateAnimation(0.016f);
	EXPECT_TRUE(Anim->bIsFainted);
}
