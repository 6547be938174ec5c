// The AI health's ragdoll on a character of a few bones and bodies in a ticking world: collision
// saved and given back, impulses spaced in time, radial impulses kept until the bodies simulate,
// the fast-fall gravity cut, a fainted body that gets up only once it lies still, the floor looked
// for again every half second, and the get-up montage chosen by the pose the body lies in.

#include "AIBodyTestTypes.h"
#include "TestWorld.h"

#include "AI/BaseAIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "LevelFlow/GameplayComponent.h"
#include "PhysicsEngine/BodyInstance.h"

#include <gtest/gtest.h>

class AiRagdollTest : public ::testing::Test
{
protected:
	static inline const FName Pelvis{TEXT("pelvis")};
	static inline const FName Spine{TEXT("spine")};
	static inline const FName Head{TEXT("head")};
	// Where a standing capsule's centre rests over a floor at 0.
	static constexpr double StandingZ = 90.0;

	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FAIBodyTestAssets>();
		Listener.Reset(NewObject<UAIBodyTestListener>());
	}

	void TearDown() override { World.Reset(); }

	// A fresh world for the next case of a table.
	void Restart()
	{
		World.Reset();
		SetUp();
	}

	// Heavy damping, as a ragdoll material would give, so a body comes to rest in a second.
	static void DampBodies(AAIBodyTestCharacter* Npc)
	{
		for (const FName& Bone : {Pelvis, Spine, Head})
		{
			FBodyInstance* Body = Npc->GetMesh()->GetBodyInstance(Bone);
			Body->SetLinearDamping(4.f);
			Body->SetAngularDamping(8.f);
		}
	}

	// A floor whose top is at TopZ; unseen by the visibility channel when bHiddenFromTraces.
	AAIBodyTestBlock* AddFloor(double TopZ, bool bHiddenFromTraces = false)
	{
		AAIBodyTestBlock* Floor = World->Spawn<AAIBodyTestBlock>(AAIBodyTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, TopZ - 50.0)));
		Floor->Box->SetBoxExtent(FVector(2000.0, 2000.0, 50.0));
		if (bHiddenFromTraces)
		{
			Floor->Box->SetCollisionResponseToChannel(ECC_Visibility, ECR_Ignore);
		}
		return Floor;
	}

	AAIBodyTestCharacter* AddCharacter(const FVector& Location, double Yaw = 0.0)
	{
		AAIBodyTestCharacter* Npc = World->Spawn<AAIBodyTestCharacter>(AAIBodyTestCharacter::StaticClass(), FTransform(FRotator(0.0, Yaw, 0.0), Location));
		EXPECT_NE(Npc, nullptr);
		Npc->GetMesh()->SetSkeletalMesh(Assets->Mesh.Get());
		Npc->Health->SetRunAfterDeadActions(false);
		Listener->Listen(Npc->Health);
		return Npc;
	}

	// Past the first half second, so the first impulse is not held back by the spacing.
	void SettlePastImpulseSpacing() { World->AdvanceSeconds(0.6); }

	static FVector BodyVelocity(AAIBodyTestCharacter* Npc, FName Bone) { return Npc->GetMesh()->GetPhysicsLinearVelocity(Bone); }

	// Lays the ragdoll's bodies down as one rigid piece with the pelvis at PelvisLocation turned to
	// PelvisRotation, still and asleep.
	static void LayBodies(AAIBodyTestCharacter* Npc, const FVector& PelvisLocation, const FRotator& PelvisRotation)
	{
		const FQuat Rotation = PelvisRotation.Quaternion();
		const TPair<FName, double> Offsets[] = {{Pelvis, 0.0}, {Spine, 25.0}, {Head, 60.0}};
		for (const TPair<FName, double>& Offset : Offsets)
		{
			FBodyInstance* Body = Npc->GetMesh()->GetBodyInstance(Offset.Key);
			ASSERT_NE(Body, nullptr);
			Body->SetBodyTransform(FTransform(Rotation, PelvisLocation + Rotation.GetAxisX() * Offset.Value), ETeleportType::TeleportPhysics);
			Body->SetLinearVelocity(FVector::ZeroVector, false);
			Body->SetAngularVelocityInRadians(FVector::ZeroVector, false);
		}
		Npc->GetMesh()->PutAllRigidBodiesToSleep();
	}

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FAIBodyTestAssets> Assets;
	TStrongObjectPtr<UAIBodyTestListener> Listener;
};

TEST_F(AiRagdollTest, RagdollTakesItsProfileOnceAndGivesTheSavedCollisionBack)
{
	AddFloor(0.0);
	AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ));
	USkeletalMeshComponent* Mesh = Npc->GetMesh();
	USkeletalMeshComponent* Hat = NewObject<USkeletalMeshComponent>(Npc, TEXT("Hat"));
	Hat->SetupAttachment(Mesh);
	Npc->AddInstanceComponent(Hat);
	Hat->RegisterComponent();
	Hat->SetCollisionProfileName(FName(TEXT("NoCollision")));
	Hat->SetLeaderPoseComponent(Mesh);
	SettlePastImpulseSpacing();
	ASSERT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("CharacterMesh")));

	Npc->Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	DampBodies(Npc);
	EXPECT_TRUE(Npc->Health->IsRagdollActive());
	EXPECT_EQ(Listener->RagdollStarts, 1);
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("Ragdoll")));
	EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
	EXPECT_TRUE(Mesh->GetGenerateOverlapEvents());
	// Simulation from the root down: every body, and the mesh left its capsule.
	for (const FName& Bone : {Pelvis, Spine, Head})
	{
		EXPECT_TRUE(Mesh->IsSimulatingPhysics(Bone)) << *Bone.ToString();
	}
	EXPECT_EQ(Mesh->GetAttachParent(), nullptr);
	EXPECT_EQ(Hat->GetCollisionProfileName(), FName(TEXT("NoCollision")));

	// A second start keeps what the first one saved.
	Npc->Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	const FBeforeRagdollCollisionData& Saved = Npc->Health->GetBeforeRagdollData();
	EXPECT_EQ(Saved.CollisionProfileName, FName(TEXT("CharacterMesh")));
	EXPECT_EQ(Saved.CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_FALSE(Saved.bGenerateOverlapEvents);
	ASSERT_TRUE(Saved.OtherMeshes.Contains(Hat->GetFName()));
	EXPECT_EQ(Saved.OtherMeshes[Hat->GetFName()].CollisionProfileName, FName(TEXT("NoCollision")));
	EXPECT_FALSE(Saved.OtherMeshes.Contains(Mesh->GetFName()));
	// The leader each other mesh followed is kept with it, for the parts' links after the ragdoll.
	ASSERT_TRUE(Saved.LeaderComponents.Contains(Hat->GetFName()));
	EXPECT_EQ(Saved.LeaderComponents[Hat->GetFName()].Get(), Mesh);

	World->AdvanceSeconds(1.0);
	// The end is placed at once and finishes on the timer's next tick.
	Npc->Health->DeactivateRagdoll();
	World->Step(2);
	EXPECT_FALSE(Npc->Health->IsRagdollActive());
	EXPECT_EQ(Listener->RagdollEnds, 1);
	EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(TEXT("CharacterMesh")));
	EXPECT_EQ(Mesh->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_FALSE(Mesh->GetGenerateOverlapEvents());
	EXPECT_FALSE(Mesh->IsAnySimulatingPhysics());
	EXPECT_EQ(Mesh->GetAttachParent(), Npc->GetCapsuleComponent());
	EXPECT_TRUE(Mesh->GetRelativeLocation().Equals(FVector(0.0, 0.0, -88.0), 1e-3));
	// The capsule stands where the body lay, on the floor (the walking movement keeps its small gap).
	EXPECT_NEAR(Npc->GetActorLocation().Z, Npc->GetCapsuleComponent()->GetScaledCapsuleHalfHeight(), 3.0);
	EXPECT_FLOAT_EQ(Npc->GameplayComponent->ThreatMultiplier, 1.f);
	ASSERT_EQ(Listener->SavedData.Num(), 1);
	EXPECT_EQ(Listener->SavedData[0].CollisionProfileName, FName(TEXT("CharacterMesh")));
	EXPECT_TRUE(Listener->SavedData[0].OtherMeshes.Contains(Hat->GetFName()));
	EXPECT_TRUE(Listener->SavedData[0].LeaderComponents.Contains(Hat->GetFName()));
	// Not fainted: no get-up.
	EXPECT_EQ(Listener->FaintEnds, 0);

	// The next ragdoll saves afresh.
	Mesh->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	Npc->Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Npc->Health->GetBeforeRagdollData().CollisionProfileName, FName(TEXT("PhysicsActor")));
}

TEST_F(AiRagdollTest, ImpulsesAreSpacedByTheDelay)
{
	AddFloor(0.0);
	AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ));
	UAIBodyTestHealthComponent* Health = Npc->Health;
	SettlePastImpulseSpacing();

	Health->ActivateRagdoll(FVector(4000.0, 0.0, 0.0), Head);
	EXPECT_GT(BodyVelocity(Npc, Head).X, 50.0);
	const float FirstImpulse = Health->GetLastRagdollImpulseTime();
	EXPECT_NEAR(FirstImpulse, World->GetWorld()->GetTimeSeconds(), 1e-4);

	// Within half a second: ignored, and the time of the last impulse stays.
	World->AdvanceSeconds(0.3);
	Health->ApplyRagdollToMeshes(FVector(0.0, 4000.0, 0.0), Head);
	EXPECT_NEAR(BodyVelocity(Npc, Head).Y, 0.0, 1.0);
	EXPECT_FLOAT_EQ(Health->GetLastRagdollImpulseTime(), FirstImpulse);

	// Later: applied, at the first simulating bone at or above the one named (the root has none).
	World->AdvanceSeconds(0.3);
	Health->ApplyRagdollToMeshes(FVector(0.0, 4000.0, 0.0), TEXT("root"));
	EXPECT_NEAR(BodyVelocity(Npc, Head).Y, 0.0, 1.0);
	Health->ApplyRagdollToMeshes(FVector(0.0, 4000.0, 0.0), Head);
	EXPECT_GT(BodyVelocity(Npc, Head).Y, 50.0);
}

TEST_F(AiRagdollTest, RadialImpulsesWaitForTheRagdollAndTheStrongestPendingOneWins)
{
	AddFloor(0.0);
	AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ));
	UAIBodyTestHealthComponent* Health = Npc->Health;
	USkeletalMeshComponent* Mesh = Npc->GetMesh();
	World->AdvanceSeconds(0.2);

	// Before the first half second no impulse is kept.
	Mesh->AddRadialImpulse(FVector(-100.0, 0.0, 50.0), 300.f, 100.f, RIF_Linear, true);
	EXPECT_TRUE(Health->GetPendingRadialOrigin().IsZero());
	World->AdvanceSeconds(0.4);

	struct FCase
	{
		const char* Name;
		FVector Origin;
		float Strength;
		FVector PendingOrigin;
		float PendingStrength;
	};
	const FCase Cases[] = {
		{"first one is kept", FVector(-100.0, 0.0, 50.0), 100.f, FVector(-100.0, 0.0, 50.0), 100.f},
		{"a weaker one is dropped", FVector(100.0, 0.0, 50.0), 50.f, FVector(-100.0, 0.0, 50.0), 100.f},
		{"an equal one is dropped", FVector(0.0, 100.0, 50.0), 100.f, FVector(-100.0, 0.0, 50.0), 100.f},
		{"a stronger one replaces it", FVector(-150.0, 0.0, 60.0), 3000.f, FVector(-150.0, 0.0, 60.0), 3000.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Mesh->AddRadialImpulse(Case.Origin, 400.f, Case.Strength, RIF_Constant, true);
		EXPECT_EQ(Health->GetPendingRadialOrigin(), Case.PendingOrigin);
		EXPECT_FLOAT_EQ(Health->GetPendingRadialStrength(), Case.PendingStrength);
		EXPECT_FLOAT_EQ(Health->GetPendingRadialRadius(), 400.f);
	}
	// Nothing simulates yet, so the ticks keep it pending.
	World->Step(3);
	EXPECT_FALSE(Health->GetPendingRadialOrigin().IsZero());

	// The ragdoll applies it: the bodies fly away from the blast at -X.
	Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	EXPECT_TRUE(Health->GetPendingRadialOrigin().IsZero());
	EXPECT_GT(BodyVelocity(Npc, Pelvis).X, 10.0);
	// Right after an applied impulse a new one is not kept.
	Mesh->AddRadialImpulse(FVector(1.0, 1.0, 1.0), 400.f, 5000.f, RIF_Constant, false);
	EXPECT_TRUE(Health->GetPendingRadialOrigin().IsZero());

	// A radial damage event only gives the blast's place and reach.
	FRadialDamageEvent Event;
	Event.Origin = FVector(10.0, 20.0, 30.0);
	Event.Params.InnerRadius = 100.f;
	Event.Params.OuterRadius = 50.f;
	Health->TakeRadialDamage(Event);
	EXPECT_EQ(Health->GetPendingRadialOrigin(), FVector(10.0, 20.0, 30.0));
	EXPECT_FLOAT_EQ(Health->GetPendingRadialRadius(), 100.f);
}

TEST_F(AiRagdollTest, TheGameMeshWithoutAnAiHealthTakesRadialImpulsesAtOnce)
{
	AActor* Crate = World->Spawn<AActor>();
	UMySkeletalMeshComponent* Mesh = NewObject<UMySkeletalMeshComponent>(Crate, TEXT("Mesh"));
	Crate->SetRootComponent(Mesh);
	Mesh->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	Mesh->RegisterComponent();
	Mesh->SetSkeletalMesh(Assets->Mesh.Get());
	Mesh->SetAllBodiesSimulatePhysics(true);
	Mesh->SetEnableGravity(false);
	Mesh->AddRadialImpulse(Mesh->GetBoneLocation(Pelvis) - FVector(50.0, 0.0, 0.0), 400.f, 500.f, RIF_Constant, true);
	EXPECT_GT(Mesh->GetPhysicsLinearVelocity(Pelvis).X, 10.0);

	// Ignoring radial impulses ignores them on both roads.
	for (const FName& Bone : {Pelvis, Spine, Head})
	{
		Mesh->GetBodyInstance(Bone)->SetLinearVelocity(FVector::ZeroVector, false);
	}
	Mesh->bIgnoreRadialImpulse = true;
	Mesh->AddRadialImpulseForRagdoll(Mesh->GetBoneLocation(Pelvis) - FVector(50.0, 0.0, 0.0), 400.f, 500.f, RIF_Constant, true);
	Mesh->AddRadialImpulse(Mesh->GetBoneLocation(Pelvis) - FVector(50.0, 0.0, 0.0), 400.f, 500.f, RIF_Constant, true);
	EXPECT_NEAR(Mesh->GetPhysicsLinearVelocity(Pelvis).X, 0.0, 1e-3);
}

TEST_F(AiRagdollTest, AFastFallLosesGravityUntilItSlowsDown)
{
	AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, 50000.0));
	USkeletalMeshComponent* Mesh = Npc->GetMesh();
	SettlePastImpulseSpacing();
	Npc->Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	auto SetFall = [Mesh](double Speed)
	{
		for (const FName& Bone : {Pelvis, Spine, Head})
		{
			Mesh->GetBodyInstance(Bone)->SetLinearVelocity(FVector(0.0, 0.0, Speed), false);
		}
	};

	SetFall(-5000.0);
	World->Step(1);
	EXPECT_FALSE(Mesh->GetBodyInstance(Pelvis)->bEnableGravity);
	const double FastSpeed = BodyVelocity(Npc, Pelvis).Z;
	World->AdvanceSeconds(0.5);
	// Coasting: gravity would have added about 490 in half a second.
	EXPECT_NEAR(BodyVelocity(Npc, Pelvis).Z, FastSpeed, 50.0);
	EXPECT_FALSE(Mesh->GetBodyInstance(Head)->bEnableGravity);

	SetFall(-1000.0);
	World->Step(1);
	EXPECT_TRUE(Mesh->GetBodyInstance(Pelvis)->bEnableGravity);
	World->AdvanceSeconds(0.5);
	EXPECT_LT(BodyVelocity(Npc, Pelvis).Z, -1300.0);
}

TEST_F(AiRagdollTest, AFaintedBodyGetsUpOnlyOnceItLiesStill)
{
	struct FCase
	{
		const char* Name;
		bool bFloor;
		bool bGetsUp;
	};
	const FCase Cases[] = {
		{"lying on the floor", true, true},
		{"falling without end", false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		if (Case.bFloor)
		{
			AddFloor(0.0);
		}
		AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, Case.bFloor ? StandingZ : 30000.0));
		SettlePastImpulseSpacing();
		Npc->Health->SetAccumulatedDamage(120.f);
		Npc->Health->TimeToGetUp = 0.5f;
		Npc->Health->MakeFainted(FDamageInfo(), true);
		ASSERT_TRUE(Npc->Health->IsRagdollActive());
		DampBodies(Npc);
		World->AdvanceSeconds(3.0);
		EXPECT_EQ(Npc->Health->IsRagdollActive(), !Case.bGetsUp);
		EXPECT_EQ(Npc->Health->IsFainted(), !Case.bGetsUp);
		EXPECT_EQ(Listener->FaintEnds, Case.bGetsUp ? 1 : 0);
		// Getting up clears the faint sum; while fainted it does not drain.
		EXPECT_FLOAT_EQ(Npc->Health->GetAccumulatedDamage(), Case.bGetsUp ? 0.f : 120.f);
	}
}

TEST_F(AiRagdollTest, WithoutAFloorBelowTheRagdollTheEndIsTriedAgainEveryHalfSecond)
{
	// The ragdoll lies on a floor the floor trace does not see.
	AddFloor(0.0, true);
	AAIBodyTestCharacter* Npc = AddCharacter(FVector(300.0, 0.0, StandingZ));
	SettlePastImpulseSpacing();
	Npc->Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	DampBodies(Npc);
	World->AdvanceSeconds(1.0);

	Npc->Health->DeactivateRagdoll();
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Npc->Health->IsRagdollActive());
	EXPECT_EQ(Npc->GetMesh()->GetAttachParent(), nullptr);

	// A floor the trace sees appears; the next try, 1 s after the first, finds it.
	AddFloor(0.0);
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(Npc->Health->IsRagdollActive());
	World->AdvanceSeconds(0.2);
	EXPECT_FALSE(Npc->Health->IsRagdollActive());
	EXPECT_EQ(Listener->RagdollEnds, 1);
	EXPECT_NEAR(Npc->GetActorLocation().X, Npc->GetMesh()->GetBoneLocation(Pelvis).X, 1.0);
}

TEST_F(AiRagdollTest, TheGetUpMontageIsTheOneWhoseFirstPoseMatchesHowTheBodyLies)
{
	struct FCase
	{
		const char* Name;
		FRotator Lying;
		int32 Expected;
	};
	const FCase Cases[] = {
		{"on its back", FAIBodyTestAssets::PelvisFaceUp(), 1},
		{"on its front", FAIBodyTestAssets::PelvisFaceDown(), 2},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		AddFloor(0.0);
		AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ), 40.0);
		UAIBodyTestHealthComponent* Health = Npc->Health;
		Npc->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
		UAnimMontage* const Montages[] = {
			Assets->MakeMontage(Assets->MakeSequence(0.6f, FAIBodyTestAssets::PelvisStanding())),
			Assets->MakeMontage(Assets->MakeSequence(0.6f, FAIBodyTestAssets::PelvisFaceUp())),
			Assets->MakeMontage(Assets->MakeSequence(0.6f, FAIBodyTestAssets::PelvisFaceDown())),
		};
		Health->GetUpMontages = {Montages[0], Montages[1], Montages[2]};
		Health->StandingUpFromFaintTime = 0.5f;
		SettlePastImpulseSpacing();
		ABaseAIController* Controller = Cast<ABaseAIController>(Npc->GetController());
		ASSERT_NE(Controller, nullptr);
		Controller->AddBlockReason(4);

		Health->TimeToGetUp = 0.2f;
		Health->MakeFainted(FDamageInfo(), true);
		ASSERT_TRUE(Health->IsRagdollActive());
		LayBodies(Npc, FVector(200.0, 50.0, 10.0), Case.Lying);
		World->AdvanceSeconds(0.4);

		// Up where the pelvis lay, facing along the body (turned round when it lay on its front).
		EXPECT_FALSE(Health->IsRagdollActive());
		EXPECT_EQ(Health->GetChosenGetUpMontage(), Montages[Case.Expected]);
		EXPECT_TRUE(Npc->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Montages[Case.Expected]));
		EXPECT_NEAR(Npc->GetActorLocation().X, 200.0, 2.0);
		EXPECT_NEAR(Npc->GetActorLocation().Y, 50.0, 2.0);
		EXPECT_NEAR(FRotator::NormalizeAxis(Npc->GetActorRotation().Yaw), 0.0, 1.0);
		EXPECT_FALSE(Health->IsFainted());
		EXPECT_TRUE(Health->IsGettingUp());
		EXPECT_TRUE(Health->IsRecoveryTimerActive());

		// The montage's end lets the AI go; the getting-up state lasts half a second longer.
		World->AdvanceSeconds(0.6);
		World->AdvanceSeconds(0.1);
		EXPECT_EQ(Listener->GetUpsFinished, 1);
		EXPECT_EQ(Health->GetChosenGetUpMontage(), nullptr);
		EXPECT_FALSE(Controller->GetBlockReasons().Contains(4));
		EXPECT_TRUE(Health->IsGettingUp());
		World->AdvanceSeconds(0.5);
		EXPECT_FALSE(Health->IsGettingUp());
		EXPECT_FALSE(Health->IsRecoveryTimerActive());
	}
}

TEST_F(AiRagdollTest, OnlyTheChosenGetUpMontageEndingDropsThePendingImpulse)
{
	AddFloor(0.0);
	AAIBodyTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ));
	Npc->GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimMontage* GetUp = Assets->MakeMontage(Assets->MakeSequence(0.6f));
	Npc->Health->GetUpMontages = {GetUp};
	World->Step(2);
	Npc->Health->SetFaintedWithWait(0.f);
	Npc->Health->PlayGetUpMontage();
	ASSERT_EQ(Npc->Health->GetChosenGetUpMontage(), GetUp);
	UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Npc->GetCharacterMovement());
	ASSERT_NE(Movement, nullptr);

	Movement->AddImpulse(FVector(500.0, 0.0, 0.0), true);
	Npc->Health->GetUpAnimationFinished(Assets->MakeMontage(Assets->MakeSequence(0.6f)), false);
	EXPECT_FALSE(Movement->GetPendingImpulseToApply().IsZero());
	EXPECT_EQ(Listener->GetUpsFinished, 0);
	Npc->Health->GetUpAnimationFinished(GetUp, true);
	EXPECT_TRUE(Movement->GetPendingImpulseToApply().IsZero());
	EXPECT_EQ(Listener->GetUpsFinished, 1);
	// Its real end comes later and is no longer the chosen one's.
	World->AdvanceSeconds(0.8);
	EXPECT_EQ(Listener->GetUpsFinished, 1);
}
