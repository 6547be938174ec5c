// The claimants on AI characters: requested places replaced and released, the crouch rolled on
// entering a special shooting position and given back at release, each break of a claim (a
// threat over the point or the pawn, the point switched off, the pawn's death), the team types a
// position accepts, and the sniper nest's laser.

#include "RefPointTestFixture.h"

#include "AI/Perception/AIThreatComponent.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/ArrowComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Math/UnrealMathUtility.h"

namespace
{
using FClaimants = FRefPointTest;

// FindComponentByClass returns null when the pawn has no such component, and the callers
// dereference the result directly, so the pawn passed in must carry one.
UBaseMovementComponent* MovementOf(const APawn* Pawn)
{
	return Pawn->FindComponentByClass<UBaseMovementComponent>();
}

// Reads the release reason from the pawn's blackboard as a raw byte, so the expectations cast the
// enum to uint8 before comparing. Every test here that checks why a claim ended goes through this
// key.
uint8 ReasonOf(const APawn* Pawn)
{
	return FRefPointTest::BoardOf(Pawn)->GetValueAsEnum(FName(TEXT("ForceReleaseRefPointReason")));
}

// The reservation list is filled by hand, so its length shows what the claimant takes out. Three
// entries stay three after the first request, drop to two when the second replaces it, and only
// the zero vector is left after the clear.
TEST_F(FClaimants, ARequestedPlaceIsGivenUpWhenAnotherIsRequested)
{
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	const FVector First(500.0, 0.0, 0.0);
	const FVector Second(900.0, 0.0, 0.0);
	// A reservation at the zero vector is not the claimant's: setting from zero releases nothing.
	Positions().RequestedLocations = {FVector::ZeroVector, First, Second};
	Pawn->SpecShootPos->SetRequestedLocation(First);
	EXPECT_EQ(Positions().RequestedLocations.Num(), 3);
	Pawn->SpecShootPos->SetRequestedLocation(Second);
	EXPECT_EQ(Pawn->SpecShootPos->GetRequestedLocation(), Second);
	EXPECT_FALSE(Positions().RequestedLocations.Contains(First));
	EXPECT_EQ(Positions().RequestedLocations.Num(), 2);
	Pawn->SpecShootPos->ClearRequestedLocation();
	EXPECT_EQ(Positions().RequestedLocations, TArray<FVector>({FVector::ZeroVector}));
	EXPECT_TRUE(Pawn->SpecShootPos->GetRequestedLocation().IsZero());
}

TEST_F(FClaimants, TheCrouchOnEnteringAPositionFollowsItsChanceAndIsGivenBackAtRelease)
{
	const struct
	{
		int32 Chance;
		bool bAllowToCrouch;
		// The seed matters only in the rows with a chance of 50: a chance of 0 never crouches and
		// a chance of 100 crouches whatever the roll, as long as crouching is allowed.
		int32 Seed;
	} Cases[] = {{0, true, 5}, {100, true, 5}, {100, false, 5}, {50, true, 1}, {50, true, 2}, {50, true, 3}, {50, true, 4}, {50, true, 6}, {50, true, 9}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "chance " << Case.Chance << ", crouch allowed " << Case.bAllowToCrouch << ", seed " << Case.Seed);
		ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 0.0));
		Point->bAllowToCrouch = Case.bAllowToCrouch;
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 100.0));
		Pawn->SpecShootPos->ChancesToUseCrouchInSpecialShootingPosition = Case.Chance;
		// The claim is made in two steps, occupancy in the manager and then the approach on the
		// pawn's component. No frame is stepped, so the arrival waits until the random stream has
		// been seeded.
		ASSERT_TRUE(Positions().TryOccupyPoint(Point, Pawn));
		Pawn->SpecShootPos->SetApproachInProgress(true, Point);
		// The roll the entry makes: the first 15-bit random integer of the seed, over 101 values.
		FMath::RandInit(Case.Seed);
		// Scales the integer to 0..100. A draw of 16383 gives 50.498, cut to 50; the largest draw,
		// 32767, gives 101, which the Min brings back to 100.
		const int32 Roll = FMath::Min(int32(float(FMath::Rand()) * 101.f / 32767.f), 100);
		// The comparison is inclusive, so a chance of 50 accepts the 51 rolls from 0 to 50.
		// Without the test for at least 1, a chance of 0 would still crouch on a roll of 0.
		const bool bCrouches = Case.bAllowToCrouch && Case.Chance >= 1 && (Case.Chance == 100 || Roll <= Case.Chance);
		// The prediction above used up the first number of the stream. Seeding again makes the
		// entry draw that same number instead of the second one.
		FMath::RandInit(Case.Seed);
		// The arrival, as the position's tick reports it.
		Point->SetInPointState(Pawn, true);
		ASSERT_TRUE(Pawn->SpecShootPos->IsInReferencePoint());
		EXPECT_EQ(Pawn->SpecShootPos->IsCrouchForced(), bCrouches);
		EXPECT_EQ(MovementOf(Pawn)->MovementStyleOverride, bCrouches ? EMovementStyle::CROUCH : EMovementStyle::DEFAULT);

		Pawn->SpecShootPos->ReleaseReferencePoint();
		EXPECT_FALSE(Pawn->SpecShootPos->IsCrouchForced());
		EXPECT_EQ(MovementOf(Pawn)->MovementStyleOverride, EMovementStyle::DEFAULT);
		EXPECT_FALSE(Pawn->SpecShootPos->IsInReferencePoint());
		EXPECT_FALSE(Positions().IsOccupied(Point));
		EXPECT_EQ(Pawn->SpecShootPos->GetPreviousReferencePoint(), Point);
		// Each case spawns its own pawn and point at the same coordinates, so both are removed
		// before the next one starts.
		Pawn->Destroy();
		Point->Destroy();
	}
}

TEST_F(FClaimants, ANewThreatOverThePointOrThePawnBreaksTheClaim)
{
	const struct
	{
		const TCHAR* Name;
		FVector ThreatLocation;
		bool bBreaks;
	} Cases[] = {
		{TEXT("far from both"), FVector(5000.0, 5000.0, 0.0), false},
		{TEXT("over the point only"), FVector(1000.0, 0.0, 0.0), true},
		{TEXT("over the pawn only"), FVector(0.0, 0.0, 100.0), true},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 0.0));
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
		// Pawn and point are 1000 units apart and no frame is stepped, so the claim is still an
		// approach when the threat appears.
		Point->ClaimForPawn(Pawn);
		ASSERT_EQ(Pawn->SpecShootPos->GetReferencePoint(), Point);
		ARefPointTestThreat* Threat = World->Spawn<ARefPointTestThreat>(ARefPointTestThreat::StaticClass(), FTransform(Case.ThreatLocation));
		ASSERT_TRUE(Threat->Threat->IsRegistered());
		// Checked without stepping the world: the claim has to break while the threat is being
		// spawned, not on a later tick.
		EXPECT_EQ(Pawn->SpecShootPos->HasReferencePoint(), !Case.bBreaks);
		EXPECT_EQ(Positions().IsOccupied(Point), !Case.bBreaks);
		EXPECT_EQ(ReasonOf(Pawn), Case.bBreaks ? uint8(EForceReleaseRefPointReason::REF_POINT_IN_THREAT_AREA) : uint8(EForceReleaseRefPointReason::NOT_DEFINED));
		EXPECT_EQ(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("AIReferencePointChosen"))), !Case.bBreaks);
		Threat->Destroy();
		Pawn->Destroy();
		Point->Destroy();
	}
}

TEST_F(FClaimants, SwitchingThePointOffBreaksTheClaimOnlyWhileItIsHeld)
{
	ARefPointTestPosition* Earlier = SpawnPoint<ARefPointTestPosition>(FVector(600.0, 0.0, 0.0));
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 0.0));
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 100.0));
	Earlier->ClaimForPawn(Pawn);
	ASSERT_EQ(Pawn->SpecShootPos->GetReferencePoint(), Earlier);
	// Ending the approach drops the claim on the earlier point, which stays active and can still
	// be switched off below.
	Pawn->SpecShootPos->SetApproachInProgress(false, Earlier);
	ASSERT_FALSE(Pawn->SpecShootPos->HasReferencePoint());

	Point->ClaimForPawn(Pawn);
	// The pawn already stands above the point, so one frame is enough for the arrival to be
	// noticed.
	World->Step();
	ASSERT_TRUE(Pawn->SpecShootPos->IsInReferencePoint());
	// The point left before: its binding went with the release.
	Earlier->SetActive(false);
	EXPECT_EQ(Pawn->SpecShootPos->GetReferencePoint(), Point);
	EXPECT_EQ(ReasonOf(Pawn), uint8(EForceReleaseRefPointReason::NOT_DEFINED));

	Point->SetActive(false);
	EXPECT_FALSE(Pawn->SpecShootPos->HasReferencePoint());
	EXPECT_FALSE(Pawn->SpecShootPos->IsInReferencePoint());
	EXPECT_EQ(ReasonOf(Pawn), uint8(EForceReleaseRefPointReason::REF_POINT_DEACTIVATED));
	EXPECT_FALSE(Point->bIsActive);
	// Both points are switched off by now, and an inactive point belongs in neither list.
	EXPECT_TRUE(Positions().FreePoints.IsEmpty());
	EXPECT_TRUE(Positions().OccupiedPoints.IsEmpty());
	// A forced release with nothing held changes nothing.
	BoardOf(Pawn)->SetValueAsEnum(FName(TEXT("ForceReleaseRefPointReason")), 0);
	// The reason was set back to 0 just before, so a REF_POINT_EXPOSED written by this call would
	// show.
	Pawn->SpecShootPos->ForceReleaseReferencePoint(true, EForceReleaseRefPointReason::REF_POINT_EXPOSED);
	EXPECT_EQ(ReasonOf(Pawn), 0);
}

TEST_F(FClaimants, DeathReleasesThePointAtOnce)
{
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 0.0));
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 100.0));
	Point->ClaimForPawn(Pawn);
	World->Step();
	ASSERT_TRUE(Pawn->SpecShootPos->IsInReferencePoint());
	// A stale reason is planted first. Otherwise the NOT_DEFINED expected after death could be
	// just the untouched default.
	BoardOf(Pawn)->SetValueAsEnum(FName(TEXT("ForceReleaseRefPointReason")), uint8(EForceReleaseRefPointReason::REF_POINT_EXPOSED));
	// Broadcast runs its handlers before it returns, and no frame follows, so the checks below see
	// only what the death handler did.
	Pawn->Health->OnDeath.Broadcast(Pawn);
	EXPECT_FALSE(Pawn->SpecShootPos->HasReferencePoint());
	EXPECT_FALSE(Pawn->SpecShootPos->IsInReferencePoint());
	EXPECT_FALSE(Positions().IsOccupied(Point));
	EXPECT_EQ(ReasonOf(Pawn), uint8(EForceReleaseRefPointReason::NOT_DEFINED));
	EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("InReferencePointArea"))));
}

TEST_F(FClaimants, APositionAcceptsTheTeamTypesItLists)
{
	ARefPointTestPosition* Point = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 0.0));
	// Runs before the list is assigned, so it covers the defaults a position is spawned with: both
	// teams are accepted.
	for (const EAITeamIdByType Team : {EAITeamIdByType::ENEMY_AI, EAITeamIdByType::FRIENDLY_AI})
	{
		EXPECT_TRUE(Point->IsAITypeAllowed(Team));
	}
	Point->AcceptedTeamTypes = {EAITeamIdByType::FRIENDLY_AI};
	EXPECT_TRUE(Point->IsAITypeAllowed(EAITeamIdByType::FRIENDLY_AI));
	EXPECT_FALSE(Point->IsAITypeAllowed(EAITeamIdByType::ENEMY_AI));
}

TEST_F(FClaimants, TheSnipersLaserEndsAtTheFirstHitAndTurnsTowardsTheTarget)
{
	ARefPointTestSniperNest* Nest = World->Spawn<ARefPointTestSniperNest>(ARefPointTestSniperNest::StaticClass(), FTransform(FVector(0.0, 0.0, 300.0)));
	AFriendlyAICharacter* Sniper = World->Spawn<AFriendlyAICharacter>(AFriendlyAICharacter::StaticClass(), FTransform(FVector(0.0, -200.0, 300.0)));
	ARefPointTestWall* Wall = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(2050.0, 0.0, 300.0)));
	ASSERT_TRUE(Nest && Sniper && Wall);
	// Centred at X 2050 with a half extent of 50, the wall turns its near face to the nest at X
	// 2000, which is the laser length expected below.
	Wall->Box->SetBoxExtent(FVector(50.0, 1000.0, 1000.0));
	Nest->Sniper = Sniper;
	Nest->CurrentTarget = GetPlayer();
	// Seen from the nest the player is at a yaw of about 80 degrees, so turning towards the target
	// must increase the arrow's yaw.
	GetPlayer()->SetActorLocation(FVector(500.0, 3000.0, 300.0));

	// Until its blueprint hands the nest its arrow and laser, it aims nothing.
	World->Step();
	EXPECT_EQ(Nest->Laser->GetRelativeScale3D(), FVector(1.0));

	Nest->ArrowRef = Nest->Arrow;
	Nest->LaserMeshRef = Nest->Laser;
	const FRotator Before = Nest->Arrow->GetComponentRotation();
	World->Step();
	// The Z scale is the beam's length in world units. The tolerance of 0.5 allows a yaw of about
	// 1.3 degrees off the straight line, since 2000 divided by the cosine of that angle is about
	// 2000.5.
	EXPECT_NEAR(Nest->Laser->GetRelativeScale3D().Z, 2000.0, 0.5);
	EXPECT_DOUBLE_EQ(Nest->Laser->GetRelativeScale3D().X, 10.0);
	EXPECT_GT(Nest->Arrow->GetComponentRotation().Yaw, Before.Yaw);

	// Without the wall in the way it reaches its full range.
	Wall->Destroy();
	// Points the arrow along negative X, where this test has placed no actor that could shorten
	// the beam.
	Nest->Arrow->SetWorldRotation(FRotator(0.0, 180.0, 0.0));
	World->Step();
	EXPECT_NEAR(Nest->Laser->GetRelativeScale3D().Z, Nest->SniperLaserRange, 0.5);
}
}
