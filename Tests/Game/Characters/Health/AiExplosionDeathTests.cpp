// Deaths that act on what is around the body: the drop onto a group member below (and its target
// going away), the bloody burst, the explosion with its radial damage and torn constraints, the
// run to the nearest friend before exploding, and the electrocution of the shock wave.

#include "AIDeathStrategyTestTypes.h"
#include "AIHealthTestTypes.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/BaseAIController.h"
#include "AI/DeathStrategies/ActorCrashesActorDeathStrategy.h"
#include "AI/DeathStrategies/BloodyExplosionDeathStrategy.h"
#include "AI/DeathStrategies/DeathExplosion.h"
#include "AI/DeathStrategies/MoveToClosestAI.h"
#include "AI/DeathStrategies/ShockwaveDeathStrategy.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/Bones/BloodSpatterComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "TimerManager.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

#include <gtest/gtest.h>

namespace AiExplosionDeathTestsPrivate
{
// Gives the AI's controller a blackboard that has the crash target's key.
void GiveCrashBlackboard(APawn* Pawn)
{
	// The pawn has to be possessed by an AAIController before this is called, because the
	// controller is both the outer of the new asset and the object that runs the blackboard.
	AAIController* Controller = Cast<AAIController>(Pawn->GetController());
	UBlackboardData* Asset = NewObject<UBlackboardData>(Controller);
	// The key goes in before UseBlackboard, since the blackboard component lays out its value
	// storage from the asset when it is initialised. A key added afterwards would have no slot to
	// write to.
	Asset->AddKey<UBlackboardKeyType_Object>(UActorCrashesActorDeathStrategy::CrashTargetKey);
	UBlackboardComponent* Board = nullptr;
	Controller->UseBlackboard(Asset, Board);
}

void JoinGroup(APawn* Pawn, const TCHAR* Group)
{
	// The group name travels only as an actor tag, so the tag has to be on the pawn before its
	// group component is asked to find a leader.
	Pawn->Tags.Add(FName(Group));
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	Controller->GetAIGroupComponent()->TryToInitLeader();
}

UObject* CrashTargetOf(const APawn* Pawn)
{
	// Null stands for three cases alike: no AI controller, no blackboard, or a blackboard whose
	// key is empty. A test that expects a target fails in each of them.
	const AAIController* Controller = Cast<AAIController>(Pawn->GetController());
	const UBlackboardComponent* Board = Controller != nullptr ? Controller->GetBlackboardComponent() : nullptr;
	return Board != nullptr ? Board->GetValueAsObject(UActorCrashesActorDeathStrategy::CrashTargetKey) : nullptr;
}

// A flyer above a group of three: one as high as it, one below but too far, one below and near.
struct FCrashScene
{
	FCrashScene()
	{
		// A fixed seed makes the draws from FMath the same in every run.
		FMath::RandInit(7302);
		// Seen from the flyer, Level is 150 cm away at the same height, Near is 500 cm away (300
		// aside, 400 down) and Far about 1456 cm (1400 aside, 400 down). Level is therefore the
		// closest of all, and only the height rule can keep it from being chosen.
		Flyer = Scene.SpawnAI(FVector(0.0, 0.0, 500.0));
		Level = Scene.SpawnAI(FVector(150.0, 0.0, 500.0));
		Far = Scene.SpawnAI(FVector(1400.0, 0.0, 100.0));
		Near = Scene.SpawnAI(FVector(300.0, 0.0, 100.0));
		// The killer never joins the group, so it also serves as the pawn that belongs to none.
		Killer = Scene.SpawnAI(FVector(0.0, 900.0, 100.0), AIHealthTestTeams::Player);
		if (Flyer == nullptr || Level == nullptr || Far == nullptr || Near == nullptr || Killer == nullptr)
		{
			return;
		}
		// Both pawns at 500 must hold their height while frames pass. Under gravity they would
		// sink towards the others, and the comparison of heights would no longer mean what the
		// tests expect.
		for (AAIHealthTestCharacter* Pawn : {Flyer, Level})
		{
			Pawn->GetCharacterMovement()->GravityScale = 0.f;
			Pawn->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		}
		// Only the flyer needs the key, as it is the one whose crash target is stored and read
		// back.
		GiveCrashBlackboard(Flyer);
		for (AAIHealthTestCharacter* Pawn : {Flyer, Level, Far, Near})
		{
			JoinGroup(Pawn, TEXT("GROUP_Crash"));
		}
		// The recorders listen before any hit is dealt, so that their counts cover the whole
		// death.
		FlyerRecorder = NewObject<UAIHealthTestRecorder>();
		FlyerRecorder->Listen(*Flyer->HealthComponent);
		NearRecorder = NewObject<UAIHealthTestRecorder>();
		NearRecorder->Listen(*Near->HealthComponent);
		Scene.Step();
	}

	bool IsReady() const { return Near != nullptr && Killer != nullptr; }

	// The raw pointers below lead to actors in this scene's world and are of no use once the scene
	// is gone.
	FAIHealthScene Scene;
	AAIHealthTestCharacter* Flyer = nullptr;
	AAIHealthTestCharacter* Level = nullptr;
	AAIHealthTestCharacter* Far = nullptr;
	AAIHealthTestCharacter* Near = nullptr;
	AAIHealthTestCharacter* Killer = nullptr;
	UAIHealthTestRecorder* FlyerRecorder = nullptr;
	UAIHealthTestRecorder* NearRecorder = nullptr;
};

// One AI with a player-side neighbour and a bystander out of reach.
struct FBlastScene
{
	FBlastScene()
	{
		FMath::RandInit(7303);
		Victim = Scene.SpawnAI(FVector(0.0, 0.0, 100.0));
		// The neighbour at 250 cm is inside the 300 cm core that BlastDefaults sets. The bystander
		// is about 4243 cm away, far beyond the 600 cm edge.
		Neighbour = Scene.SpawnAI(FVector(250.0, 0.0, 100.0), AIHealthTestTeams::Player);
		Bystander = Scene.SpawnAI(FVector(3000.0, 3000.0, 100.0), AIHealthTestTeams::Player);
		// If the victim did not spawn, Health stays null and Start must not be called, which is
		// why the tests assert the victim first.
		if (Victim != nullptr)
		{
			Health = Victim->HealthComponent;
			Scene.Step();
		}
	}

	template<class T>
	T* Start(TFunction<void(T&)> Configure = nullptr)
	{
		T* Strategy = NewObject<T>(Health);
		// Settings are applied before the start, because a strategy may do all its work inside
		// OnStartDeathProcedure and would not see a later change.
		if (Configure)
		{
			Configure(*Strategy);
		}
		// The counter has to be bound before the start as well. The bloody burst, for one,
		// finishes inside that call, and a listener added afterwards would count 0.
		Counter = NewObject<UAIDeathStrategyFinishCounter>();
		Counter->Listen(*Strategy);
		// The strategy is started directly, with no killing hit first, so the victim still has the
		// health it was spawned with.
		Strategy->OnStartDeathProcedure(Victim, Health, Health->LastHitDamage);
		return Strategy;
	}

	// Throughout these tests a ragdoll means that the body mesh simulates physics.
	bool IsRagdoll() const { return Victim->GetMesh()->IsSimulatingPhysics(); }

	FAIHealthScene Scene;
	AAIHealthTestCharacter* Victim = nullptr;
	AAIHealthTestCharacter* Neighbour = nullptr;
	AAIHealthTestCharacter* Bystander = nullptr;
	UAiHealthComponent* Health = nullptr;
	UAIDeathStrategyFinishCounter* Counter = nullptr;
};

void BlastDefaults(UDeathExplosion& Explosion)
{
	// Full damage of 40 reaches out to 300 cm, then falls in a straight line to 10 at 600 cm. At
	// 450 cm, half-way through the falloff, it would be 25.
	Explosion.DamageParams = FRadialDamageParams(40.f, 10.f, 300.f, 600.f, 1.f);
}
}

TEST(AiCrashDeath, OnlyAStrictlyLowerMemberInReachIsChosen)
{
	using namespace AiExplosionDeathTestsPrivate;
	FCrashScene Crash;
	ASSERT_TRUE(Crash.IsReady()) << *Crash.Scene.World.GetError();
	// The check runs on the class default object, with no strategy instance. Its choice is left in
	// the flyer's blackboard, which is where the next lines and a strategy started later find it.
	UActorCrashesActorDeathStrategy* Check = GetMutableDefault<UActorCrashesActorDeathStrategy>();
	EXPECT_TRUE(Check->CheckIfCanExecuteDeathStrategy(Crash.Flyer, FDamageInfo()));
	EXPECT_EQ(CrashTargetOf(Crash.Flyer), Crash.Near) << "not the one as high, not the one too far";

	// Without the near one nobody qualifies; a pawn outside any group never does.
	Crash.Near->Destroy();
	Crash.Scene.Step();
	// Level and Far are still members here, so both rules are needed for this refusal: Level is
	// near but not lower, Far is lower but out of reach.
	EXPECT_FALSE(Check->CheckIfCanExecuteDeathStrategy(Crash.Flyer, FDamageInfo()));
	EXPECT_FALSE(Check->CheckIfCanExecuteDeathStrategy(Crash.Killer, FDamageInfo()));
}

TEST(AiCrashDeath, TheFlyerDropsOntoTheMemberWhichDiesWithoutAStrategyOfItsOwn)
{
	using namespace AiExplosionDeathTestsPrivate;
	FCrashScene Crash;
	ASSERT_TRUE(Crash.IsReady()) << *Crash.Scene.World.GetError();
	// The group lets its member go on the death broadcast, before the health's own check would run:
	// the check runs while the flyer still belongs, and the death then forces the strategy.
	ASSERT_TRUE(GetMutableDefault<UActorCrashesActorDeathStrategy>()->CheckIfCanExecuteDeathStrategy(Crash.Flyer, FDamageInfo()));
	Crash.Flyer->HealthComponent->ForcedDeathStrategy = UActorCrashesActorDeathStrategy::StaticClass();
	// The near member is given a strategy and a dying state of its own. Without them the zero
	// counts at the end would hold for any kind of death and prove nothing.
	Crash.Near->HealthComponent->DeathStrategies = {UAIHealthTestStrategy::StaticClass()};
	Crash.Near->HealthComponent->bCheckDeathStrategiesBeforeExecute = false;
	Crash.Near->HealthComponent->bShouldEnterDyingState = true;

	FAIHealthScene::PointHit(Crash.Flyer, 5000.f, Crash.Killer->GetController(), Crash.Killer);
	// A few frames pass so that the death has started its strategy before CurrentDeathStrategy is
	// read.
	Crash.Scene.Step(3);
	UActorCrashesActorDeathStrategy* Strategy = Cast<UActorCrashesActorDeathStrategy>(Crash.Flyer->HealthComponent->CurrentDeathStrategy);
	ASSERT_NE(Strategy, nullptr);
	EXPECT_EQ(Strategy->GetCrashTarget(), Crash.Near);
	const FVector Before = Crash.Flyer->GetActorLocation();
	// At 400 cm/s a quarter of a second gives 100 cm. The margin of 15 leaves room for time
	// advancing in whole frames, each worth about 6.7 cm at 60 frames a second.
	Crash.Scene.AdvanceSeconds(0.25);
	const double Moved = FVector::Dist(Before, Crash.Flyer->GetActorLocation());
	EXPECT_NEAR(Moved, 100.0, 15.0) << "a straight drop at 400 cm/s";
	EXPECT_TRUE(Crash.Near->HealthComponent->IsAlive());

	// The straight line from the flyer to the near member is 500 cm, which takes 1.25 s at 400
	// cm/s. The member is thus still alive after the first quarter of a second, and these two
	// seconds cover the rest of the way.
	Crash.Scene.AdvanceSeconds(2.0);
	EXPECT_TRUE(Strategy->HasReachedTarget());
	EXPECT_FALSE(Crash.Near->HealthComponent->IsAlive()) << "crushed";
	EXPECT_EQ(Crash.NearRecorder->DyingStates, 0) << "the crushed member skips its dying state";
	// Starts belongs to the class and not to one instance, so a start on whichever pawn in this
	// scene would show up here.
	EXPECT_EQ(UAIHealthTestStrategy::Starts, 0) << "and its own death strategy";
	EXPECT_TRUE(Crash.Flyer->GetMesh()->IsSimulatingPhysics()) << "the flyer falls as a ragdoll";
	EXPECT_EQ(Crash.FlyerRecorder->AfterDeadActions, 1);
	EXPECT_FALSE(Strategy->IsRunning());
}

TEST(AiCrashDeath, TheHealthPicksItAfterTheDeathFromTheGroupTheFlyerLeft)
{
	using namespace AiExplosionDeathTestsPrivate;
	FCrashScene Crash;
	ASSERT_TRUE(Crash.IsReady()) << *Crash.Scene.World.GetError();
	UAiHealthComponent* Health = Crash.Flyer->HealthComponent;
	// Nothing is forced in this test: the strategy is only listed, so it has to pass its own check
	// during the death to be used.
	Health->DeathStrategies = {UActorCrashesActorDeathStrategy::StaticClass()};
	Health->DeathAnims.Reset();
	Health->bCheckDeathStrategiesBeforeExecute = true;
	Crash.Near->HealthComponent->bShouldEnterDyingState = true;
	// The component and its leader are fetched before the hit. Afterwards the component no longer
	// knows a leader, and only the saved pointer can still be asked who its members are.
	const UAIGroupComponent* Group = Cast<ABaseAIController>(Crash.Flyer->GetController())->GetAIGroupComponent();
	const AAIGroupLeader* Leader = Group->GetLeader();
	ASSERT_NE(Leader, nullptr);

	FAIHealthScene::PointHit(Crash.Flyer, 5000.f, Crash.Killer->GetController(), Crash.Killer);
	// No frame runs between the hit and these two checks, so leaving the group is part of the hit
	// itself. The target must still be found although the flyer is no longer a member.
	EXPECT_EQ(Group->GetLeader(), nullptr) << "the dead flyer is out of its group at once";
	EXPECT_FALSE(Leader->GetMembers().Contains(Crash.Flyer));
	Crash.Scene.Step(3);
	const UActorCrashesActorDeathStrategy* Strategy = Cast<UActorCrashesActorDeathStrategy>(Health->CurrentDeathStrategy);
	ASSERT_NE(Strategy, nullptr) << "the crash was chosen by its own check";
	EXPECT_EQ(Strategy->GetCrashTarget(), Crash.Near);
	// Three seconds are more than the 1.25 s that the whole drop takes.
	Crash.Scene.AdvanceSeconds(3.0);
	EXPECT_FALSE(Crash.Near->HealthComponent->IsAlive()) << "crushed";
	EXPECT_FALSE(Strategy->IsRunning());
	EXPECT_EQ(Crash.FlyerRecorder->AfterDeadActions, 1);
}

TEST(AiCrashDeath, ATargetThatGoesMidDropOrNeverWasEndsTheDeathAtOnce)
{
	using namespace AiExplosionDeathTestsPrivate;
	for (const bool bTargetGoesMidDrop : {true, false})
	{
		SCOPED_TRACE(bTargetGoesMidDrop ? "the target goes during the drop" : "no target at the start");
		FCrashScene Crash;
		ASSERT_TRUE(Crash.IsReady()) << *Crash.Scene.World.GetError();
		UAiHealthComponent* Health = Crash.Flyer->HealthComponent;
		Health->bActivateRagdollOnForceDeath = true;
		// In the second round the check is never run, so the blackboard key stays empty and the
		// forced strategy starts with no target.
		if (bTargetGoesMidDrop)
		{
			ASSERT_TRUE(GetMutableDefault<UActorCrashesActorDeathStrategy>()->CheckIfCanExecuteDeathStrategy(Crash.Flyer, FDamageInfo()));
		}
		Health->ForcedDeathStrategy = UActorCrashesActorDeathStrategy::StaticClass();
		FAIHealthScene::PointHit(Crash.Flyer, 5000.f, Crash.Killer->GetController(), Crash.Killer);
		Crash.Scene.Step(3);
		ASSERT_NE(Health->CurrentDeathStrategy, nullptr);
		if (bTargetGoesMidDrop)
		{
			// Three frames are a small part of the 1.25 s drop, so the target is destroyed while
			// the flyer is still well above it.
			EXPECT_EQ(Crash.FlyerRecorder->AfterDeadActions, 0) << "still dropping";
			Crash.Near->Destroy();
			// The strategy has to notice the loss in its own ticks, hence the frames between the
			// destruction and the checks.
			Crash.Scene.Step(2);
		}
		EXPECT_FALSE(Health->CurrentDeathStrategy->IsRunning());
		EXPECT_EQ(Crash.FlyerRecorder->AfterDeadActions, 1);
		EXPECT_TRUE(Crash.Flyer->GetMesh()->IsSimulatingPhysics()) << "force-killed where it is";
		const FVector Resting = Crash.Flyer->GetActorLocation();
		Crash.Scene.Step(5);
		EXPECT_EQ(Crash.FlyerRecorder->AfterDeadActions, 1) << "finished once";
		// Height is left out because a ragdoll may still fall. A drop that went on would show
		// sideways: 300 of its 500 cm are horizontal, so it covers 240 cm/s, or 20 cm in five
		// frames at 60 frames a second, against the 5 cm allowed.
		EXPECT_LT(FVector::Dist2D(Resting, Crash.Flyer->GetActorLocation()), 5.0) << "no more drop towards anything";
	}
}

TEST(AiBloodyExplosionDeath, ItNeedsSpatterOrAnExplosionAndDismemberingAllowed)
{
	using namespace AiExplosionDeathTestsPrivate;
	FBlastScene Blast;
	ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
	struct FCase
	{
		bool bSpatter;
		bool bExplosive;
		bool bAllow;
		bool bExpected;
	};
	// The first three rows show that either reason is enough and that neither is not. The last has
	// both reasons, so only the flag can be what refuses it.
	const FCase Cases[] = {
		{false, false, true, false},
		{true, false, true, true},
		{false, true, true, true},
		{true, true, false, false},
	};
	UBloodSpatterComponent* Spatter = nullptr;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "spatter " << Case.bSpatter << ", explosive " << Case.bExplosive << ", allowed " << Case.bAllow);
		// The component outlives a row and is changed only when the next row differs: row two
		// creates it, row three destroys it and row four creates a new one.
		if (Case.bSpatter && Spatter == nullptr)
		{
			Spatter = NewObject<UBloodSpatterComponent>(Blast.Victim);
			Spatter->RegisterComponent();
		}
		else if (!Case.bSpatter && Spatter != nullptr)
		{
			Spatter->DestroyComponent();
			Spatter = nullptr;
		}
		Blast.Health->bAllowBloodyDismember = Case.bAllow;
		FDamageInfo Hit;
		Hit.DamageType = Case.bExplosive ? GetDefault<UExplosiveDamageType>() : GetDefault<UDamageType>();
		EXPECT_EQ(GetMutableDefault<UBloodyExplosionDeathStrategy>()->CheckIfCanExecuteDeathStrategy(Blast.Victim, Hit), Case.bExpected);
	}

	// The last row left dismembering forbidden. The start does not go through the check, so the
	// burst still runs.
	UBloodyExplosionDeathStrategy* Strategy = Blast.Start<UBloodyExplosionDeathStrategy>();
	EXPECT_FALSE(Strategy->bIsTickable);
	EXPECT_TRUE(Strategy->bApplyImpulseAfterStrategy);
	EXPECT_EQ(Blast.Counter->Finishes, 1) << "all in the start";
	EXPECT_TRUE(Blast.IsRagdoll());
}

TEST(AiDeathExplosion, TheBlastHurtsAroundTearsBreakableJointsAndFinishesStillRunning)
{
	using namespace AiExplosionDeathTestsPrivate;
	FBlastScene Blast;
	ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
	USkeletalMeshComponent* Mesh = Blast.Victim->GetMesh();
	FConstraintInstance* Spine = Mesh->FindConstraintInstance(FName(TEXT("spine")));
	FConstraintInstance* Head = Mesh->FindConstraintInstance(FName(TEXT("head")));
	ASSERT_NE(Spine, nullptr) << "the test body has joints";
	ASSERT_NE(Head, nullptr);
	// Only the spine joint is made breakable. Both joints are listed in ExplosionBones below, so
	// this setting is what tells them apart.
	Spine->SetLinearBreakable(true, 1000.f);
	UParticleSystem* Burst = NewObject<UParticleSystem>(GetTransientPackage());
	// The health values are read before the start because the damage is dealt within it: no frame
	// runs before they are compared.
	const float VictimHealth = Blast.Health->Health;
	const float NeighbourHealth = Blast.Neighbour->HealthComponent->Health;
	const float BystanderHealth = Blast.Bystander->HealthComponent->Health;

	UDeathExplosion* Strategy = Blast.Start<UDeathExplosion>([Burst](UDeathExplosion& Explosion) {
		BlastDefaults(Explosion);
		Explosion.ExplosionParticle = Burst;
		Explosion.ExplosionBones = {FName(TEXT("spine")), FName(TEXT("head"))};
		Explosion.BreakConstraintImpulse = 500.f;
	});
	EXPECT_EQ(Strategy->DamageTypeClass.Get(), UExplosiveDamageType::StaticClass());
	EXPECT_LT(Blast.Neighbour->HealthComponent->Health, NeighbourHealth) << "the neighbour is hurt";
	EXPECT_EQ(Blast.Bystander->HealthComponent->Health, BystanderHealth) << "out of reach";
	EXPECT_EQ(Blast.Health->Health, VictimHealth) << "the exploding body is left out";
	EXPECT_TRUE(Spine->IsBroken());
	EXPECT_FALSE(Head->IsBroken()) << "only breakable joints tear";
	EXPECT_TRUE(Blast.IsRagdoll());
	EXPECT_EQ(Blast.Counter->Finishes, 1);
	// A finish and the end of the run are separate here, unlike in the crash death, where
	// IsRunning is false once the flyer is done. Code that waits for this death has to listen for
	// the finish and not poll IsRunning.
	EXPECT_TRUE(Strategy->IsRunning()) << "the finish is told without ending the run";

	TArray<FName> EmitterSockets;
	// The emitters are told apart by the bone they hang on. Comparing whole arrays also checks
	// their number and order: one for each explosion bone, in the order of ExplosionBones.
	for (USceneComponent* Child : Mesh->GetAttachChildren())
	{
		if (const UParticleSystemComponent* Emitter = Cast<UParticleSystemComponent>(Child))
		{
			EmitterSockets.Add(Emitter->GetAttachSocketName());
		}
	}
	EXPECT_EQ(EmitterSockets, (TArray<FName>{FName(TEXT("spine")), FName(TEXT("head"))}));
}

TEST(AiDeathExplosion, APawnWithoutMeshOnlyFinishes)
{
	using namespace AiExplosionDeathTestsPrivate;
	FBlastScene Blast;
	ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
	// A plain APawn has no skeletal mesh. It stands 50 cm from the neighbour, well inside the 300
	// cm core, so a blast from it could not go unnoticed.
	APawn* Bare = Blast.Scene.World.Spawn<APawn>(APawn::StaticClass(), FTransform(FVector(200.0, 0.0, 100.0)));
	ASSERT_NE(Bare, nullptr);
	const float NeighbourHealth = Blast.Neighbour->HealthComponent->Health;
	UDeathExplosion* Strategy = NewObject<UDeathExplosion>(Blast.Health);
	BlastDefaults(*Strategy);
	UAIDeathStrategyFinishCounter* Counter = NewObject<UAIDeathStrategyFinishCounter>();
	Counter->Listen(*Strategy);
	// The start also gets no health component and an empty damage info here, so this path must not
	// rely on either.
	Strategy->OnStartDeathProcedure(Bare, nullptr, FDamageInfo());
	EXPECT_EQ(Counter->Finishes, 1);
	EXPECT_EQ(Blast.Neighbour->HealthComponent->Health, NeighbourHealth) << "no mesh, no blast";
}

TEST(AiMoveToClosestDeath, WithoutAVisibleFriendItExplodesOnTheSpot)
{
	using namespace AiExplosionDeathTestsPrivate;
	enum class ESurroundings
	{
		Nobody,
		HostileOnly,
		FriendBehindAWall,
	};
	// The victim explodes in each round, so each one builds a scene of its own.
	for (const ESurroundings Surroundings : {ESurroundings::Nobody, ESurroundings::HostileOnly, ESurroundings::FriendBehindAWall})
	{
		SCOPED_TRACE(static_cast<int32>(Surroundings));
		FBlastScene Blast;
		ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
		// The neighbour is removed so that each round has only the company it adds. The bystander
		// stays, but it is hostile and over 42 m away.
		Blast.Neighbour->Destroy();
		Blast.Neighbour = nullptr;
		if (Surroundings == ESurroundings::HostileOnly)
		{
			Blast.Scene.SpawnAI(FVector(600.0, 0.0, 100.0), AIHealthTestTeams::Player);
		}
		if (Surroundings == ESurroundings::FriendBehindAWall)
		{
			Blast.Scene.SpawnAI(FVector(600.0, 0.0, 100.0));
			AActor* Wall = Blast.Scene.World.Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(300.0, 0.0, 150.0)));
			UBoxComponent* Box = NewObject<UBoxComponent>(Wall, TEXT("Wall"));
			// Extents are half sizes: the wall is 40 cm thick, 10 m wide and 6 m high. It stands
			// half-way between the victim at 0 and the friend at 600 and cuts the straight line
			// between them.
			Box->SetBoxExtent(FVector(20.0, 500.0, 300.0));
			Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
			Wall->SetRootComponent(Box);
			Box->RegisterComponent();
			// An actor without a root component has nothing to hold its spawn transform, so the
			// place is set again once the box is the root.
			Wall->SetActorLocation(FVector(300.0, 0.0, 150.0));
		}
		Blast.Scene.Step();
		UMoveToClosestAI* Strategy = Blast.Start<UMoveToClosestAI>([](UMoveToClosestAI& Run) { BlastDefaults(Run); });
		// A null moving controller means that no run was begun, so the single finish came from the
		// start and not from a move that ended early.
		EXPECT_EQ(Strategy->GetMovingController(), nullptr);
		EXPECT_EQ(Blast.Counter->Finishes, 1) << "exploded at once";
		EXPECT_TRUE(Blast.IsRagdoll());
	}
}

TEST(AiMoveToClosestDeath, ItRunsToAVisibleFriendAndExplodesWhenTheMoveEndsOrTimesOut)
{
	using namespace AiExplosionDeathTestsPrivate;
	struct FCase
	{
		const char* Name;
		float MaxMovementTime;
		bool bExplosionOnFinish;
	};
	// Half a second is meant to run out on the way to a friend 400 cm off, while 20 s leave the
	// move time to end by itself.
	const FCase Cases[] = {
		{"timeout", 0.5f, true},
		{"arrival", 20.f, true},
		{"arrival, only a fall", 20.f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBlastScene Blast;
		ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
		AAIHealthTestCharacter* Nearer = Blast.Scene.SpawnAI(FVector(-400.0, 0.0, 100.0));
		AAIHealthTestCharacter* Farther = Blast.Scene.SpawnAI(FVector(0.0, 900.0, 100.0));
		ASSERT_TRUE(Nearer && Farther);
		Blast.Scene.Step();
		// The row can be captured by reference because Start calls this lambda before it returns
		// and does not keep it.
		UMoveToClosestAI* Strategy = Blast.Start<UMoveToClosestAI>([&Case](UMoveToClosestAI& Run) {
			BlastDefaults(Run);
			Run.MaxMovementTime = Case.MaxMovementTime;
			Run.bExplosionOnFinish = Case.bExplosionOnFinish;
		});
		ASSERT_EQ(Strategy->GetMovingController(), Blast.Victim->GetController()) << "the run started";
		FTimerManager& Timers = Blast.Scene.GetWorld()->GetTimerManager();
		EXPECT_TRUE(Timers.IsTimerActive(Strategy->GetMovementTimeoutHandle()));
		EXPECT_EQ(Blast.Counter->Finishes, 0);
		EXPECT_FALSE(Blast.IsRagdoll());
		// For the timeout row 0.6 s pass, just over its 0.5 s. The others get 10 s, half of their
		// 20 s limit, so there only the end of the move can have finished the death.
		Blast.Scene.AdvanceSeconds(Case.MaxMovementTime > 1.f ? 10.0 : 0.6);
		EXPECT_EQ(Blast.Counter->Finishes, 1) << "the move's end, whatever its result, or the timeout ends it";
		EXPECT_EQ(Strategy->GetMovingController(), nullptr);
		EXPECT_FALSE(Timers.IsTimerActive(Strategy->GetMovementTimeoutHandle()));
		// A delegate left bound could bring a second finish when some later move of this
		// controller completes.
		EXPECT_FALSE(Cast<AAIController>(Blast.Victim->GetController())->ReceiveMoveCompleted.IsAlreadyBound(Strategy, &UMoveToClosestAI::MoveCompleted)) << "it stopped listening";
		EXPECT_TRUE(Blast.IsRagdoll());
		// This goes beyond the full time limit once more, so a timer that was left running would
		// fire in this span and raise the count to 2.
		Blast.Scene.AdvanceSeconds(Case.MaxMovementTime + 1.0);
		EXPECT_EQ(Blast.Counter->Finishes, 1) << "once";
	}
}

TEST(AiShockwaveDeath, TheMontageByPostureAndClassStartsAtTheRandomOffset)
{
	using namespace AiExplosionDeathTestsPrivate;
	FBlastScene Blast;
	ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
	AAIHealthTestRobot* Robot = Blast.Scene.SpawnAI<AAIHealthTestRobot>(FVector(0.0, -600.0, 100.0));
	ASSERT_NE(Robot, nullptr);
	UAnimMontage* Standing = Blast.Scene.MakeMontage(3.f);
	UAnimMontage* Crouching = Blast.Scene.MakeMontage(3.f);
	UAnimMontage* RobotStanding = Blast.Scene.MakeMontage(3.f);
	struct FCase
	{
		const char* Name;
		AAIHealthTestCharacter* Pawn;
		bool bCrouch;
		UAnimMontage* Expected;
	};
	// The victim is used for two rows, so each row sets its posture anew and does not rely on the
	// one before.
	const FCase Cases[] = {
		{"standing", Blast.Victim, false, Standing},
		{"crouching", Blast.Victim, true, Crouching},
		{"the robot's own", Robot, false, RobotStanding},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UCharacterMovementComponent* Movement = Case.Pawn->GetCharacterMovement();
		// Crouch has no effect on a character whose movement component is not allowed to crouch.
		Movement->NavAgentProps.bCanCrouch = true;
		if (Case.bCrouch)
		{
			Case.Pawn->Crouch();
		}
		else
		{
			Case.Pawn->UnCrouch();
		}
		// Crouch and UnCrouch only record a wish, and the movement component changes the posture
		// in its next update. The strategy must be started after that.
		Blast.Scene.Step(2);
		ASSERT_EQ(Movement->IsCrouching(), Case.bCrouch);
		UShockwaveDeathStrategy* Strategy = NewObject<UShockwaveDeathStrategy>(Case.Pawn->HealthComponent);
		Strategy->DefaultDeathAnimation.StandingDeathMontage = Standing;
		Strategy->DefaultDeathAnimation.CrouchingDeathMontage = Crouching;
		FShockwaveDeathAnims RobotAnims;
		RobotAnims.StandingDeathMontage = RobotStanding;
		// The override is present in every row, so the victim's rows also show that it leaves
		// pawns of other classes on the default montages.
		Strategy->DeathAnimsOverride.Add(TSoftClassPtr<APawn>(AAIHealthTestRobot::StaticClass()), RobotAnims);
		Strategy->MaxDeathAnimOffset = 1.f;
		Strategy->DeathDurationMin = 2.f;
		Strategy->DeathDurationMax = 2.5f;
		Strategy->OnStartDeathProcedure(Case.Pawn, Case.Pawn->HealthComponent, FDamageInfo());
		UAnimInstance* Anim = Case.Pawn->GetMesh()->GetAnimInstance();
		EXPECT_EQ(Anim->GetCurrentActiveMontage(), Case.Expected);
		// The strategy's clock starts at the drawn offset and not at zero, so right after the
		// start it equals the position in the montage.
		EXPECT_NEAR(Anim->Montage_GetPosition(Case.Expected), Strategy->GetElapsedTime(), 1e-4);
		EXPECT_GE(Strategy->GetElapsedTime(), 0.f);
		EXPECT_LE(Strategy->GetElapsedTime(), 1.f);
		// The end time is on the same clock, so the offset has to be taken off to get the drawn
		// duration. An offset of 0.4 and a duration of 2.2 give an end time of 2.6.
		const float Duration = Strategy->GetDeathEndTime() - Strategy->GetElapsedTime();
		EXPECT_GE(Duration, 2.f - 1e-4f);
		EXPECT_LE(Duration, 2.5f + 1e-4f);
	}
}

TEST(AiShockwaveDeath, TheRateFollowsItsCurveUntilTheRagdollAtTheDrawnTime)
{
	using namespace AiExplosionDeathTestsPrivate;
	FBlastScene Blast;
	ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
	UCurveFloat* Rate = NewObject<UCurveFloat>(GetTransientPackage());
	// Between the two keys the rate is 2 - 2t: 1.5 after 0.25 s and 1 after 0.5 s, the values
	// expected below.
	Rate->FloatCurve.AddKey(0.f, 2.f);
	Rate->FloatCurve.AddKey(1.f, 0.f);
	UAnimMontage* Standing = Blast.Scene.MakeMontage(3.f);
	UShockwaveDeathStrategy* Strategy = Blast.Start<UShockwaveDeathStrategy>([Rate, Standing](UShockwaveDeathStrategy& Shock) {
		Shock.ElectrocutedAnimPlayrate = Rate;
		Shock.DefaultDeathAnimation.StandingDeathMontage = Standing;
		// Equal bounds leave the random draw a single result, 0.6 s.
		Shock.DeathDurationMin = 0.6f;
		Shock.DeathDurationMax = 0.6f;
	});
	EXPECT_FALSE(Strategy->bIsTickable) << "the class leaves ticking to its configured subclasses";
	USkeletalMeshComponent* Mesh = Blast.Victim->GetMesh();
	// The strategy is not tickable, so time passes for it only through these calls. They add up to
	// 0.25, 0.5 and then 0.7 s, and the last is the first to pass the drawn 0.6 s.
	Strategy->TickStrategy(0.25f);
	EXPECT_NEAR(Mesh->GlobalAnimRateScale, 1.5f, 1e-4);
	Strategy->TickStrategy(0.25f);
	EXPECT_NEAR(Mesh->GlobalAnimRateScale, 1.f, 1e-4);
	EXPECT_FALSE(Blast.IsRagdoll());
	EXPECT_EQ(Blast.Counter->Finishes, 0);
	Strategy->TickStrategy(0.2f);
	EXPECT_TRUE(Blast.IsRagdoll());
	EXPECT_EQ(Blast.Counter->Finishes, 1);
	Strategy->TickStrategy(0.2f);
	EXPECT_EQ(Blast.Counter->Finishes, 1) << "once";
}

TEST(AiShockwaveDeath, AFlyingOrFaintedBodyOrAZeroDurationRagdollsOnTheFirstTick)
{
	using namespace AiExplosionDeathTestsPrivate;
	struct FCase
	{
		const char* Name;
		bool bFlying;
		bool bFainted;
		float Duration;
		bool bMontage;
	};
	// The first two rows have five seconds to go, so a ragdoll after one frame can only come from
	// the state of the body. They also play no montage although one is set, while the zero
	// duration still starts its own.
	const FCase Cases[] = {
		{"flying", true, false, 5.f, false},
		{"fainted", false, true, 5.f, false},
		{"zero durations", false, false, 0.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FBlastScene Blast;
		ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
		UAnimMontage* Standing = Blast.Scene.MakeMontage(3.f);
		if (Case.bFlying)
		{
			// The state of the body is set before the start, because that is where the montage is
			// played or left out.
			Blast.Victim->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		}
		if (Case.bFainted)
		{
			Blast.Health->bCanBeFainted = true;
			Blast.Health->MakeFainted(FDamageInfo(), true);
			ASSERT_TRUE(Blast.Health->IsFainted());
		}
		UShockwaveDeathStrategy* Strategy = Blast.Start<UShockwaveDeathStrategy>([Standing, &Case](UShockwaveDeathStrategy& Shock) {
			Shock.DefaultDeathAnimation.StandingDeathMontage = Standing;
			Shock.DeathDurationMin = Case.Duration;
			Shock.DeathDurationMax = Case.Duration;
		});
		EXPECT_EQ(Blast.Victim->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Standing), Case.bMontage);
		Strategy->TickStrategy(1.f / 60.f);
		EXPECT_TRUE(Blast.IsRagdoll());
		EXPECT_EQ(Blast.Counter->Finishes, 1);
	}
}

TEST(AiShockwaveDeath, AShockWaveKillRunsTheForcedTickableSubclassToItsRagdoll)
{
	using namespace AiExplosionDeathTestsPrivate;
	FBlastScene Blast;
	ASSERT_NE(Blast.Victim, nullptr) << *Blast.Scene.World.GetError();
	UAIHealthTestRecorder* Recorder = NewObject<UAIHealthTestRecorder>();
	Recorder->Listen(*Blast.Health);
	Blast.Health->ForcedDeathStrategy = UAIDeathTestShockwave::StaticClass();
	FAIHealthScene::PointHit(Blast.Victim, 5000.f, Blast.Neighbour->GetController(), Blast.Neighbour);
	// This is read straight after the hit, with no frame between: the forced strategy is already
	// in place when the damage call returns.
	ASSERT_NE(Cast<UAIDeathTestShockwave>(Blast.Health->CurrentDeathStrategy), nullptr);
	// The two waits put the ragdoll between 0.3 and 0.9 s after the hit. No tick is called by hand
	// here, so the time reaches the strategy through the running scene.
	Blast.Scene.AdvanceSeconds(0.3);
	EXPECT_FALSE(Blast.IsRagdoll()) << "electrocuted for its drawn time";
	EXPECT_EQ(Recorder->AfterDeadActions, 0);
	Blast.Scene.AdvanceSeconds(0.6);
	EXPECT_TRUE(Blast.IsRagdoll());
	EXPECT_EQ(Recorder->AfterDeadActions, 1);
}
