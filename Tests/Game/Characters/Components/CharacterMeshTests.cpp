// The game's skeletal mesh on an AI character in a ticking world: impulses weakened while the AI
// health's ragdoll runs, radial impulses kept by the AI health, the velocity of the simulated
// root body, kinematic bodies following a move at once, and ticking refused without a mesh asset.

#include "CharacterMeshTestTypes.h"
#include "Engine/SkeletalMesh.h"
#include "TestWorld.h"

#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Engine/World.h"
#include "PhysicsEngine/BodyInstance.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/SkeletalBodySetup.h"

#include <gtest/gtest.h>

class CharacterMeshTest : public ::testing::Test
{
protected:
	static inline const FName Pelvis{TEXT("pelvis")};
	static inline const FName Spine{TEXT("spine")};
	static inline const FName Neck{TEXT("neck")};
	static inline const FName Head{TEXT("head")};

	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Assets = MakeUnique<FMeshTestAssets>();
	}

	void TearDown() override { World.Reset(); }

	AMeshTestCharacter* AddCharacter(const FVector& Location)
	{
		AMeshTestCharacter* Npc = World->Spawn<AMeshTestCharacter>(AMeshTestCharacter::StaticClass(), FTransform(Location));
		EXPECT_NE(Npc, nullptr);
		Npc->GetMesh()->SetSkeletalMesh(Assets->Mesh.Get());
		Npc->Health->SetRunAfterDeadActions(false);
		return Npc;
	}

	static UMySkeletalMeshComponent* GameMesh(AMeshTestCharacter* Npc) { return Cast<UMySkeletalMeshComponent>(Npc->GetMesh()); }

	static void StopBodies(USkeletalMeshComponent* Mesh)
	{
		for (const FName& Bone : {Pelvis, Spine, Neck, Head})
		{
			Mesh->GetBodyInstance(Bone)->SetLinearVelocity(FVector::ZeroVector, false);
			Mesh->GetBodyInstance(Bone)->SetAngularVelocityInRadians(FVector::ZeroVector, false);
		}
	}

	// The pelvis's speed along X right after a push of 1000 through its centre.
	static double PushPelvis(USkeletalMeshComponent* Mesh)
	{
		StopBodies(Mesh);
		Mesh->AddImpulseAtLocation(FVector(1000.0, 0.0, 0.0), Mesh->GetBoneLocation(Pelvis), Pelvis);
		return Mesh->GetPhysicsLinearVelocity(Pelvis).X;
	}

	TUniquePtr<FTestWorld> World;
	TUniquePtr<FMeshTestAssets> Assets;
};

TEST_F(CharacterMeshTest, ImpulsesAreWeakenedOnlyWhileTheRagdollRuns)
{
	AMeshTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, 300.0));
	UMySkeletalMeshComponent* Mesh = GameMesh(Npc);
	World->Step(2);
	ASSERT_FLOAT_EQ(Npc->Health->ImpulseMultiplierWhileInRagdoll, 0.2f);

	// Simulating by hand is not the AI health's ragdoll: full strength.
	Mesh->SetAllBodiesSimulatePhysics(true);
	Mesh->SetEnableGravity(false);
	const double Full = PushPelvis(Mesh);
	ASSERT_GT(Full, 1.0);
	EXPECT_FALSE(Mesh->IsInRagdoll());

	Npc->Health->ActivateRagdoll(FVector::ZeroVector, NAME_None);
	ASSERT_TRUE(Mesh->IsInRagdoll());
	Mesh->SetEnableGravity(false);
	EXPECT_NEAR(PushPelvis(Mesh) / Full, 0.2, 1e-4);

	Npc->Health->OnRagdollEnd.Broadcast();
	EXPECT_FALSE(Mesh->IsInRagdoll());
	EXPECT_NEAR(PushPelvis(Mesh) / Full, 1.0, 1e-4);
}

TEST_F(CharacterMeshTest, ARadialImpulseMovesNothingAndWaitsInTheAiHealth)
{
	AMeshTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, 300.0));
	UMySkeletalMeshComponent* Mesh = GameMesh(Npc);
	// The AI health keeps no impulse in its first half second.
	World->AdvanceSeconds(0.6);
	Mesh->SetAllBodiesSimulatePhysics(true);
	Mesh->SetEnableGravity(false);
	StopBodies(Mesh);

	const FVector Blast = Mesh->GetBoneLocation(Pelvis) - FVector(60.0, 0.0, 0.0);
	Mesh->AddRadialImpulse(Blast, 400.f, 2000.f, RIF_Constant, true);
	for (const FName& Bone : {Pelvis, Spine, Neck, Head})
	{
		EXPECT_NEAR(Mesh->GetPhysicsLinearVelocity(Bone).Size(), 0.0, 1e-6) << *Bone.ToString();
	}
	EXPECT_EQ(Npc->Health->GetPendingRadialOrigin(), Blast);
	EXPECT_FLOAT_EQ(Npc->Health->GetPendingRadialStrength(), 2000.f);
}

TEST_F(CharacterMeshTest, VelocityFollowsTheRootBodyWhileThePelvisSimulates)
{
	AMeshTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, 300.0));
	UMySkeletalMeshComponent* Mesh = GameMesh(Npc);
	World->Step(2);

	// Animated: the component's own velocity (the capsule carries it, nothing moves it here).
	Mesh->GetBodyInstance(Pelvis)->SetLinearVelocity(FVector(0.0, 300.0, 0.0), false);
	EXPECT_NEAR(Mesh->GetComponentVelocity().Y, 0.0, 1e-6);

	// Only the bones below the pelvis simulate: still the component's velocity.
	Mesh->SetAllBodiesBelowSimulatePhysics(Neck, true);
	Mesh->SetEnableGravity(false);
	Mesh->GetBodyInstance(Neck)->SetLinearVelocity(FVector(0.0, 0.0, 500.0), false);
	EXPECT_NEAR(Mesh->GetComponentVelocity().Z, 0.0, 1e-6);

	Mesh->SetAllBodiesSimulatePhysics(true);
	Mesh->SetEnableGravity(false);
	StopBodies(Mesh);
	Mesh->GetBodyInstance(Pelvis)->SetLinearVelocity(FVector(120.0, -40.0, 0.0), false);
	Mesh->GetBodyInstance(Head)->SetLinearVelocity(FVector(0.0, 0.0, 900.0), false);
	const FVector Velocity = Mesh->GetComponentVelocity();
	EXPECT_NEAR(Velocity.X, 120.0, 1e-3);
	EXPECT_NEAR(Velocity.Y, -40.0, 1e-3);
	EXPECT_NEAR(Velocity.Z, 0.0, 1e-3);
}

TEST_F(CharacterMeshTest, ThePelvisDecidesEvenWhenTheRootBodyIsAnother)
{
	// A body on the root bone too: the root-most body is then not the pelvis's.
	UPhysicsAsset* WithRoot = NewObject<UPhysicsAsset>(Assets->Mesh.Get());
	for (const FName& Bone : {FName(TEXT("root")), Pelvis, Spine, Neck, Head})
	{
		WithRoot->AddBodySetup(Bone)->AggGeom.SphereElems.Add(FKSphereElem(5.f));
	}
	Assets->Mesh->SetPhysicsAsset(WithRoot);
	AActor* Holder = World->Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
	UMySkeletalMeshComponent* Mesh = NewObject<UMySkeletalMeshComponent>(Holder, TEXT("Mesh"));
	Holder->SetRootComponent(Mesh);
	Mesh->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	Mesh->RegisterComponent();
	Mesh->SetSkeletalMesh(Assets->Mesh.Get());
	ASSERT_NE(Mesh->GetBodyInstance(TEXT("root")), nullptr);
	Mesh->ComponentVelocity = FVector(0.0, 0.0, 777.0);
	EXPECT_NEAR(Mesh->GetComponentVelocity().Z, 777.0, 1e-6);

	// The pelvis and below simulate, the root's body stays kinematic: its velocity, not the component's.
	Mesh->SetAllBodiesBelowSimulatePhysics(Pelvis, true);
	Mesh->SetEnableGravity(false);
	StopBodies(Mesh);
	ASSERT_TRUE(Mesh->IsSimulatingPhysics(Pelvis));
	ASSERT_FALSE(Mesh->IsSimulatingPhysics(TEXT("root")));
	Mesh->GetBodyInstance(Pelvis)->SetLinearVelocity(FVector(0.0, 0.0, 300.0), false);
	EXPECT_NEAR(Mesh->GetComponentVelocity().Size(), 0.0, 1e-6);
}

TEST_F(CharacterMeshTest, KinematicBodiesFollowTheMeshAtOnceWhenItMoves)
{
	AMeshTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, 300.0));
	UMySkeletalMeshComponent* Mesh = GameMesh(Npc);
	World->Step(2);
	Npc->SetActorLocation(FVector(500.0, -200.0, 300.0), false, nullptr, ETeleportType::TeleportPhysics);
	for (const FName& Bone : {Pelvis, Head})
	{
		const FVector Body = Mesh->GetBodyInstance(Bone)->GetUnrealWorldTransform().GetLocation();
		EXPECT_LT(FVector::Dist(Body, Mesh->GetBoneLocation(Bone)), 1e-3) << *Bone.ToString();
	}
}

TEST_F(CharacterMeshTest, TickingIsRefusedWithoutAMeshAsset)
{
	AActor* Holder = World->Spawn<AActor>();
	UMySkeletalMeshComponent* Mesh = NewObject<UMySkeletalMeshComponent>(Holder, TEXT("Mesh"));
	Holder->SetRootComponent(Mesh);
	Mesh->RegisterComponent();

	Mesh->SetComponentTickEnabled(false);
	Mesh->SetComponentTickEnabled(true);
	EXPECT_FALSE(Mesh->IsComponentTickEnabled());

	Mesh->SetSkeletalMesh(Assets->Mesh.Get());
	Mesh->SetComponentTickEnabled(true);
	EXPECT_TRUE(Mesh->IsComponentTickEnabled());
	Mesh->SetComponentTickEnabled(false);
	EXPECT_FALSE(Mesh->IsComponentTickEnabled());
}
