// The registry of reference points on placed special shooting positions: claims and releases,
// location matching either side of its tolerance, reservations of places without a point, taken
// places by distance, removal of an occupied point and the reset; the cones and their choice; and
// the occupant's arrival by distance and by its patrol.

#include "RefPointTestFixture.h"

#include "AI/LinkableBoundsVolume.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/ShootStyleData.h"
#include "AI/ReferencePoints/SpecialShootingPosBoundsVolume.h"
#include "AI/WaypointSystem.h"
#include "Components/CapsuleComponent.h"
#include "AIController.h"
#include "GameFramework/Controller.h"
#include "Math/UnrealMathUtility.h"

namespace
{
using FRefPointRegistry = FRefPointTest;

TEST_F(FRefPointRegistry, ClaimsMoveAPointBetweenTheListsAndRemovalReleasesAnOccupiedOne)
{
	// Nothing between this spawn and the count of 1 registers the point by hand, so spawning alone
	// has to put it in the free list.
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(300.0, 0.0, 0.0));
	ARefPointTestCharacter* First = SpawnAI(FVector(0.0, 0.0, 100.0));
	ARefPointTestCharacter* Second = SpawnAI(FVector(0.0, 300.0, 100.0));
	ASSERT_EQ(Positions().FreePoints.Num(), 1);

	EXPECT_TRUE(Positions().TryOccupyPoint(Point, First));
	EXPECT_TRUE(Positions().IsOccupied(Point));
	EXPECT_EQ(Point->GetOccupant(), First);
	// Taken already: nothing changes.
	EXPECT_FALSE(Positions().TryOccupyPoint(Point, Second));
	// The refused claim must leave the first holder in place. A claim that wrote the occupant
	// before testing the lists would show up here as Second.
	EXPECT_EQ(Point->GetOccupant(), First);
	EXPECT_EQ(Positions().OccupiedPoints.Num(), 1);
	EXPECT_TRUE(Positions().FreePoints.IsEmpty());

	Positions().ReleaseReferencePoint(Point);
	EXPECT_FALSE(Positions().IsOccupied(Point));
	EXPECT_EQ(Point->GetOccupant(), nullptr);
	ASSERT_EQ(Positions().FreePoints.Num(), 1);

	ASSERT_TRUE(Positions().TryOccupyPoint(Point, Second));
	// Second still holds the point here, so removal has to do the work of a release as well. It
	// clears the occupant but, unlike ReleaseReferencePoint, does not put the point back among the
	// free ones, which leaves both lists empty.
	Positions().RemovePoint(Point);
	EXPECT_EQ(Point->GetOccupant(), nullptr);
	EXPECT_TRUE(Positions().FreePoints.IsEmpty());
	EXPECT_TRUE(Positions().OccupiedPoints.IsEmpty());
	// Gone from the registry: a release finds nothing to give back.
	Positions().ReleaseReferencePoint(Point);
	EXPECT_TRUE(Positions().FreePoints.IsEmpty());
}

TEST_F(FRefPointRegistry, AClaimAtALocationMatchesWithinItsToleranceAndReservesThePlaceOtherwise)
{
	const FVector Location(300.0, 0.0, 0.0);
	// The two offsets bracket the tolerance: a claim 0.00005 away still finds the point, while one
	// 0.0002 away counts as another place and is only written down as a reservation.
	const struct
	{
		double Offset;
		bool bOccupies;
	} Cases[] = {{0.00005, true}, {0.0002, false}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Offset);
		// This has to come before the spawn, because Reset also forgets registered points and
		// would drop a new one. It empties the lists of the round before, so that the reservation
		// count below is exactly 0 or 1.
		Positions().Reset();
		ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(Location);
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
		AReferencePointOnMap* Claimed = Positions().OccupyPointAtLocation(Location + FVector(0.0, Case.Offset, 0.0), Pawn);
		EXPECT_EQ(Claimed, Case.bOccupies ? Point : nullptr);
		EXPECT_EQ(Positions().RequestedLocations.Num(), Case.bOccupies ? 0 : 1);
		EXPECT_EQ(Point->GetOccupant(), Case.bOccupies ? Pawn : nullptr);
		// Both rounds use the same Location, so the old point has to go or the next claim could
		// meet two points there.
		Point->Destroy();
	}
}

TEST_F(FRefPointRegistry, APointHeldByAnotherIsReservedAndTakenByDistanceOrReservation)
{
	const FVector Location(300.0, 0.0, 0.0);
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(Location);
	ASSERT_TRUE(Positions().TryOccupyPoint(Point, SpawnAI(FVector(0.0, 0.0, 100.0))));
	// The location is exactly that of the point, so the search finds it, but the first pawn holds
	// it. The caller gets null, and the place is reserved just as if no point stood there.
	EXPECT_EQ(Positions().OccupyPointAtLocation(Location, SpawnAI(FVector(0.0, 300.0, 100.0))), nullptr);
	EXPECT_EQ(Positions().RequestedLocations, TArray<FVector>({Location}));
	AReferencePointOnMap* Taken = nullptr;
	EXPECT_TRUE(Positions().IsLocationTaken(Location, &Taken));
	EXPECT_EQ(Taken, Point);

	Positions().RequestedLocations.Reset();
	// The first two rounds bracket the reach of an occupied point: 150 cm away the place is taken,
	// 250 cm away it is not. The third keeps the 250 cm and adds a reservation, so only that
	// reservation can turn the answer to true.
	const struct
	{
		double Distance;
		bool bWithReservation;
		bool bTaken;
	} Cases[] = {{150.0, false, true}, {250.0, false, false}, {250.0, true, true}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Distance << " cm, reservation " << Case.bWithReservation);
		// Reservations stay in the list from round to round, and one left over could answer for
		// the place asked about now.
		Positions().RequestedLocations.Reset();
		// The place asked about is 500 cm above the point. In the first round the full distance is
		// about 522 cm, yet the place counts as taken, so the distance is measured on the ground
		// plane and height is ignored.
		const FVector Asked = Location + FVector(0.0, Case.Distance, 500.0);
		if (Case.bWithReservation)
		{
			// The reservation lies 190 cm from the place asked about and about 314 cm from the
			// point on the ground plane, so it is near enough by itself while the point stays out
			// of reach.
			Positions().RequestedLocations.Add(Asked + FVector(190.0, 0.0, 0.0));
		}
		// The out parameter starts as a real point, so a null afterwards proves that the call
		// cleared it. Starting from null would hide a call that leaves it untouched.
		Taken = Point;
		EXPECT_EQ(Positions().IsLocationTaken(Asked, &Taken), Case.bTaken);
		// Only an occupied point is handed out; a reservation leaves the out point empty.
		EXPECT_EQ(Taken, Case.bTaken && !Case.bWithReservation ? Point : nullptr);
	}
}

TEST_F(FRefPointRegistry, ReleasingAtAReservedPlaceDropsOneOfTwoEqualReservations)
{
	const FVector Location(700.0, 0.0, 0.0);
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	ASSERT_EQ(Positions().OccupyPointAtLocation(Location, Pawn), nullptr);
	// The same place may be reserved twice: the second call adds another equal entry and does not
	// merge it with the first. That matters for the release, which takes away a single entry, so
	// the place stays taken until there have been as many releases as claims.
	ASSERT_EQ(Positions().OccupyPointAtLocation(Location, Pawn), nullptr);
	Positions().ReleaseReferencePointAtLocation(Location);
	EXPECT_EQ(Positions().RequestedLocations, TArray<FVector>({Location}));
	EXPECT_TRUE(Positions().IsLocationTaken(Location));
	Positions().ReleaseReferencePointAtLocation(Location);
	EXPECT_FALSE(Positions().IsLocationTaken(Location));
}

TEST_F(FRefPointRegistry, ResetForgetsEveryPointAndReservationAndTheNearbyQueriesFollowTheLists)
{
	ARefPointTestPosition* Free = SpawnPoint<ARefPointTestPosition>(FVector(300.0, 0.0, 0.0));
	ARefPointTestPosition* Held = SpawnPoint<ARefPointTestPosition>(FVector(900.0, 0.0, 0.0));
	ASSERT_TRUE(Positions().TryOccupyPoint(Held, SpawnAI(FVector(0.0, 0.0, 100.0))));
	Positions().RequestedLocations.Add(FVector(2000.0, 0.0, 0.0));

	// Location goes in as the place asked about and comes back as the position of the point found.
	// It starts 30 and 20 cm off Held, about 36 cm in all, which is inside the radius of 50 even
	// with an extra distance of 0.
	FVector Location(930.0, 20.0, 0.0);
	bool bOccupied = false;
	// Within the points' own radius (50) only the held one.
	EXPECT_TRUE(Positions().IsAnyActorCloserThan(Location, 0.f, &bOccupied));
	EXPECT_TRUE(bOccupied);
	EXPECT_EQ(Location, Held->GetActorLocation());
	// The hit above overwrote Location, so it has to be set again before each query. This one is
	// 30 cm from Free, and the occupied flag must go back from true to false.
	Location = FVector(330.0, 0.0, 0.0);
	EXPECT_TRUE(Positions().IsAnyActorCloserThan(Location, 40.f, &bOccupied));
	EXPECT_FALSE(bOccupied);
	EXPECT_EQ(Location, Free->GetActorLocation());
	// Midway between the points, 300 cm from both, so even the 100 cm asked for and the radius of
	// 50 together fall short. A miss must leave Location as it was.
	Location = FVector(600.0, 0.0, 0.0);
	EXPECT_FALSE(Positions().IsAnyActorCloserThan(Location, 100.f));
	EXPECT_EQ(Location, FVector(600.0, 0.0, 0.0));
	// Both places are 20 cm from a point, but only the free one counts: IsAnyActorNear passes over
	// an occupied point, whereas IsAnyActorCloserThan reports it through its flag.
	EXPECT_TRUE(Positions().IsAnyActorNear(FVector(320.0, 0.0, 0.0)));
	EXPECT_FALSE(Positions().IsAnyActorNear(FVector(920.0, 0.0, 0.0)));

	// Both actors stay in the world after the reset. The queries below therefore come back empty
	// because the lists are empty, which shows that they read the registry and do not search the
	// level.
	Positions().Reset();
	EXPECT_FALSE(Positions().IsOccupied(Held));
	EXPECT_FALSE(Positions().IsOccupied(Free));
	EXPECT_FALSE(Positions().IsLocationTaken(Held->GetActorLocation()));
	EXPECT_FALSE(Positions().IsLocationTaken(FVector(2000.0, 0.0, 0.0)));
	Location = Free->GetActorLocation();
	EXPECT_FALSE(Positions().IsAnyActorCloserThan(Location, 100.f));
	EXPECT_FALSE(Positions().IsAnyActorNear(Free->GetActorLocation()));
}

TEST_F(FRefPointRegistry, BoundsVolumesContainingAPlaceBringTheirLinkedVolumes)
{
	TArray<ALinkableBoundsVolume*> Volumes;
	// False stands for a world that has no volume of this kind at all. It does not mean that the
	// place lies outside them, so callers have to look at the array for that.
	EXPECT_FALSE(Positions().GetBoundsVolumesContaining(World->GetWorld(), FVector::ZeroVector, Volumes));
	ASpecialShootingPosBoundsVolume* Inner = World->Spawn<ASpecialShootingPosBoundsVolume>(ASpecialShootingPosBoundsVolume::StaticClass(), FTransform(FVector::ZeroVector));
	ASpecialShootingPosBoundsVolume* Far = World->Spawn<ASpecialShootingPosBoundsVolume>(ASpecialShootingPosBoundsVolume::StaticClass(), FTransform(FVector(5000.0, 0.0, 0.0)));
	// This volume covers the same place as Inner but is of the base class. It must not appear in
	// the result, since only special shooting position volumes are tested for containing the
	// place.
	ALinkableBoundsVolume* Other = World->Spawn<ALinkableBoundsVolume>(ALinkableBoundsVolume::StaticClass(), FTransform(FVector::ZeroVector));
	ASSERT_TRUE(Inner && Far && Other);
	// The extents are half sizes, so Inner spans -200 to 200 on each axis and contains x = 50,
	// while Far spans x = 4800 to 5200 and can only come in through the link.
	Inner->GetBrushComponent()->SetBoxExtent(FVector(200.0));
	Far->GetBrushComponent()->SetBoxExtent(FVector(200.0));
	Other->GetBrushComponent()->SetBoxExtent(FVector(200.0));
	// The links hold a null and a duplicate on purpose. The expected result is Inner followed by
	// Far once, so the null is skipped and a volume already in the list is not added again.
	Inner->LinkedVolumes = {Far, nullptr, Far};

	EXPECT_TRUE(Positions().GetBoundsVolumesContaining(World->GetWorld(), FVector(50.0, 0.0, 0.0), Volumes));
	EXPECT_EQ(Volumes, TArray<ALinkableBoundsVolume*>({Inner, Far}));
	// Volumes of the kind exist, none contains the place.
	EXPECT_TRUE(Positions().GetBoundsVolumesContaining(World->GetWorld(), FVector(2500.0, 0.0, 0.0), Volumes));
	// The array still held Inner and Far from the call before, so the query has to empty it before
	// filling it.
	EXPECT_TRUE(Volumes.IsEmpty());
}

TEST_F(FRefPointRegistry, ConesAllowALittleSlackAtTheirBoundaryAndOnTheirRoot)
{
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(0.0, 0.0, 0.0));
	APawn* Target = SpawnAI(FVector(0.0, 500.0, 0.0), false);
	// This is a reference into the point's own array, so each change of the angle below edits the
	// point itself. It stays valid only as long as that array is not resized.
	FShootStyleData& Cone = Point->DesiredShootStyleDatas[0];
	// The angle runs from the cone's axis, here +X, to its side, and the cosine towards the target
	// is compared with the cosine of that angle less a small slack. At 0 degrees the target at
	// (500, 40) has a cosine of about 0.9968 and passes, while (500, 60) has about 0.9929 and
	// fails, so the slack lies between 0.0032 and 0.0071. On the root there is no direction and
	// the dot product is 0: that equals the cosine of 90 degrees but is far below the 0.707 of 45
	// degrees.
	const struct
	{
		float Angle;
		FVector TargetLocation;
		bool bInside;
	} Cases[] = {
		{90.f, FVector(0.0, 500.0, 0.0), true},	  // on the boundary plane: dot 0
		{90.f, FVector(-10.0, 500.0, 0.0), false},
		{90.f, FVector(400.0, -300.0, 0.0), true},
		{0.f, FVector(500.0, 0.0, 0.0), true},
		{0.f, FVector(500.0, 40.0, 0.0), true},	  // about 0.0032 off the axis
		{0.f, FVector(500.0, 60.0, 0.0), false},
		{90.f, FVector::ZeroVector, true},		  // on the root: only a cone whose cosine is within the slack
		{45.f, FVector::ZeroVector, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Angle << " degrees, target at " << *Case.TargetLocation.ToString());
		Cone.ShootingConeAngle = Case.Angle;
		// The cones have to be brought up to date after the angle changes and before the check, or
		// the check could still use the angle of the round before.
		Point->UpdateShootCones();
		Target->SetActorLocation(Case.TargetLocation);
		EXPECT_EQ(Point->IsTargetInShootCone(Target, false), Case.bInside);
	}
	EXPECT_FALSE(Point->IsTargetInShootCone(nullptr, false));
}

TEST_F(FRefPointRegistry, ConeSelectionKeepsTheCurrentConeAndPicksAtRandomWithoutOne)
{
	ARefPointTestThreeConePosition* Point = SpawnPoint<ARefPointTestThreeConePosition>(FVector::ZeroVector);
	APawn* Target = SpawnAI(FVector(-500.0, 0.0, 0.0), false);
	const TArray<FShootStyleData*>& Cones = Point->GetShootCones();
	ASSERT_EQ(Cones.Num(), 3);

	// Inside a cone, but no cone is current yet.
	Target->SetActorLocation(FVector(0.0, 500.0, 0.0));
	EXPECT_TRUE(Point->IsTargetInShootCone(Target, false));
	// The two checks differ: IsTargetInShootCone goes through the cones, while IsTargetInAnyCone
	// answers for the current cone and is false as long as there is none.
	EXPECT_FALSE(Point->IsTargetInAnyCone(Target, false));

	// Behind the point, outside every cone: a cone is drawn.
	Target->SetActorLocation(FVector(-500.0, 0.0, 0.0));
	for (const int32 Seed : {3, 11, 29})
	{
		SCOPED_TRACE(Seed);
		// Releasing drops the cone drawn in the round before. Without it the second seed would
		// find a current cone, keep it and answer NONE.
		Point->OnReleased();
		// The seed is set twice: the first draw foretells the index, and the second start lets the
		// selection draw the same number. This holds only while the selection makes one
		// RandHelper(3) draw and nothing else draws before it.
		FMath::RandInit(Seed);
		const int32 Expected = FMath::RandHelper(3);
		FMath::RandInit(Seed);
		EXPECT_EQ(Point->SelectShootConeForTarget(Target), Cones[Expected]->Direction);
		EXPECT_EQ(Point->GetCurrentShootCone(), Cones[Expected]);
	}
	// With a current cone it stays, and the answer is NONE.
	FShootStyleData* Kept = Point->GetCurrentShootCone();
	EXPECT_EQ(Point->SelectShootConeForTarget(Target), ECommonDirection::NONE);
	EXPECT_EQ(Point->GetCurrentShootCone(), Kept);
	EXPECT_EQ(Point->SelectShootConeForTarget(nullptr), ECommonDirection::NONE);
	EXPECT_EQ(Point->GetCurrentShootCone(), Kept);

	Target->SetActorLocation(FVector(0.0, 500.0, 0.0));
	// A target inside a cone decides the choice, whatever cone was kept before. The flag has to
	// move together with the pointer, so that exactly one cone is marked as current.
	EXPECT_EQ(Point->SelectShootConeForTarget(Target), ECommonDirection::RIGHT);
	EXPECT_EQ(Point->GetCurrentShootCone(), Cones[2]);
	EXPECT_TRUE(Cones[2]->bIsCurrentCone);
	EXPECT_FALSE(Cones[0]->bIsCurrentCone || Cones[1]->bIsCurrentCone);
	EXPECT_TRUE(Point->IsTargetInAnyCone(Target, false));
	Target->SetActorLocation(FVector(500.0, 0.0, 0.0));
	EXPECT_FALSE(Point->IsTargetInAnyCone(Target, false));
}

TEST_F(FRefPointRegistry, AnOccupantGetsTheConeOfItsTarget)
{
	ARefPointTestThreeConePosition* Point = SpawnPoint<ARefPointTestThreeConePosition>(FVector::ZeroVector);
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(-300.0, 0.0, 100.0));
	// The player's place and the target have to be set before the claim, because the claim itself
	// picks the cone and no later call here would do it. The player stands on the -Y side, which
	// the first cone covers.
	GetPlayer()->SetActorLocation(FVector(0.0, -800.0, 100.0));
	GiveTarget(Pawn, GetPlayer());
	ASSERT_TRUE(Positions().TryOccupyPoint(Point, Pawn));
	EXPECT_EQ(Point->GetCurrentShootCone(), Point->GetShootCones()[0]);
	EXPECT_TRUE(Point->IsOccupiedByPawn());
	Positions().ReleaseReferencePoint(Point);
	EXPECT_EQ(Point->GetCurrentShootCone(), nullptr);
	EXPECT_FALSE(Point->GetShootCones()[0]->bIsCurrentCone);
}

TEST_F(FRefPointRegistry, TheOccupantArrivesWithinItsCapsuleAndTheAcceptDistanceUnlessItsPatrolWalksOn)
{
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 0.0));
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	// Claiming through the point also tells the pawn's side: its component refers to the point,
	// and the blackboard key is set.
	Point->ClaimForPawn(Pawn);
	ASSERT_EQ(Pawn->SpecShootPos->GetReferencePoint(), Point);
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("AIReferencePointChosen"))));
	// The arrival distance is taken from the capsule and the point at run time, so the places
	// below stay 10 cm outside and 10 cm inside it if either size changes.
	const double Arrival = Pawn->GetCapsuleComponent()->GetScaledCapsuleRadius() + Point->DistanceToAcceptPawnInPoint;

	Pawn->SetActorLocation(FVector(1000.0 - Arrival - 10.0, 0.0, 100.0));
	// Moving the pawn does not work out the arrival by itself; that happens as the world steps.
	World->Step(3);
	EXPECT_FALSE(Point->IsOccupantInPoint());
	EXPECT_FALSE(Pawn->SpecShootPos->IsInReferencePoint());

	UWaypointSystem* Waypoints = ControllerOf(Pawn)->WaypointSystem;
	ASSERT_NE(Waypoints, nullptr);
	Waypoints->State = EWaypointSystemState::ACTIVE;
	// An active patrol that has not arrived holds the arrival back. The pawn is moved 10 cm inside
	// the distance next, so the patrol is the only thing left that can keep the answer false.
	Waypoints->bArrived = false;
	Pawn->SetActorLocation(FVector(1000.0 - Arrival + 10.0, 0.0, 100.0));
	World->Step(2);
	EXPECT_FALSE(Point->IsOccupantInPoint());

	Waypoints->bArrived = true;
	World->Step();
	EXPECT_TRUE(Point->IsOccupantInPoint());
	EXPECT_TRUE(Pawn->SpecShootPos->IsInReferencePoint());
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("InReferencePointArea"))));
	EXPECT_FLOAT_EQ(Point->GetAcceptDistanceSquared(), float(Arrival * Arrival));
	Waypoints->State = EWaypointSystemState::STOPPED;
}

// Only a character of the game's AI controllers can arrive; any other occupant stays outside.
TEST_F(FRefPointRegistry, AnOccupantWithoutTheGamesAIControllerNeverArrives)
{
	for (const bool bPlainController : {false, true})
	{
		SCOPED_TRACE(bPlainController ? "plain AI controller" : "no controller");
		// The rounds use y = 6000 and then y = 3000, which keeps the second pawn well away from
		// the point of the first.
		ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(0.0, 3000.0 * (bPlainController ? 1 : 2), 0.0));
		// The pawn stands straight above its point, so it has no ground left to cover and only its
		// controller can decide the result.
		ARefPointTestCharacter* Pawn = SpawnAI(Point->GetActorLocation() + FVector(0.0, 0.0, 100.0), false);
		if (bPlainController)
		{
			World->Spawn<AAIController>(AAIController::StaticClass())->Possess(Pawn);
		}
		// The claim succeeds without the game's controller, so only the arrival depends on it.
		ASSERT_TRUE(Positions().TryOccupyPoint(Point, Pawn));
		World->Step(2);
		EXPECT_FALSE(Point->IsOccupantInPoint());
		EXPECT_FALSE(Pawn->SpecShootPos->IsInReferencePoint());
	}
}
}
