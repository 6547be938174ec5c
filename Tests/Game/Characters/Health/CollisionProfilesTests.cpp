// The collision profiles of fainted and ragdolled characters from the game's engine config, in a
// real world: a fainted capsule still stands on the floor but lets pawns walk through it, and a
// ragdoll body falls onto the floor as a physics body without stopping pawns.

#include "CharactersTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace CollisionProfilesTestsPrivate
{
constexpr double StandZ = 90.15;
}

class FCharacterCollisionProfilesTest : public ::testing::Test
{
protected:
	void SetUp() override { NewWorld(); }
	void TearDown() override { World.Reset(); }

	void NewWorld()
	{
		World.Reset();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		ACharactersTestBlock* Floor = World->Spawn<ACharactersTestBlock>(ACharactersTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(3000.0, 3000.0, 50.0));
	}

	AFallingTestCharacter* AddCharacter(double X)
	{
		return World->Spawn<AFallingTestCharacter>(AFallingTestCharacter::StaticClass(), FTransform(FVector(X, 0.0, CollisionProfilesTestsPrivate::StandZ)));
	}

	void Walk(ACharacter* Walker, int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Walker->AddMovementInput(FVector(1.0, 0.0, 0.0));
			World->Step(1);
		}
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(FCharacterCollisionProfilesTest, AFaintedCapsuleStandsOnTheFloorButLetsPawnsThrough)
{
	using namespace CollisionProfilesTestsPrivate;
	struct FCase
	{
		const TCHAR* Profile;
		bool bPassesThrough;
	};
	const FCase Cases[] = {{TEXT("AIFaintCapsule"), true}, {TEXT("Pawn"), false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Profile);
		NewWorld();
		AFallingTestCharacter* Lying = AddCharacter(200.0);
		AFallingTestCharacter* Walker = AddCharacter(0.0);
		ASSERT_TRUE(Lying && Walker);
		Lying->GetCapsuleComponent()->SetCollisionProfileName(FName(Case.Profile));
		World->Step(2);
		Walk(Walker, 90);
		EXPECT_EQ(Walker->GetActorLocation().X > 300.0, Case.bPassesThrough) << Walker->GetActorLocation().X;
		// Only the world stops the capsule: it keeps standing on the floor.
		EXPECT_NEAR(Lying->GetActorLocation().Z, StandZ, 1.0);
		EXPECT_TRUE(Lying->GetCharacterMovement()->IsMovingOnGround());
	}
}

TEST_F(FCharacterCollisionProfilesTest, ARagdollBodyRestsOnTheFloorWithoutStoppingPawns)
{
	struct FCase
	{
		const TCHAR* Profile;
		bool bPassesThrough;
	};
	// A plain physics actor of the same size is too high to step over and stops the walker.
	const FCase Cases[] = {{TEXT("Ragdoll"), true}, {TEXT("PhysicsActor"), false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Profile);
		NewWorld();
		AActor* Body = World->Spawn<AActor>(AActor::StaticClass(), FTransform(FVector(200.0, 0.0, 300.0)));
		ASSERT_NE(Body, nullptr);
		USphereComponent* Sphere = NewObject<USphereComponent>(Body, TEXT("Pelvis"));
		Sphere->InitSphereRadius(60.f);
		Body->SetRootComponent(Sphere);
		Sphere->SetWorldLocation(FVector(200.0, 0.0, 300.0));
		Sphere->SetCollisionProfileName(FName(Case.Profile));
		Sphere->RegisterComponent();
		Sphere->SetSimulatePhysics(true);
		ASSERT_TRUE(Sphere->IsSimulatingPhysics());
		EXPECT_EQ(Sphere->GetCollisionObjectType(), ECC_PhysicsBody);

		World->AdvanceSeconds(3.0);
		EXPECT_NEAR(Body->GetActorLocation().Z, 60.0, 3.0);

		AFallingTestCharacter* Walker = AddCharacter(0.0);
		ASSERT_NE(Walker, nullptr);
		World->Step(2);
		Walk(Walker, 90);
		EXPECT_EQ(Walker->GetActorLocation().X > 300.0, Case.bPassesThrough) << Walker->GetActorLocation().X;
	}
}
