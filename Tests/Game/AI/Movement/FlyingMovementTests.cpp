// The flying movement and its path following: the turning rate and the curved turn, movement
// styles, the height band with and without marked ground, the hive's flocking offset, the stop
// that keeps the velocity, the height profile of a vertical move, and a drone that flies a path
// of the flying navigation data with its turning rate rising.

#include "MovementTestTypes.h"
#include "TestWorld.h"

#include "AI/Navigation/FloatingNavMesh.h"
#include "Components/BoxComponent.h"
#include "Enemies/Drones/Drone.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "NavigationSystem.h"

#include <gtest/gtest.h>

using FFly = UMyFloatingPawnMovement;

TEST(FlyingTurns, TheRateFallsWithTheAngleAndTheCurvedTurnSlowsNearItsGoal)
{
	const FFloatingMovementProperties Defaults;
	struct FCase
	{
		float Angle;
		float Rate;
	};
	// The rate holds at 120 up to 160 degrees and drops to 90 at 180. At 170, halfway, it is 120 -
	// 0.5 * 30 = 105, and -170 gives the same, so the sign of the angle does not count. The
	// numbers rest on the default properties and must change with them.
	for (const FCase& Case : {FCase{0.f, 120.f}, FCase{160.f, 120.f}, FCase{170.f, 105.f}, FCase{-170.f, 105.f}, FCase{180.f, 90.f}})
	{
		EXPECT_FLOAT_EQ(FFly::ComputeTargetTurningRate(Defaults, Case.Angle), Case.Rate) << Case.Angle;
	}
	FFloatingMovementProperties Flat;
	Flat.TurningMaxAngle = Flat.TurningMinAngle;
	EXPECT_FLOAT_EQ(FFly::ComputeTargetTurningRate(Flat, 170.f), Flat.TurningRateMin) << "equal angles: the slower rate, no division";

	// Rate 100, a tenth of a second: at most 10 degrees, less within 25 degrees of the goal.
	const FRotator From(0.0, 0.0, 0.0);
	// The goal is 100 degrees off, outside the slow zone of 100 * 0.25 = 25 degrees, so the full
	// step of 100 * 0.1 = 10 is taken.
	EXPECT_NEAR(FFly::CurvedTurn(From, FRotator(0.0, 100.0, 0.0), 0.1f, 100.f, 0.25f).Yaw, 10.0, 1e-4);
	// With 20 of the 25 degrees left, the step shrinks to 10 * 20 / 25 = 8.
	EXPECT_NEAR(FFly::CurvedTurn(From, FRotator(0.0, 20.0, 0.0), 0.1f, 100.f, 0.25f).Yaw, 8.0, 1e-4);
	// The short way to -170 is through negative yaw, so the step is -10.
	EXPECT_NEAR(FFly::CurvedTurn(From, FRotator(0.0, -170.0, 0.0), 0.1f, 100.f, 0.25f).Yaw, -10.0, 1e-4);
	EXPECT_EQ(FFly::CurvedTurn(From, FRotator(0.0, 0.005, 0.0), 0.1f, 100.f, 0.25f), FRotator(0.0, 0.005, 0.0)) << "snaps within 0.01";
	// Zero time and zero rate are opposite cases: the first leaves the rotation where it was, the
	// second jumps straight to the goal.
	EXPECT_EQ(FFly::CurvedTurn(From, FRotator(0.0, 50.0, 0.0), 0.f, 100.f, 0.25f), From) << "no time";
	EXPECT_EQ(FFly::CurvedTurn(From, FRotator(0.0, 50.0, 0.0), 0.1f, 0.f, 0.25f), FRotator(0.0, 50.0, 0.0)) << "no rate: at once";
}

// Each test gets a world of its own without a player. Actors handed out by the helpers live in
// that world, so their pointers must not be used after it is reset.
class FlyingMovementTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	void TearDown() override { World.Reset(); }

	// Steps one frame before returning, so callers get a drone that has already been through a
	// world update.
	AMoveTestDrone* SpawnDrone(const FVector& Location)
	{
		AMoveTestDrone* Drone = World->Spawn<AMoveTestDrone>(AMoveTestDrone::StaticClass(), FTransform(Location));
		World->Step(1);
		return Drone;
	}

	AMoveTestBlock* SpawnGround(bool bTagged)
	{
		// The box is centred at -50 with a half height of 50, which puts its top face at height 0.
		// Heights above ground in the cases therefore equal world heights.
		AMoveTestBlock* Ground = World->Spawn<AMoveTestBlock>(AMoveTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		Ground->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
		Ground->Box->SetCollisionObjectType(ECC_WorldStatic);
		if (bTagged)
		{
			Ground->Tags.Add(TEXT("GroundMesh"));
		}
		return Ground;
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(FlyingMovementTest, StylesSetSpeedsAndTiltAndCrouchOrDefaultChangeNothing)
{
	AMoveTestDrone* Drone = SpawnDrone(FVector(0.0, 0.0, 1000.0));
	UMoveTestFlyingMovement* Fly = Drone->Fly();
	EXPECT_EQ(Fly->GetMovementStyle_Implementation(), EMovementStyle::RUN);
	Fly->ExtremeFastProperties.MaxSpeed = 2000.f;
	Fly->ExtremeFastProperties.Acceleration = 900.f;
	// Extreme fast takes its speed and acceleration from its own properties but its tilt from the
	// sprint ones, which is why the tilt value is written there.
	Fly->SprintTiltProperties.TiltMaxRoll = 33.f;
	Fly->SetMovementStyle_Implementation(EMovementStyle::EXTREME_FAST, EMovementStyleChangeReason::NotDefined);
	EXPECT_FLOAT_EQ(Fly->GetMaxSpeed(), 2000.f);
	EXPECT_FLOAT_EQ(Fly->Acceleration, 900.f);
	EXPECT_FLOAT_EQ(Fly->GetCurrentTiltProperties().TiltMaxRoll, 33.f) << "the sprint tilt";
	for (const EMovementStyle Ignored : {EMovementStyle::CROUCH, EMovementStyle::DEFAULT})
	{
		Fly->SetMovementStyle_Implementation(Ignored, EMovementStyleChangeReason::NotDefined);
		EXPECT_EQ(Fly->GetMovementStyle_Implementation(), EMovementStyle::EXTREME_FAST);
	}
	// Crouch has no flying speed and reports 0, while the default style reports the same 2000 as
	// the style in force.
	EXPECT_FLOAT_EQ(Fly->GetMaxSpeedForMovementStyle(EMovementStyle::CROUCH), 0.f);
	EXPECT_FLOAT_EQ(Fly->GetMaxSpeedForMovementStyle(EMovementStyle::DEFAULT), 2000.f);
	// The multiplier shows in the maximum speed without a frame in between: 2000 * 0.5 = 1000.
	Fly->SetSmoothMovementSpeedMultiplier(0.5f);
	EXPECT_FLOAT_EQ(Fly->GetMaxSpeed(), 1000.f);
	// Changes are barred by reason, so listing one reason leaves the other open.
	Fly->ForbiddenMovementStyleChanges.Add(EMovementStyleChangeReason::Waypoints);
	EXPECT_FALSE(Fly->CanChangeMovementStyle(EMovementStyleChangeReason::Waypoints));
	EXPECT_TRUE(Fly->CanChangeMovementStyle(EMovementStyleChangeReason::ReferencePoint));
}

TEST_F(FlyingMovementTest, TheHeightBandFollowsMarkedGroundOrTheDefaultHeight)
{
	struct FCase
	{
		const char* Name;
		bool bTagged;
		float HeightAboveGround;
		float Min;
		float Max;
	};
	// The half width is the 250 passed below plus 12.5, so 262.5. Over marked ground the centre is
	// 0 + 1200, giving 937.5 to 1462.5; otherwise it is the default height 1800, giving 1537.5 to
	// 2062.5.
	const FCase Cases[] = {
		{"marked ground at 0", true, 1200.f, 937.5f, 1462.5f},
		{"ground without the tag", false, 1200.f, 1537.5f, 2062.5f},
		{"no dynamic height", true, -1.f, 1537.5f, 2062.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The old world is dropped first, since a plain assignment would build the new one while
		// the old one still existed.
		World.Reset();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid());
		SpawnGround(Case.bTagged);
		AMoveTestDrone* Drone = SpawnDrone(FVector(0.0, 0.0, 1500.0));
		UMoveTestFlyingMovement* Fly = Drone->Fly();
		float Min = 0.f;
		float Max = 0.f;
		Fly->GetMinMaxThresholds(Min, Max);
		// Before any height parameters are set only the 12.5 margin applies: 1500 - 12.5 = 1487.5.
		EXPECT_NEAR(Min, 1487.5f, 1.f) << "round the start height until the first trace";
		Fly->SetHeightParameters(Case.HeightAboveGround, 1800.f, 250.f);
		// The band follows the ground through a trace made while the world runs, so time must pass
		// before it is read again.
		World->AdvanceSeconds(0.8);
		Fly->GetMinMaxThresholds(Min, Max);
		EXPECT_FLOAT_EQ(Min, Case.Min);
		EXPECT_FLOAT_EQ(Max, Case.Max);
		// A height of -1 switches the dynamic band off. Untagged ground leaves it on, though the
		// limits then come from the default height.
		EXPECT_EQ(Fly->bUseDynamicZThreshold, Case.HeightAboveGround != -1.f);
	}
}

TEST_F(FlyingMovementTest, TheHiveOffsetIsAddedButNeverMakesTheMoveLonger)
{
	AMoveTestDrone* Drone = SpawnDrone(FVector(0.0, 0.0, 1000.0));
	UMoveTestFlyingMovement* Fly = Drone->Fly();
	const FVector Requested(300.0, 0.0, 0.0);
	Fly->RequestDirectMove(Requested, false);
	Fly->RunFlocking();
	EXPECT_EQ(Fly->GetRequestedMoveVelocity(), Requested) << "no offset: exactly the request";

	// An active drone 200 to the side pushes it away (separation beats cohesion).
	ADrone* Neighbour = World->Spawn<ADrone>(ADrone::StaticClass(), FTransform(FVector(0.0, -200.0, 1000.0)));
	ASSERT_NE(Neighbour, nullptr);
	Neighbour->OnOwnerActivated(Neighbour);
	// Flocking is run by hand with no frame in between, so neither drone has moved and the push
	// from a neighbour at Y -200 points towards positive Y.
	Fly->RunFlocking();
	const FVector Flocked = Fly->GetRequestedMoveVelocity();
	EXPECT_GT(Flocked.Y, 0.0);
	// The offset bends the request sideways but the length stays 300, so flocking cannot make the
	// drone faster than path following asked.
	EXPECT_NEAR(Flocked.Size(), Requested.Size(), 1e-3);

	// Stopping lets go of the move, not of the velocity.
	Fly->Velocity = FVector(250.0, 0.0, 0.0);
	Fly->SetDestinantionPoint(FVector(1.0));
	Fly->StopMovementImmediately();
	EXPECT_EQ(Fly->Velocity, FVector(250.0, 0.0, 0.0));
	EXPECT_TRUE(Fly->GetRequestedMoveVelocity().IsZero());
	EXPECT_TRUE(Fly->GetDirectMoveVelocity().IsZero());
	EXPECT_EQ(Fly->GetCurrentPathSegment(), -1);
	EXPECT_FALSE(Fly->IsDestinationPointSet());
}

TEST_F(FlyingMovementTest, AVerticalMoveGivesPathPointsAQuadraticHeightProfile)
{
	AMoveTestDrone* Drone = SpawnDrone(FVector(0.0, 0.0, 100.0));
	UMoveTestFlyingPathFollowing* Following = NewObject<UMoveTestFlyingPathFollowing>(Drone);
	// A component made with NewObject at run time is not registered by itself.
	Following->RegisterComponent();
	Following->SetMovementComponent(Drone->Fly());
	Following->SetNoFloatingNavData(true);
	FNavPathSharedPtr Path = FNavigationPath::MakeReusingFreed();
	for (const double X : {0.0, 500.0, 1000.0})
	{
		Path->GetPathPoints().Add(FNavPathPoint(FVector(X, 0.0, 0.0)));
	}
	Following->SetPathForTest(Path);
	Following->StartHeightChange(FVector(1000.0, 0.0, 500.0));
	EXPECT_TRUE(Following->IsVerticalMoveArmed());
	ASSERT_TRUE(Following->BuildHeights());
	// Height grows with the square of the horizontal progress from the drone's 100 to the goal's
	// 500: at half way 100 + 400 * 0.25 = 200, where a straight line would give 300. The points'
	// own height of 0 plays no part.
	EXPECT_EQ(Following->GetPathPointHeights(), TArray<float>({100.f, 200.f, 500.f}));

	// A goal straight above the start has no progress to shape the height by.
	Following->ClearPathPoints();
	EXPECT_FALSE(Following->IsVerticalMoveArmed());
	EXPECT_TRUE(Following->GetPathPointHeights().IsEmpty());
	FNavPathSharedPtr Vertical = FNavigationPath::MakeReusingFreed();
	Vertical->GetPathPoints().Add(FNavPathPoint(FVector(0.0, 0.0, 100.0)));
	Vertical->GetPathPoints().Add(FNavPathPoint(FVector(0.0, 0.0, 900.0)));
	Following->SetPathForTest(Vertical);
	Following->StartHeightChange(FVector(0.0, 0.0, 900.0));
	// Both points share X and Y, so the horizontal length to divide progress by is zero. The build
	// reports failure and leaves the heights empty.
	EXPECT_FALSE(Following->BuildHeights());
	EXPECT_TRUE(Following->GetPathPointHeights().IsEmpty());
}

TEST_F(FlyingMovementTest, ADroneFliesAStraightPathWithItsTurningRateRising)
{
	UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
	ASSERT_NE(Navigation, nullptr);
	// Loops over a copy, because destroying navigation data can change the system's own set during
	// the loop.
	for (ANavigationData* Started : TArray<ANavigationData*>(Navigation->GetNavDataSet()))
	{
		Started->Destroy();
	}
	FNavDataConfig Agent;
	Agent.Name = TEXT("Flyer");
	Agent.NavDataClass = AFloatingNavMesh::StaticClass();
	// The flyer becomes the one supported agent before the build, so the build makes flying
	// navigation data for it.
	Navigation->SetSupportedAgents({Agent});
	Navigation->Build();

	AMoveTestDrone* Drone = SpawnDrone(FVector(0.0, 0.0, 1000.0));
	AMoveTestFlyingController* Controller = World->Spawn<AMoveTestFlyingController>();
	Controller->Possess(Drone);
	World->Step(1);
	UMoveTestFlyingMovement* Fly = Drone->Fly();
	// The target lies behind the drone: the heading turns a long way.
	const FVector Goal(-2000.0, 300.0, 1000.0);
	// Path finding is on and projecting the goal onto navigation is off, so the goal keeps its
	// height in the air.
	ASSERT_EQ(Controller->MoveToLocation(Goal, 50.f, false, true, false, false), EPathFollowingRequestResult::RequestSuccessful);
	float Elapsed = 0.f;
	bool bRose = false;
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		World->Step(1);
		Elapsed += 1.f / 60.f;
		// The rate may grow by 30 per second, with 1 to spare: at most 1.5 after the first frame
		// and 16 after the thirtieth. A rate that jumped to its target at once would fail here.
		EXPECT_LE(Fly->GetCurrentTurningRate(), 30.f * Elapsed + 1.f) << Frame;
		bRose |= Fly->GetCurrentTurningRate() > 0.f;
	}
	EXPECT_TRUE(bRose);
	World->AdvanceSeconds(12.0);
	// Wider than the acceptance radius of 50, since stopping keeps the velocity and the drone can
	// coast on.
	EXPECT_LT(FVector::Dist(Drone->GetActorLocation(), Goal), 300.0) << *Drone->GetActorLocation().ToString();
}
