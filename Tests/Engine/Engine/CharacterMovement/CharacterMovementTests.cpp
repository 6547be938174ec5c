// The character's movement through a collision world built from boxes: walking, steps, walls,
// ledges, jumping, crouching, overrides of the speed and velocity step, path-following requests.

#include "CharacterMovementTestTypes.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerController.h"
#include "EngineUtils.h"
#include "NavigationSystem.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace CharacterMovementTestsPrivate
{
// Size of the standing capsule, 2 * 88 = 176 tall. Expected positions are worked out from these
// two, so they have to match the character's own capsule.
constexpr double HalfHeight = 88.0;
constexpr double Radius = 34.0;
// Walking keeps the capsule between 1.9 and 2.4 above the floor.
constexpr double RestAboveFloor = HalfHeight + 2.15;
}

// Each test starts in an empty world without a player and builds its map from blocks. Positions of
// floors and feet are given by their surfaces; the helpers turn them into the centres that actors
// are placed by.
class FCharacterMovementTest : public ::testing::Test
{
protected:
	void SetUp() override { NewWorld(); }

	// A world without players, empty or of the given map; the previous one goes first.
	void NewWorld(const FString& MapPath = FString())
	{
		// Destroys the old world before the new one is made; assigning alone would have both alive
		// for a moment. Pointers to actors of the old world are invalid from here on.
		World.Reset();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer(MapPath));
		// This assertion leaves only NewWorld, not the test that called it.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	void TearDown() override { World.Reset(); }

	// Extent is half the size on each axis, measured from Center. It is applied after the spawn,
	// and null is returned when the spawn fails.
	AMoveTestBlock* AddBlock(const FVector& Center, const FVector& Extent)
	{
		AMoveTestBlock* Block = World->Spawn<AMoveTestBlock>(AMoveTestBlock::StaticClass(), FTransform(Center));
		if (Block)
		{
			Block->Box->SetBoxExtent(Extent);
		}
		return Block;
	}

	// A floor whose top is at TopZ, reaching from MinX to MaxX.
	AMoveTestBlock* AddFloor(double TopZ, double MinX = -2000.0, double MaxX = 2000.0)
	{
		// The slab is 100 thick with its centre 50 below the top. For X from -1000 to 200 the
		// centre is at -400 and the half length 600.
		return AddBlock(FVector((MinX + MaxX) * 0.5, 0.0, TopZ - 50.0), FVector((MaxX - MinX) * 0.5, 2000.0, 50.0));
	}

	// Feet is the floor point to stand on; the actor is placed by its capsule centre, so feet at
	// height 0 put it at 90.15, where walking would hold it.
	template<class T = AMoveTestCharacter>
	T* AddCharacter(const FVector& Feet)
	{
		return World->Spawn<T>(T::StaticClass(), FTransform(Feet + FVector(0.0, 0.0, CharacterMovementTestsPrivate::RestAboveFloor)));
	}

	// Input lasts for one frame only, so it is added again before each step. A step is 1/60
	// second, which makes 60 frames one second.
	void Walk(ACharacter* Character, const FVector& Direction, int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Character->AddMovementInput(Direction);
			World->Step(1);
		}
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(FCharacterMovementTest, WalksOnTheFloorAtItsMaxSpeed)
{
	using namespace CharacterMovementTestsPrivate;
	AMoveTestBlock* Floor = AddFloor(0.0);
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// Placed at the resting height, it walks from the start without a fall, which is why no
	// landing is counted at the end.
	ASSERT_TRUE(Movement->IsMovingOnGround());

	Walk(Character, FVector(1.0, 0.0, 0.0), 60);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Movement->Velocity.X, 600.0, 1.0);
	// A full second at 600 would give 600; the lower bound leaves room for speeding up.
	EXPECT_GT(Character->GetActorLocation().X, 400.0);
	EXPECT_NEAR(Character->GetActorLocation().Z, RestAboveFloor, 0.3);
	EXPECT_TRUE(Movement->CurrentFloor.IsWalkableFloor());
	EXPECT_EQ(Movement->GetMovementBase(), Floor->Box.Get());
	EXPECT_EQ(Character->LandedCount, 0);
}

// Walks against a slab of three heights. The limit for stepping up lies between 40 and 60, so the
// last one acts as a wall.
TEST_F(FCharacterMovementTest, StepsUpLowLedgesAndStopsAtHighOnes)
{
	using namespace CharacterMovementTestsPrivate;
	struct FCase
	{
		double StepHeight;
		bool bClimbs;
	};
	const FCase Cases[] = {{20.0, true}, {40.0, true}, {60.0, false}};
	for (const FCase& Case : Cases)
	{
		NewWorld();
		AddFloor(0.0);
		// The step starts at X = 150 and goes on for long.
		AddBlock(FVector(1150.0, 0.0, Case.StepHeight * 0.5), FVector(1000.0, 500.0, Case.StepHeight * 0.5));
		AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);

		Walk(Character, FVector(1.0, 0.0, 0.0), 90);
		const FVector Location = Character->GetActorLocation();
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround()) << Case.StepHeight;
		if (Case.bClimbs)
		{
			EXPECT_GT(Location.X, 400.0) << Case.StepHeight;
			// The whole capsule is raised by the step: 40 + 90.15 = 130.15.
			EXPECT_NEAR(Location.Z, Case.StepHeight + RestAboveFloor, 0.5) << Case.StepHeight;
		}
		else
		{
			// The centre stays one radius short of the step's face: 150 - 34 = 116.
			EXPECT_NEAR(Location.X, 150.0 - Radius, 1.0) << Case.StepHeight;
			EXPECT_NEAR(Location.Z, RestAboveFloor, 0.5) << Case.StepHeight;
			EXPECT_NEAR(Character->GetCharacterMovement()->Velocity.X, 0.0, 1.0) << Case.StepHeight;
		}
	}
}

// The same wall met from two directions: only the part of the motion that points into it may be
// lost.
TEST_F(FCharacterMovementTest, StopsAtAWallHeadOnAndSlidesAlongItAtAnAngle)
{
	using namespace CharacterMovementTestsPrivate;
	struct FCase
	{
		FVector Direction;
		bool bSlides;
	};
	const FCase Cases[] = {{FVector(1.0, 0.0, 0.0), false}, {FVector(1.0, 1.0, 0.0).GetSafeNormal(), true}};
	for (const FCase& Case : Cases)
	{
		NewWorld();
		AddFloor(0.0);
		// The wall's face is at X = 300, higher than any step.
		AddBlock(FVector(310.0, 0.0, 150.0), FVector(10.0, 2000.0, 150.0));
		AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);

		Walk(Character, Case.Direction, 90);
		const FVector Location = Character->GetActorLocation();
		const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		// 300 - 34 = 266, whichever way it came.
		EXPECT_NEAR(Location.X, 300.0 - Radius, 1.0) << *Case.Direction.ToString();
		EXPECT_NEAR(Movement->Velocity.X, 0.0, 1.0) << *Case.Direction.ToString();
		EXPECT_NEAR(Location.Z, RestAboveFloor, 0.5);
		if (Case.bSlides)
		{
			// Along the wall, faster than the sideways part of the input (600 * sin 45) since
			// friction keeps turning the velocity towards the input, but never over the limit.
			EXPECT_GT(Location.Y, 300.0);
			// 600 * 0.707 is about 424, so the speed along the wall must be above 474.
			EXPECT_GT(Movement->Velocity.Y, 600.0 * UE_INV_SQRT_2 + 50.0);
			EXPECT_LE(Movement->Velocity.Size(), 600.0 + 1.0);
		}
		else
		{
			// Head on there is no sideways part, so any drift along the wall would be an error of
			// the slide.
			EXPECT_NEAR(Location.Y, 0.0, 0.01);
		}
	}
}

TEST_F(FCharacterMovementTest, WalksOffALedgeAndLandsOrStaysOnItWhenNotAllowed)
{
	using namespace CharacterMovementTestsPrivate;
	for (const bool bCanWalkOffLedges : {true, false})
	{
		NewWorld();
		// An upper floor ending at X = 200 over a lower one 300 below.
		AddFloor(0.0, -1000.0, 200.0);
		// The lower floor also runs beneath the upper one, so there is ground wherever the
		// character comes down.
		AddFloor(-300.0);
		AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		// Set before the first step, so that it holds when the edge is reached.
		Movement->bCanWalkOffLedges = bCanWalkOffLedges;

		// Two seconds: time to reach the edge, fall 300 and be walking again.
		Walk(Character, FVector(1.0, 0.0, 0.0), 120);
		const FVector Location = Character->GetActorLocation();
		EXPECT_TRUE(Movement->IsMovingOnGround()) << bCanWalkOffLedges;
		if (bCanWalkOffLedges)
		{
			EXPECT_EQ(Character->LandedCount, 1);
			// -300 + 90.15 = -209.85, the resting height over the lower floor.
			EXPECT_NEAR(Location.Z, -300.0 + RestAboveFloor, 0.5);
			EXPECT_GT(Location.X, 400.0);
			EXPECT_NEAR(Character->LastLandedHit.ImpactNormal.Z, 1.0, 1e-3);
			const int32 FallIndex = Character->ModesEntered.Find(MOVE_Falling);
			// A fatal check for the fall, since landing alone does not show which modes were
			// entered.
			ASSERT_NE(FallIndex, INDEX_NONE);
			EXPECT_EQ(Character->ModesEntered.Last(), MOVE_Walking);
		}
		else
		{
			// It stops with its centre over the void, its round bottom resting on the edge.
			EXPECT_EQ(Character->LandedCount, 0);
			// As the capsule's round end rolls over the edge the centre may sink, but by less than
			// one radius: it stays above 90.15 - 34 = 56.15.
			EXPECT_GT(Location.Z, RestAboveFloor - Radius);
			EXPECT_LE(Location.Z, RestAboveFloor + 0.5);
			EXPECT_LE(Location.X, 200.0 + Radius);
			EXPECT_GT(Location.X, 150.0);
			EXPECT_EQ(Character->ModesEntered.Find(MOVE_Falling), INDEX_NONE);
		}
	}
}

TEST_F(FCharacterMovementTest, BeginsPlayFallingInTheAirAndWalkingJustAboveAFloor)
{
	using namespace CharacterMovementTestsPrivate;
	// The fixture content has to be mounted before NewWorld can open a map under /Test.
	MountTestFixtureContent();
	const struct
	{
		const TCHAR* Name;
		const TCHAR* MapPath;
		// Feet above the floor at 0; no floor when negative.
		double FeetAboveFloor;
		EMovementMode Mode;
	} Cases[] = {
		{TEXT("spawned in the air"), TEXT(""), -1.0, MOVE_Falling},
		{TEXT("placed in the air"), TEXT("/Test/Characters/MAP_CharacterInTheAir"), -1.0, MOVE_Falling},
		{TEXT("spawned just above a floor"), TEXT(""), 30.0, MOVE_Walking},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		NewWorld(Case.MapPath);
		// NewWorld's own assertion does not stop this test, so the world is checked again before
		// use.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AMoveTestCharacter* Character = nullptr;
		// An empty path means the case spawns its character; otherwise the map already holds one.
		if (*Case.MapPath)
		{
			TActorIterator<AMoveTestCharacter> Placed(World->GetWorld());
			// A map without the character leaves the iterator false and the pointer null, which
			// the assertion below catches.
			Character = Placed ? *Placed : nullptr;
		}
		else
		{
			if (Case.FeetAboveFloor >= 0.0)
			{
				AddFloor(0.0);
			}
			// Without a floor the height does not matter; 500 is just a place in empty space.
			Character = AddCharacter(FVector(0.0, 0.0, Case.FeetAboveFloor >= 0.0 ? Case.FeetAboveFloor : 500.0));
		}
		ASSERT_NE(Character, nullptr);
		EXPECT_EQ(Character->ModeAtBeginPlay, Case.Mode);
		EXPECT_EQ(Character->ModesEntered, TArray<EMovementMode>({Case.Mode})) << "no other mode on the way";

		const double StartZ = Character->GetActorLocation().Z;
		World->Step(10);
		const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		if (Case.Mode == MOVE_Falling)
		{
			EXPECT_TRUE(Movement->IsFalling());
			// Ten frames of free fall are about 980 * (1/6)^2 / 2 = 13.6, well over the 5 asked
			// for.
			EXPECT_LT(Character->GetActorLocation().Z, StartZ - 5.0);
		}
		else
		{
			EXPECT_TRUE(Movement->IsMovingOnGround());
			EXPECT_NEAR(Character->GetActorLocation().Z, RestAboveFloor, 0.5) << "put down on the floor";
		}
		// Being put down from 30 above the floor is not a landing, and the falling cases have
		// nothing to land on.
		EXPECT_EQ(Character->LandedCount, 0);
	}
}

TEST_F(FCharacterMovementTest, PossessedWhileFallingItKeepsFalling)
{
	AMoveTestCharacter* Character = AddCharacter(FVector(0.0, 0.0, 500.0));
	ASSERT_NE(Character, nullptr);
	// The fall must be under way before possession, so that the test shows it continues rather
	// than begins.
	World->Step(10);
	const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_TRUE(Movement->IsFalling());

	// Possession restarts the character into its default mode; with no floor that is the fall it is in.
	APlayerController* Controller = World->Spawn<APlayerController>();
	ASSERT_NE(Controller, nullptr);
	Controller->Possess(Character);
	ASSERT_EQ(Character->GetController(), Controller);
	EXPECT_TRUE(Movement->IsFalling());
	// One entry in total, the one from the spawn: possession may neither pass through walking nor
	// enter falling a second time.
	EXPECT_EQ(Character->ModesEntered, TArray<EMovementMode>({MOVE_Falling})) << "never walking in mid-air";
	const double Z = Character->GetActorLocation().Z;
	World->Step(5);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_LT(Character->GetActorLocation().Z, Z);
	EXPECT_EQ(Character->LandedCount, 0);
}

// Covers one jump from take-off to landing and checks that the character may jump again
// afterwards.
TEST_F(FCharacterMovementTest, JumpsToItsApexAndLandsAgain)
{
	using namespace CharacterMovementTestsPrivate;
	AddFloor(0.0);
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	const double StartZ = Character->GetActorLocation().Z;
	EXPECT_TRUE(Character->CanJump());

	Character->Jump();
	// Jump only notes the wish; the next step carries it out.
	World->Step(1);
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_FALSE(Character->CanJump());

	double TopZ = StartZ;
	// The frame limit ends the loop if it never lands. The flight takes about 2 * 420 / 980 = 0.86
	// seconds, some 52 frames.
	for (int32 Frame = 0; Frame < 120 && Character->LandedCount == 0; ++Frame)
	{
		World->Step(1);
		// Keeps the highest centre seen at the end of a frame; the true top can lie between two
		// frames, which the tolerance below allows for.
		TopZ = FMath::Max(TopZ, Character->GetActorLocation().Z);
	}
	// v^2 / 2g = 420^2 / 1960.
	EXPECT_NEAR(TopZ - StartZ, 90.0, 4.0);
	EXPECT_EQ(Character->LandedCount, 1);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Character->GetActorLocation().Z, RestAboveFloor, 0.5);
	// Landing sets the jump count back; without that CanJump would stay false.
	EXPECT_EQ(Character->JumpCurrentCount, 0);
	EXPECT_TRUE(Character->CanJump());
}

TEST_F(FCharacterMovementTest, CannotStandUpUnderALowCeilingAndStandsUpPastIt)
{
	using namespace CharacterMovementTestsPrivate;
	AddFloor(0.0);
	// A ceiling 120 above the floor from X = 100 to 500: room crouched (80), not standing (176).
	AddBlock(FVector(300.0, 0.0, 170.0), FVector(200.0, 500.0, 50.0));
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// Crouching has to be allowed first, or the request below is ignored.
	Movement->GetNavAgentPropertiesRef().bCanCrouch = true;
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();

	Character->Crouch();
	// Crouch is a request as well: the capsule shrinks during the step, not in the call.
	World->Step(1);
	ASSERT_TRUE(Character->bIsCrouched);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), Movement->CrouchedHalfHeight);
	// The feet stay on the floor.
	EXPECT_NEAR(Character->GetActorLocation().Z, Movement->CrouchedHalfHeight + 2.15, 0.5);

	Walk(Character, FVector(1.0, 0.0, 0.0), 75);
	// The two bounds make sure the whole capsule is under the ceiling: 150 - 34 = 116 is past its
	// start at 100, and 450 + 34 = 484 is short of its end at 500.
	ASSERT_GT(Character->GetActorLocation().X, 150.0);
	ASSERT_LT(Character->GetActorLocation().X, 450.0);
	EXPECT_LE(Movement->Velocity.Size(), Movement->MaxWalkSpeedCrouched + 1.0);

	// Refused for now, but the wish stays: nothing calls UnCrouch again further down.
	Character->UnCrouch();
	World->Step(5);
	EXPECT_TRUE(Character->bIsCrouched);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), Movement->CrouchedHalfHeight);

	// Out from under it the standing wish is granted by itself.
	Walk(Character, FVector(1.0, 0.0, 0.0), 90);
	// At 500 + 34 = 534 the back of the capsule has left the ceiling too.
	EXPECT_GT(Character->GetActorLocation().X, 500.0 + Radius);
	EXPECT_FALSE(Character->bIsCrouched);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), HalfHeight);
	EXPECT_NEAR(Character->GetActorLocation().Z, RestAboveFloor, 0.5);
}

// Two characters get the same input in the same world, each with one override switched on. They
// start 1000 apart in Y and the turning one moves away, so they never meet.
TEST_F(FCharacterMovementTest, OverriddenSpeedLimitAndVelocityStepChangeTheMotion)
{
	AddFloor(0.0);
	AMoveTestOverrideCharacter* Slow = AddCharacter<AMoveTestOverrideCharacter>(FVector(0.0, -500.0, 0.0));
	AMoveTestOverrideCharacter* Turner = AddCharacter<AMoveTestOverrideCharacter>(FVector(0.0, 500.0, 0.0));
	ASSERT_NE(Slow, nullptr);
	ASSERT_NE(Turner, nullptr);
	UMoveTestOverrideMovement* SlowMovement = Cast<UMoveTestOverrideMovement>(Slow->GetCharacterMovement());
	UMoveTestOverrideMovement* TurnerMovement = Cast<UMoveTestOverrideMovement>(Turner->GetCharacterMovement());
	ASSERT_NE(SlowMovement, nullptr);
	ASSERT_NE(TurnerMovement, nullptr);
	SlowMovement->MaxSpeedOverride = 150.f;
	TurnerMovement->bTurnLeft = true;

	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Slow->AddMovementInput(FVector(1.0, 0.0, 0.0));
		Turner->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World->Step(1);
	}
	EXPECT_NEAR(SlowMovement->Velocity.X, 150.0, 1.0);
	// One second at a limit of 150 cannot take it further than 150.
	EXPECT_LT(Slow->GetActorLocation().X, 151.0);
	EXPECT_GT(SlowMovement->CalcVelocityCalls, 0);

	// The replaced step sends it left of its input, at the engine's walking speed.
	EXPECT_NEAR(Turner->GetActorLocation().X, 0.0, 0.01);
	// The replaced step sets full speed from the first frame, with no speeding up, so one second
	// covers the whole 600.
	EXPECT_NEAR(Turner->GetActorLocation().Y, 500.0 + 600.0, 15.0);
	EXPECT_NEAR(TurnerMovement->Velocity.Y, 600.0, 1.0);
}

// Drives the character by requests instead of movement input. A direct request is a velocity, a
// path request is an input whose length scales the top speed.
TEST_F(FCharacterMovementTest, PathFollowingRequestsDriveTheCharacter)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bDirect;
		// 300 means 300 units a second for a direct move, while 0.5 means half of the 600 walking
		// speed, which also comes to 300.
		FVector Request;
		bool bForceMaxSpeed;
		double ExpectedSpeed;
	};
	const FCase Cases[] = {
		{TEXT("direct velocity"), true, FVector(300.0, 0.0, 0.0), false, 300.0},
		{TEXT("direct at max speed"), true, FVector(300.0, 0.0, 0.0), true, 600.0},
		{TEXT("half input"), false, FVector(0.5, 0.0, 0.0), false, 300.0},
	};
	for (const FCase& Case : Cases)
	{
		NewWorld();
		AddFloor(0.0);
		AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		// Requests are repeated before each step, as a path follower does while it runs.
		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			if (Case.bDirect)
			{
				Movement->RequestDirectMove(Case.Request, Case.bForceMaxSpeed);
			}
			else
			{
				Movement->RequestPathMove(Case.Request);
			}
			World->Step(1);
		}
		EXPECT_NEAR(Movement->Velocity.X, Case.ExpectedSpeed, 1.0) << Case.Name;
		// Over one second, 0.6 of the expected speed gives at least 180 or 360, which leaves room
		// for speeding up.
		EXPECT_GT(Character->GetActorLocation().X, Case.ExpectedSpeed * 0.6) << Case.Name;
		EXPECT_TRUE(Movement->IsMovingOnGround()) << Case.Name;
	}
}

// Compares two ways of leaving the ground that should give the same upward speed: 50000 / 100 kg =
// 500, less 980 / 60 = 16.3 of gravity, is about 483.7.
TEST_F(FCharacterMovementTest, LaunchesAndUpwardImpulsesLiftItOffTheGround)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bLaunch;
		FVector Push;
		double ExpectedVelocityZ;
	};
	// The impulse is divided by the mass (100 kg); one frame of gravity follows either.
	const FCase Cases[] = {
		{TEXT("launch"), true, FVector(200.0, 0.0, 500.0), 500.0 - 980.0 / 60.0},
		{TEXT("impulse"), false, FVector(0.0, 0.0, 50000.0), 500.0 - 980.0 / 60.0},
	};
	for (const FCase& Case : Cases)
	{
		NewWorld();
		AddFloor(0.0);
		AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		if (Case.bLaunch)
		{
			// Both flags are true, so the push replaces the velocity instead of adding to it.
			Character->LaunchCharacter(Case.Push, true, true);
		}
		else
		{
			Movement->AddImpulse(Case.Push);
			// The impulse is only stored until the next step, which uses it up.
			EXPECT_FALSE(Movement->GetPendingImpulseToApply().IsZero());
		}
		World->Step(1);
		EXPECT_TRUE(Movement->IsFalling()) << Case.Name;
		EXPECT_NEAR(Movement->Velocity.Z, Case.ExpectedVelocityZ, 0.5) << Case.Name;
		EXPECT_TRUE(Movement->GetPendingImpulseToApply().IsZero());

		// Up and down again takes about 2 * 500 / 980 = 1.02 seconds, so two seconds are enough to
		// land once.
		World->AdvanceSeconds(2.0);
		EXPECT_TRUE(Movement->IsMovingOnGround()) << Case.Name;
		EXPECT_EQ(Character->LandedCount, 1) << Case.Name;
	}
}

// Asks for navmesh walking with and without a navmesh; without one the character must fall back to
// plain walking and still move as fast.
TEST_F(FCharacterMovementTest, NavWalksOnTheNavmeshAndWalksWithoutOne)
{
	using namespace CharacterMovementTestsPrivate;
	for (const bool bBuildNavmesh : {true, false})
	{
		NewWorld();
		AddFloor(0.0, -1000.0, 1000.0);
		UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
		ASSERT_NE(NavSys, nullptr);
		if (bBuildNavmesh)
		{
			// Built after the floor is added, since the navmesh is made from the geometry in the
			// world at that time.
			NavSys->Build();
		}
		AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->SetMovementMode(MOVE_NavWalking);
		// SetMovementMode does not fail without a navmesh; the mode just ends up as walking, which
		// still counts as on the ground.
		EXPECT_EQ(Movement->IsNavWalking(), bBuildNavmesh);
		EXPECT_TRUE(Movement->IsMovingOnGround());

		Walk(Character, FVector(1.0, 0.0, 0.0), 60);
		EXPECT_EQ(Movement->IsNavWalking(), bBuildNavmesh);
		EXPECT_NEAR(Movement->Velocity.X, 600.0, 1.0);
		EXPECT_GT(Character->GetActorLocation().X, 400.0);
		// The navmesh lies within a few centimetres of the floor it was built on.
		EXPECT_NEAR(Character->GetActorLocation().Z, RestAboveFloor, 10.0);
	}
}

TEST_F(FCharacterMovementTest, TurnsTowardsItsMovementAtTheRotationRate)
{
	AddFloor(0.0);
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	// Only the yaw has a rate. The arguments are pitch, yaw and roll.
	Movement->RotationRate = FRotator(0.0, 360.0, 0.0);

	// 360 degrees a second: 60 in ten frames, then it faces the input and stays.
	Walk(Character, FVector(0.0, 1.0, 0.0), 10);
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 60.0, 0.5);
	Walk(Character, FVector(0.0, 1.0, 0.0), 20);
	// Twenty more frames would allow another 120 degrees, but the turn ends at the direction of
	// the movement, 90.
	EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0, 1e-3);
	EXPECT_NEAR(Character->GetActorRotation().Pitch, 0.0, 1e-3);
}

TEST_F(FCharacterMovementTest, FliesWithoutGravityUntilItHitsTheCeiling)
{
	using namespace CharacterMovementTestsPrivate;
	AddFloor(0.0);
	// A ceiling whose underside is 300 above the floor.
	AddBlock(FVector(0.0, 0.0, 350.0), FVector(1000.0, 1000.0, 50.0));
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// In this mode upward input moves it; walking would ignore that part.
	Movement->SetMovementMode(MOVE_Flying);

	Walk(Character, FVector(0.0, 0.0, 1.0), 20);
	EXPECT_TRUE(Movement->IsFlying());
	EXPECT_GT(Movement->Velocity.Z, 100.0);
	// Checked before the ceiling is reached, to show that it climbs freely first.
	EXPECT_GT(Character->GetActorLocation().Z, RestAboveFloor + 50.0);

	Walk(Character, FVector(0.0, 0.0, 1.0), 60);
	EXPECT_TRUE(Movement->IsFlying());
	// The top of the capsule touches the underside, so the centre is at 300 - 88 = 212.
	EXPECT_NEAR(Character->GetActorLocation().Z, 300.0 - HalfHeight, 1.0);
	EXPECT_NEAR(Movement->Velocity.Z, 0.0, 1.0);
}

TEST_F(FCharacterMovementTest, MovesOutOfAWallItStartsIn)
{
	using namespace CharacterMovementTestsPrivate;
	AddFloor(0.0);
	AddBlock(FVector(310.0, 0.0, 150.0), FVector(10.0, 2000.0, 150.0));
	// 10 cm into the wall's face at X = 300.
	FActorSpawnParameters Params;
	// Forces the exact place; the default handling could move the character out of the wall or
	// refuse the spawn.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AMoveTestCharacter* Character = World->Spawn<AMoveTestCharacter>(AMoveTestCharacter::StaticClass(), FTransform(FVector(300.0 - Radius + 10.0, 0.0, RestAboveFloor)), Params);
	ASSERT_NE(Character, nullptr);

	// The input runs along the wall, so any motion in X comes from resolving the overlap.
	Walk(Character, FVector(0.0, 1.0, 0.0), 30);
	const FVector Location = Character->GetActorLocation();
	// From 276 it must come back to about 266, one radius from the face, but not be thrown further
	// than 261.
	EXPECT_LE(Location.X, 300.0 - Radius + 0.5);
	EXPECT_GT(Location.X, 300.0 - Radius - 5.0);
	EXPECT_GT(Location.Y, 100.0);
	EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
}

TEST_F(FCharacterMovementTest, FloatingPawnStopsAtAWallAndSlidesAlongIt)
{
	// Default options instead of WithoutPlayer, because this test needs a player controller; the
	// world made by SetUp is replaced.
	FTestWorldOptions Options;
	World.Reset();
	World = MakeUnique<FTestWorld>(Options);
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	APlayerController* PC = World->GetPlayerController();
	ASSERT_NE(PC, nullptr);
	AddBlock(FVector(310.0, 0.0, 0.0), FVector(10.0, 2000.0, 500.0));
	ADefaultPawn* Pawn = World->Spawn<ADefaultPawn>(ADefaultPawn::StaticClass(), FTransform(FVector(0.0, 0.0, 200.0)));
	ASSERT_NE(Pawn, nullptr);
	// The test characters are set to move without a controller; this engine pawn is not, so it is
	// possessed.
	PC->Possess(Pawn);

	// The same loop as Walk, which takes only characters.
	for (int32 Frame = 0; Frame < 90; ++Frame)
	{
		Pawn->AddMovementInput(FVector(1.0, 1.0, 0.0).GetSafeNormal());
		World->Step(1);
	}
	// The sphere (radius 35) rests against the face at X = 300 and keeps going along it.
	const FVector Location = Pawn->GetActorLocation();
	EXPECT_NEAR(Location.X, 300.0 - 35.0, 1.0);
	EXPECT_GT(Location.Y, 200.0);
	// It floats: neither gravity nor the slide may change its height.
	EXPECT_NEAR(Location.Z, 200.0, 0.01);
	EXPECT_NEAR(Pawn->GetMovementComponent()->Velocity.X, 0.0, 1.0);
}

TEST_F(FCharacterMovementTest, RadialImpulsesPushAwayFromTheOriginWithinTheRadius)
{
	AddFloor(0.0);
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// The character is not stepped while the cases run, so this centre holds for all of them.
	const FVector Center = Character->GetActorLocation();
	struct FCase
	{
		const TCHAR* Name;
		// Where the push comes from, relative to the character; the result points the opposite
		// way.
		FVector Offset;
		ERadialImpulseFalloff Falloff;
		bool bVelChange;
		// Linear falloff at 200 of 400 leaves half, 500. At 300 of 400 it leaves a quarter, 250,
		// and divided by 100 kg that is 2.5. One unit outside the radius gives nothing.
		FVector Expected;
	};
	// Radius 400, strength 1000; without a velocity change the 100 kg mass divides it.
	const FCase Cases[] = {
		{TEXT("constant, from the -X side"), FVector(-200, 0, 0), RIF_Constant, true, FVector(1000, 0, 0)},
		{TEXT("linear, half way out"), FVector(0, 200, 0), RIF_Linear, true, FVector(0, -500, 0)},
		{TEXT("linear, by mass"), FVector(-300, 0, 0), RIF_Linear, false, FVector(2.5, 0, 0)},
		{TEXT("constant, by mass"), FVector(0, 0, -100), RIF_Constant, false, FVector(0, 0, 10)},
		{TEXT("outside the radius"), FVector(-401, 0, 0), RIF_Constant, true, FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		// Pending impulses add up, so each case has to start from none.
		Movement->ClearAccumulatedForces();
		Movement->AddRadialImpulse(Center + Case.Offset, 400.0f, 1000.0f, Case.Falloff, Case.bVelChange);
		EXPECT_TRUE(Movement->GetPendingImpulseToApply().Equals(Case.Expected, 1e-3)) << Case.Name;
	}

	// The pending push is taken as velocity in the next step.
	Movement->ClearAccumulatedForces();
	Movement->AddRadialImpulse(Center + FVector(-200, 0, 0), 400.0f, 1000.0f, RIF_Constant, true);
	World->Step(1);
	// Well under the 1000 that was pushed, since the character is on the floor without input and
	// is slowed in the same step.
	EXPECT_GT(Movement->Velocity.X, 100.0);
	EXPECT_TRUE(Movement->GetPendingImpulseToApply().IsZero());
}

TEST_F(FCharacterMovementTest, RoomToStandUpIsFoundWithoutMovingTheCapsule)
{
	using namespace CharacterMovementTestsPrivate;
	AddFloor(0.0);
	// Room crouched (80), not standing (176), over X = -200 to 200 only.
	AMoveTestBlock* Ceiling = AddBlock(FVector(0.0, 0.0, 170.0), FVector(200.0, 500.0, 50.0));
	AMoveTestCharacter* Character = AddCharacter(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->GetNavAgentPropertiesRef().bCanCrouch = true;
	Character->Crouch();
	World->Step(1);
	ASSERT_TRUE(Character->bIsCrouched);
	// How much the half height grows on standing up: half the difference between 176 and 80, which
	// is 48.
	const double Grow = HalfHeight - Movement->CrouchedHalfHeight;

	// No step follows, so any later change of place could only come from the query itself.
	const FVector Crouched = Character->GetActorLocation();
	// A value far from the character, so that the check of X at the end shows it was really filled
	// in.
	FVector Standing(1.0e6, 0.0, 0.0);
	EXPECT_FALSE(Movement->FindRoomToStandUp(float(Grow), Standing));
	EXPECT_TRUE(Character->GetActorLocation().Equals(Crouched));

	// Removing the ceiling is the only change between the two queries, so it alone decides the
	// answer.
	Ceiling->Destroy();
	ASSERT_TRUE(Movement->FindRoomToStandUp(float(Grow), Standing));
	EXPECT_TRUE(Character->GetActorLocation().Equals(Crouched));
	// The feet stay where they are: the centre rises by the growth.
	EXPECT_NEAR(Standing.Z - Crouched.Z, Grow, 0.01);
	EXPECT_NEAR(Standing.X, Crouched.X, 1e-6);
	// Finding room does not stand the character up.
	EXPECT_TRUE(Character->bIsCrouched);
}
