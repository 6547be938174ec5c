// The tree services that keep an AI's hold on its cover or shooting position honest, on AI pawns
// running real trees: hostiles at the minimum distance, the blocked-fire reason only without a
// release, the player crowding a cover, someone else in the cover area, a position that no longer
// serves, the near-to-cover flag, a cover that stopped hiding the pawn, and the vent behaviour.

#include "RefPointTreeFixture.h"

#include "AI/BehaviorTree/BTS_CheckCoverDistance.h"
#include "AI/BehaviorTree/BTS_CheckCoverViability.h"
#include "AI/BehaviorTree/BTS_ManageCovers.h"
#include "AI/BehaviorTree/BTS_ManageSpecialShootingPos.h"
#include "AI/BehaviorTree/BTS_VentManager.h"
#include "AI/CanShootResult.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverBoundsVolume.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"

namespace CoverServiceTestsPrivate
{
const FName ReasonKey(TEXT("ForceReleaseRefPointReason"));
const FName CoverChosenKey(TEXT("CoverChosen"));
const FName CoverLocationKey(TEXT("CoverLocation"));
const FName NearKey(TEXT("IsNearToCover"));

class FCoverServiceTest : public FRefPointTreeTest
{
protected:
	// A pawn that entered (or, without bEnter, only claimed) a cover at Location, fighting Enemy.
	// A standing cover: the pawn keeps its height in it.
	ARefPointTestCharacter* SpawnInCover(const FVector& Location, APawn* Enemy, bool bEnter = true)
	{
		ACover* Cover = SpawnPoint<ACover>(Location);
		Cover->CoverType = ECoverType::STAND;
		const FVector Start = bEnter ? Location + FVector(0.0, 0.0, 100.0) : Location + FVector(-1000.0, 0.0, 100.0);
		ARefPointTestCharacter* Pawn = SpawnAI(Start);
		if (Enemy)
		{
			GiveTarget(Pawn, Enemy);
		}
		Cover->ClaimForPawn(Pawn);
		World->Step();
		return Pawn;
	}

	// The root tree of Service over a long wait.
	UBehaviorTree* TreeWith(UBTService* Service)
	{
		UBTTask_Wait* Hold = Make<UBTTask_Wait>();
		Hold->WaitTime = 1000.f;
		return MakeTree(Hold, {Service});
	}

	// The service's next tick, now.
	static void TickService(const APawn* Pawn, UBTService* Service)
	{
		float Next = 0.0f;
		Service->WrappedTickNode(*TreeOf(Pawn), MemoryOf<uint8>(Pawn, Service), 1.0f, Next);
	}

	static uint8 Reason(const APawn* Pawn) { return BoardOf(Pawn)->GetValueAsEnum(ReasonKey); }
	static uint8 BlockedFire(const APawn* Pawn) { return BoardOf(Pawn)->GetValueAsEnum(UBTS_ManageCovers::BlockedFireReasonKey); }
};

TEST_F(FCoverServiceTest, AHostileAtTheMinimumDistanceExposesTheCover)
{
	// Offsets of the enemy from the pawn in its cover (minimum distance 800, cones along +X).
	struct FCase
	{
		FVector EnemyOffset;
		bool bReleased;
		bool bBlockedFire;
	};
	const FCase Cases[] = {
		{FVector(800.0, 0.0, 0.0), true, false},
		{FVector(801.0, 0.0, 0.0), false, false},
		{FVector(-800.0, 0.0, 0.0), true, false},
		{FVector(-2000.0, 0.0, 0.0), false, true},
	};
	double Row = 0.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.EnemyOffset.X);
		Row += 5000.0;
		APawn* Enemy = SpawnAI(FVector(5000.0, Row, 100.0), false);
		ARefPointTestCharacter* Pawn = SpawnInCover(FVector(1000.0, Row, 50.0), Enemy);
		ASSERT_TRUE(Pawn->Cover->IsInReferencePoint());
		UBTS_ManageCovers* Manage = Make<UBTS_ManageCovers>();
		ASSERT_TRUE(Run(Pawn, TreeWith(Manage)));
		World->AdvanceSeconds(1.0);
		// Whole coordinates and no frame before the tick: the distance is exact.
		const FVector Settled = Pawn->GetActorLocation();
		Pawn->SetActorLocation(FVector(FMath::RoundToDouble(Settled.X), FMath::RoundToDouble(Settled.Y), FMath::RoundToDouble(Settled.Z)));
		Enemy->SetActorLocation(Pawn->GetActorLocation() + Case.EnemyOffset);
		TickService(Pawn, Manage);
		EXPECT_EQ(Pawn->Cover->IsLeaveCoverRequest(), Case.bReleased) << "a pawn inside leaves the normal way";
		EXPECT_EQ(Reason(Pawn), Case.bReleased ? uint8(EForceReleaseRefPointReason::REF_POINT_EXPOSED) : uint8(0));
		EXPECT_EQ(BoardOf(Pawn)->GetValueAsBool(UBTS_ManageCovers::UsePseudoCoverOnlyKey), Case.bReleased);
		EXPECT_EQ(BlockedFire(Pawn), Case.bBlockedFire ? uint8(ECanShootResult::TargetNotInCone) : uint8(0));
	}
}

TEST_F(FCoverServiceTest, ThePlayerCrowdingTheCoverAndAnotherInItsAreaMakeThePawnGiveItUp)
{
	// The pawn heads for its cover 1000 away; the player stands on the line between (0.5 and 0.4
	// of the minimum distance squared, 800: within 565.7 of the pawn and 506 of the cover).
	struct FCase
	{
		double PlayerX;
		bool bReleased;
	};
	const FCase Cases[] = {{560.0, true}, {450.0, false}};
	double Row = 0.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.PlayerX);
		Row += 5000.0;
		APawn* Enemy = SpawnAI(FVector(9000.0, Row, 100.0), false);
		ARefPointTestCharacter* Pawn = SpawnInCover(FVector(1000.0, Row, 50.0), Enemy, false);
		ASSERT_TRUE(Pawn->Cover->HasReferencePoint());
		ASSERT_FALSE(Pawn->Cover->IsInReferencePoint());
		GetPlayer()->SetActorLocation(Pawn->GetActorLocation() + FVector(Case.PlayerX, 0.0, 0.0));
		ASSERT_TRUE(Run(Pawn, TreeWith(Make<UBTS_ManageCovers>())));
		World->AdvanceSeconds(0.7);
		EXPECT_EQ(Pawn->Cover->HasReferencePoint(), !Case.bReleased);
		EXPECT_EQ(Reason(Pawn), Case.bReleased ? uint8(EForceReleaseRefPointReason::REF_POINT_EXPOSED) : uint8(0));
	}
	GetPlayer()->SetActorLocation(FVector(-5000.0, 0.0, 100.0));

	// Someone standing in the cover area while the pawn is within 357.8 of the cover.
	APawn* Enemy = SpawnAI(FVector(9000.0, -5000.0, 100.0), false);
	ARefPointTestCharacter* Pawn = SpawnInCover(FVector(1000.0, -5000.0, 50.0), Enemy, false);
	ACover* Cover = Cast<ACover>(Pawn->Cover->GetReferencePoint());
	Pawn->SetActorLocation(FVector(700.0, -5000.0, 150.0));
	ASSERT_FALSE(Pawn->Cover->IsInReferencePoint());
	// The cover's own boxes and the bounds volume it stands in sit in nobody's way.
	World->Spawn<ACoverBoundsVolume>(ACoverBoundsVolume::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(1000.0, -5000.0, 100.0), FVector(10.0)));
	ASSERT_TRUE(Run(Pawn, TreeWith(Make<UBTS_ManageCovers>())));
	World->AdvanceSeconds(0.7);
	EXPECT_TRUE(Cover->GetActorsInCoverArea().IsEmpty());
	ASSERT_TRUE(Pawn->Cover->HasReferencePoint());
	SpawnAI(FVector(1000.0, -5000.0, 100.0), false);
	World->Step();
	ASSERT_FALSE(Cover->GetActorsInCoverArea().IsEmpty());
	ASSERT_TRUE(Run(Pawn, TreeWith(Make<UBTS_ManageCovers>())));
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(Pawn->Cover->HasReferencePoint());
}

TEST_F(FCoverServiceTest, AShootingPositionThatNoLongerServesIsGivenBack)
{
	struct FCase
	{
		const TCHAR* Name;
		FVector EnemyAt;
		ECanShootResult CanShoot;
		bool bReleased;
	};
	const FCase Cases[] = {
		{TEXT("in the cone, shooting"), FVector(4000.0, 0.0, 100.0), ECanShootResult::CanShoot, false},
		{TEXT("out of the cone"), FVector(-4000.0, 0.0, 100.0), ECanShootResult::CanShoot, true},
		{TEXT("cannot shoot"), FVector(4000.0, 0.0, 100.0), ECanShootResult::TargetNotInCone, true},
		{TEXT("within the minimum distance"), FVector(1700.0, 0.0, 100.0), ECanShootResult::CanShoot, true},
	};
	double Row = 0.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Row += 5000.0;
		const FVector Offset(0.0, Row, 0.0);
		ARefPointTestPosition* Position = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 0.0, 50.0) + Offset);
		APawn* Enemy = SpawnAI(FVector(4000.0, 0.0, 100.0) + Offset, false);
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 150.0) + Offset);
		GiveTarget(Pawn, Enemy);
		Position->ClaimForPawn(Pawn);
		World->Step(3);
		ASSERT_EQ(Pawn->SpecShootPos->GetReferencePoint(), Position);
		Enemy->SetActorLocation(Case.EnemyAt + Offset);
		BoardOf(Pawn)->SetValueAsEnum(UBTS_ManageSpecialShootingPos::CanShootResultKey, uint8(Case.CanShoot));
		ASSERT_TRUE(Run(Pawn, TreeWith(Make<UBTS_ManageSpecialShootingPos>())));
		World->AdvanceSeconds(0.7);
		EXPECT_EQ(Pawn->SpecShootPos->HasReferencePoint(), !Case.bReleased);
	}
}

TEST_F(FCoverServiceTest, TheNearFlagRisesByDistanceFromTheOccupiedCover)
{
	// With no random slack it is a plain distance test against 200.
	struct FCase
	{
		double Distance;
		bool bOccupied;
		bool bNear;
	};
	const FCase Cases[] = {{195.0, true, true}, {205.0, true, false}, {150.0, false, false}};
	double Row = 0.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Distance);
		Row += 5000.0;
		const FVector CoverAt(1000.0, Row, 50.0);
		ACover* Cover = SpawnPoint<ACover>(CoverAt);
		if (Case.bOccupied)
		{
			ASSERT_TRUE(FReferencePointsManager::GetCovers().TryOccupyPoint(Cover, SpawnAI(CoverAt + FVector(0.0, 0.0, 100.0), false)));
		}
		ARefPointTestCharacter* Pawn = SpawnAI(CoverAt + FVector(-Case.Distance - 300.0, 0.0, 100.0));
		BoardOf(Pawn)->SetValueAsVector(UBTS_CheckCoverDistance::AlertLocationKey, CoverAt);
		UBTS_CheckCoverDistance* Check = Make<UBTS_CheckCoverDistance>();
		Check->MaxRandDistance = 0.0f;
		Check->BBIsNearToCover.SelectedKeyName = NearKey;
		ASSERT_TRUE(Run(Pawn, TreeWith(Check)));
		World->AdvanceSeconds(0.5);
		ASSERT_FALSE(BoardOf(Pawn)->GetValueAsBool(NearKey)) << "still out of reach";
		// At the distance from the cover's root, whole coordinates, ticked before any frame.
		const double Rise = FMath::RoundToDouble(Pawn->GetActorLocation().Z) - CoverAt.Z;
		Pawn->SetActorLocation(CoverAt + FVector(-FMath::Sqrt(Case.Distance * Case.Distance - Rise * Rise), 0.0, Rise));
		TickService(Pawn, Check);
		EXPECT_EQ(BoardOf(Pawn)->GetValueAsBool(NearKey), Case.bNear);
	}
}

TEST_F(FCoverServiceTest, ACoverThatNoLongerHidesThePawnIsLeft)
{
	ARefPointTestWall* Wall = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(2000.0, 0.0, 200.0)));
	Wall->Box->SetBoxExtent(FVector(20.0, 1000.0, 300.0));
	APawn* Enemy = SpawnAI(FVector(3000.0, 0.0, 100.0), false);
	ARefPointTestCharacter* Pawn = SpawnInCover(FVector(1000.0, 0.0, 50.0), Enemy);
	BoardOf(Pawn)->SetValueAsBool(CoverChosenKey, true);
	UBTS_CheckCoverViability* Check = Make<UBTS_CheckCoverViability>();
	Check->CoverChosen.SelectedKeyName = CoverChosenKey;
	ASSERT_TRUE(Run(Pawn, TreeWith(Check)));
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Pawn->Cover->IsLeaveCoverRequest()) << "hidden behind the wall, the target in a cone";
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(CoverChosenKey));

	// Round the wall: the hide location is seen.
	Enemy->SetActorLocation(FVector(3000.0, 3000.0, 100.0));
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Pawn->Cover->IsLeaveCoverRequest());
	EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(CoverChosenKey));
}

TEST_F(FCoverServiceTest, TheVentBehaviourRunsOnlyAgainstThePlayer)
{
	ARefPointTestVentPawn* Pawn = Cast<ARefPointTestVentPawn>(SpawnAI(FVector(0.0, 0.0, 100.0), true, ARefPointTestVentPawn::StaticClass()));
	ASSERT_NE(Pawn, nullptr);
	GiveTarget(Pawn, GetPlayer());
	UBehaviorTree* Tree = TreeWith(Make<UBTS_VentManager>());
	ASSERT_TRUE(Run(Pawn, Tree));
	World->Step(3);
	EXPECT_EQ(Pawn->Starts, 1);
	TreeOf(Pawn)->StopTree();
	EXPECT_EQ(Pawn->Stops, 1);

	// Against another the cover keys are cleared instead.
	ControllerOf(Pawn)->ClearTargets();
	GiveTarget(Pawn, SpawnAI(FVector(3000.0, 0.0, 100.0), false));
	BoardOf(Pawn)->SetValueAsBool(CoverChosenKey, true);
	BoardOf(Pawn)->SetValueAsVector(CoverLocationKey, FVector(100.0, 200.0, 0.0));
	ASSERT_TRUE(Run(Pawn, Tree));
	World->Step(3);
	EXPECT_EQ(Pawn->Starts, 1);
	EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(CoverChosenKey));
	EXPECT_FALSE(BoardOf(Pawn)->IsVectorValueSet(CoverLocationKey));
}
}
