// Smooth movement on an AI character and a floating pawn in a ticking world: the factor each frame
// hands to the movement component by distance, horizontal for walkers and in all three axes for
// flyers, the capsule offset, speeds and decelerations that would leave no sound factor, and the
// enable and disable rules with a target actor.

#include "CharacterMeshTestTypes.h"
#include "TestWorld.h"

#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

#include <limits>

class SmoothMovementTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AMeshTestBlock* Floor = World->Spawn<AMeshTestBlock>(AMeshTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		Floor->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
		Npc = World->Spawn<AMeshTestCharacter>(AMeshTestCharacter::StaticClass(), FTransform(FVector(0.0, 0.0, 90.0)));
		ASSERT_NE(Npc, nullptr);
		World->Step(2);
	}

	void TearDown() override { World.Reset(); }

	UAIMovementComponent* Movement() const { return Cast<UAIMovementComponent>(Npc->GetCharacterMovement()); }

	// The factor sent on the next frame with the target Offset away from the character, slowing
	// from Far to Near; each case starts afresh (no speed of an earlier enable to ramp from).
	float FactorAt(USmoothMovementComponent* Smooth, const FVector& Offset, float Near, float Far, float Stop)
	{
		DisableSmoothMovement(Smooth);
		Smooth->EnableSmoothMovementToLocation(Npc->GetActorLocation() + Offset, Far, Near, Stop);
		World->Step(1);
		return Movement()->GetSmoothMovementSpeedMultiplier();
	}

	TUniquePtr<FTestWorld> World;
	AMeshTestCharacter* Npc = nullptr;
};

// Near 100, far 400, deceleration 250: slowing over (400² - 100²) / 500 = 300, from 1 down to 0.25;
// the capsule's radius (34) and a stop distance of 50 come before it.
TEST_F(SmoothMovementTest, TheFactorFallsOverTheSlowingDistanceToTheNearSpeed)
{
	USmoothMovementComponent* Smooth = Npc->SmoothMovement;
	EXPECT_FLOAT_EQ(Smooth->GetCapsuleRadiusOffset(), 34.f);
	Smooth->EnableSmoothMovementToLocation(FVector::ZeroVector, 400.f, 100.f, 50.f);
	// Slowing down gives a negative ramp: its length is what counts.
	EXPECT_FLOAT_EQ(Smooth->GetSpeedRampDistance(), -300.f);

	struct FCase
	{
		const char* Name;
		FVector Offset;
		float Factor;
	};
	const FCase Cases[] = {
		{"far away", FVector(2000.0, 0.0, 0.0), 1.f},
		{"where slowing begins", FVector(0.0, 384.0, 0.0), 1.f},
		{"half way", FVector(234.0, 0.0, 0.0), 0.625f},
		{"height does not count for a walker", FVector(234.0, 0.0, 3000.0), 0.625f},
		{"at the capsule's edge", FVector(-84.0, 0.0, 0.0), 0.25f},
		{"inside the capsule offset", FVector(60.0, 0.0, 0.0), 0.25f},
		{"inside the stop distance", FVector(30.0, 0.0, 0.0), 0.25f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_NEAR(FactorAt(Smooth, Case.Offset, 100.f, 400.f, 50.f), Case.Factor, 1e-4);
	}

	// Without the capsule's radius the same place is 34 further along the slowing.
	USmoothMovementComponent* Bare = NewObject<USmoothMovementComponent>(Npc);
	Bare->bUseCapsuleRadius = false;
	Bare->RegisterComponent();
	Smooth->SetComponentTickEnabled(false);
	EXPECT_FLOAT_EQ(Bare->GetCapsuleRadiusOffset(), 0.f);
	EXPECT_NEAR(FactorAt(Bare, FVector(200.0, 0.0, 0.0), 100.f, 400.f, 50.f), 0.625f, 1e-4);

	// A new deceleration shapes the next enable: 150000 / 1000 = 150.
	Bare->SetDecelerationDistance(500.f);
	EXPECT_NEAR(FactorAt(Bare, FVector(125.0, 0.0, 0.0), 100.f, 400.f, 50.f), 0.625f, 1e-4);
	EXPECT_FLOAT_EQ(Bare->GetSpeedRampDistance(), -150.f);
}

TEST_F(SmoothMovementTest, SpeedsAndDecelerationsWithoutASlowingLeaveTheFactorAtOne)
{
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	USmoothMovementComponent* Smooth = Npc->SmoothMovement;
	struct FCase
	{
		const char* Name;
		float Far;
		float Deceleration;
		// Inside the stop distance of 50.
		float FactorInside;
	};
	const FCase Cases[] = {
		{"no far speed", 0.f, 250.f, 1.f},
		{"a negative far speed", -400.f, 250.f, 1.f},
		{"no deceleration", 400.f, 0.f, 1.f},
		{"a negative deceleration", 400.f, -250.f, 1.f},
		{"an endless deceleration: no slowing distance", 400.f, Infinity, 0.25f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Smooth->SetDecelerationDistance(Case.Deceleration);
		for (const double Distance : {2000.0, 234.0, 84.0, 60.0})
		{
			const float Factor = FactorAt(Smooth, FVector(Distance, 0.0, 0.0), 100.f, Case.Far, 50.f);
			EXPECT_FLOAT_EQ(Factor, 1.f) << Distance;
		}
		EXPECT_FLOAT_EQ(FactorAt(Smooth, FVector(30.0, 0.0, 0.0), 100.f, Case.Far, 50.f), Case.FactorInside);
	}
}

TEST_F(SmoothMovementTest, AFlyerCountsHeightAndAnyOtherOwnerIsSentNothing)
{
	AMeshTestFloatingPawn* Drone = World->Spawn<AMeshTestFloatingPawn>(AMeshTestFloatingPawn::StaticClass(), FTransform(FVector(0.0, 0.0, 1000.0)));
	ASSERT_NE(Drone, nullptr);
	USmoothMovementComponent* Smooth = Drone->SmoothMovement;
	EXPECT_FLOAT_EQ(Smooth->GetCapsuleRadiusOffset(), 50.f);
	// 50 stop + 50 radius + 150 of the 300.
	Smooth->EnableSmoothMovementToLocation(Drone->GetActorLocation() + FVector(0.0, 0.0, -250.0), 400.f, 100.f, 50.f);
	World->Step(1);
	EXPECT_NEAR(Drone->GetFloatingMovement()->GetSmoothMovementSpeedMultiplier(), 0.625f, 1e-4);

	// A plain actor has no distance to go by: after the enable's reset, nothing more is sent.
	AActor* Crate = World->Spawn<AActor>();
	UMyFloatingPawnMovement* CrateMovement = NewObject<UMyFloatingPawnMovement>(Crate);
	CrateMovement->RegisterComponent();
	USmoothMovementComponent* CrateSmooth = NewObject<USmoothMovementComponent>(Crate);
	CrateSmooth->RegisterComponent();
	CrateMovement->SetSmoothMovementSpeedMultiplier(0.5f);
	CrateSmooth->EnableSmoothMovementToLocation(FVector(10.0, 0.0, 0.0), 400.f, 100.f, 50.f);
	EXPECT_FLOAT_EQ(CrateMovement->GetSmoothMovementSpeedMultiplier(), 1.f);
	CrateMovement->SetSmoothMovementSpeedMultiplier(0.5f);
	World->Step(2);
	EXPECT_FLOAT_EQ(CrateMovement->GetSmoothMovementSpeedMultiplier(), 0.5f);
}

TEST_F(SmoothMovementTest, ALiveTargetActorHoldsTheSlowingUntilTheFreeDisable)
{
	USmoothMovementComponent* Smooth = Npc->SmoothMovement;
	AMeshTestBlock* Target = World->Spawn<AMeshTestBlock>(AMeshTestBlock::StaticClass(), FTransform(Npc->GetActorLocation() + FVector(2000.0, 0.0, 0.0)));
	Target->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Smooth->EnableSmoothMovement(Target, 400.f, 100.f, 50.f);
	World->Step(1);
	EXPECT_FLOAT_EQ(Movement()->GetSmoothMovementSpeedMultiplier(), 1.f);

	// The factor follows the actor as it comes closer.
	Target->SetActorLocation(Npc->GetActorLocation() + FVector(0.0, 234.0, 0.0));
	World->Step(1);
	EXPECT_NEAR(Movement()->GetSmoothMovementSpeedMultiplier(), 0.625f, 1e-4);

	Smooth->DisableSmoothMovement();
	World->Step(1);
	EXPECT_TRUE(Smooth->IsSmoothMovementActive());
	EXPECT_NEAR(Movement()->GetSmoothMovementSpeedMultiplier(), 0.625f, 1e-4);

	DisableSmoothMovement(Smooth);
	EXPECT_FALSE(Smooth->IsSmoothMovementActive());
	EXPECT_EQ(Smooth->GetTargetActor(), nullptr);
	EXPECT_FLOAT_EQ(Movement()->GetSmoothMovementSpeedMultiplier(), 1.f);
	EXPECT_FLOAT_EQ(Smooth->GetAcceptanceDistance(), 1.f);
	EXPECT_FLOAT_EQ(Smooth->GetCurrentSpeed(), -1.f);
	EXPECT_TRUE(Smooth->GetTargetLocation().IsZero());
	World->Step(2);
	EXPECT_FLOAT_EQ(Movement()->GetSmoothMovementSpeedMultiplier(), 1.f);

	// A target actor that is gone leaves the location to go by, and the plain disable works.
	Smooth->EnableSmoothMovementToLocation(Npc->GetActorLocation() + FVector(30.0, 0.0, 0.0), 400.f, 100.f, 50.f);
	Smooth->EnableSmoothMovement(Target, 400.f, 100.f, 50.f);
	Target->Destroy();
	World->Step(1);
	EXPECT_NEAR(Movement()->GetSmoothMovementSpeedMultiplier(), 0.25f, 1e-4);
	Smooth->DisableSmoothMovement();
	EXPECT_FALSE(Smooth->IsSmoothMovementActive());
	EXPECT_FLOAT_EQ(Movement()->GetSmoothMovementSpeedMultiplier(), 1.f);
}
