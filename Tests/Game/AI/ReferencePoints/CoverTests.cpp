// Covers placed in the world: their cones by type, the cone pre-selected for an approach against
// the target's, the destructible asset switching the cover off, a pawn coming over from a linked
// cover taken in once it stops getting closer, the actors in the cover area, and the placer that
// is gone once play begins.

#include "RefPointTestFixture.h"

#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Covers/CoverPlacer.h"
#include "AI/Covers/TargetedDestructibleCover.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Templates/Function.h"

namespace
{
// Tests place covers through SpawnCover, claim them with ClaimForPawn or a bare TryOccupyPoint,
// and then check that the cover, the pawn's Cover component, its blackboard and the registry
// agree. The registry is reached through a static call rather than owned by a test, so the looping
// tests destroy their cover before the next row puts another at the same place.
class FCovers : public FRefPointTest
{
protected:
	static FCoversManager& Covers() { return FReferencePointsManager::GetCovers(); }

	// A cover at Location whose side cones look left (-Y) and right (+Y) from its location;
	// Configure changes it before it is placed.
	ACover* SpawnCover(const FVector& Location, TFunction<void(ACover&)> Configure = nullptr)
	{
		// Deferred spawning holds back the end of construction until FinishSpawning, so the cone
		// data and whatever Configure sets are already in place when the cover starts up.
		ACover* Cover = World->GetWorld()->SpawnActorDeferred<ACover>(ACover::StaticClass(), FTransform(Location));
		if (!Cover)
		{
			return nullptr;
		}
		Cover->LeftShootData.ShootingConeDirection = FRotator(0.0, -90.0, 0.0);
		Cover->RightShootData.ShootingConeDirection = FRotator(0.0, 90.0, 0.0);
		// Zero offsets put the three cone apexes on the cover's own location, which lets a test
		// work out from plain coordinates which cone holds a target.
		for (FCoverShootStyleData* Side : {&Cover->LeftShootData, &Cover->RightShootData, &Cover->FrontShootData})
		{
			Side->ConeRootPointOffset = FVector::ZeroVector;
		}
		// Runs after the defaults above, so a test can override them; without a callback the
		// TFunction is null and is skipped.
		if (Configure)
		{
			Configure(*Cover);
		}
		Cover->FinishSpawning(FTransform(Location));
		return Cover;
	}
};

TEST_F(FCovers, AStandingCoverHasNoFrontConeAndACrouchCoverHasAllThreeInOrder)
{
	const struct
	{
		ECoverType Type;
		bool bLeft;
		TArray<ECommonDirection> Expected;
	} Cases[] = {
		{ECoverType::CROUCH, true, {ECommonDirection::LEFT, ECommonDirection::RIGHT, ECommonDirection::FRONT}},
		{ECoverType::STAND, true, {ECommonDirection::LEFT, ECommonDirection::RIGHT}},
		{ECoverType::CROUCH, false, {ECommonDirection::RIGHT, ECommonDirection::FRONT}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "type " << int32(Case.Type) << ", left side " << Case.bLeft);
		// Type and side are set before spawning finishes, so the first check of the cones needs no
		// UpdateShootCones call.
		ACover* Cover = SpawnCover(FVector(1000.0, 0.0, 0.0), [&Case](ACover& C) { C.CoverType = Case.Type; C.bLeftSide = Case.bLeft; });
		ASSERT_NE(Cover, nullptr);
		TArray<ECommonDirection> Directions;
		for (const FShootStyleData* Cone : Cover->GetShootCones())
		{
			Directions.Add(Cone->Direction);
		}
		// Array equality compares order as well as content, so right before left would fail too.
		EXPECT_EQ(Directions, Case.Expected);
		// Placing them again does not add any.
		Cover->UpdateShootCones();
		EXPECT_EQ(Cover->GetShootCones().Num(), Case.Expected.Num());
		Cover->Destroy();
	}
	// Also proves that each destroyed cover left the registry, since none was ever claimed.
	EXPECT_TRUE(Covers().FreePoints.IsEmpty());
}

// The right cone is preselected in both rows. A player at (1000, -1500, 0) lies straight along the
// left cone's yaw of -90, so the left cone wins; at (-1000, 0, 0) no cone holds the player and the
// right one stays.
TEST_F(FCovers, ThePreselectedApproachConeGivesWayOnlyToAConeHoldingTheTarget)
{
	for (const bool bTargetInLeftCone : {true, false})
	{
		SCOPED_TRACE(bTargetInLeftCone ? "target in the left cone" : "target outside every cone");
		ACover* Cover = SpawnCover(FVector(1000.0, 0.0, 0.0), [](ACover& C) { C.ApproachCoverDirection = EApproachConeDirection::RIGHT; });
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
		GetPlayer()->SetActorLocation(bTargetInLeftCone ? FVector(1000.0, -1500.0, 0.0) : FVector(-1000.0, 0.0, 0.0));
		// The target has to be known before the claim: the cone is chosen inside ClaimForPawn and
		// read below without a world step.
		GiveTarget(Pawn, GetPlayer());
		Cover->ClaimForPawn(Pawn);
		ASSERT_EQ(Pawn->Cover->GetReferencePoint(), Cover);
		EXPECT_EQ(Cover->GetCurrentShootCone(), bTargetInLeftCone ? static_cast<FShootStyleData*>(&Cover->LeftShootData) : &Cover->RightShootData);
		UBlackboardComponent* Board = BoardOf(Pawn);
		EXPECT_EQ(Board->GetValueAsVector(FName(TEXT("CoverLocation"))), Cover->GetActorLocation());
		EXPECT_TRUE(Board->GetValueAsBool(FName(TEXT("CoverChosen"))));
		EXPECT_TRUE(Board->GetValueAsBool(FName(TEXT("AIReferencePointChosen"))));
		Pawn->Destroy();
		Cover->Destroy();
	}
}

// Two asset and cover pairs stand 800 units apart and take different routes: the first asset dies
// while its cover is held, the second is destroyed while its cover is free. Either way the cover
// must turn inactive and stay out of FreePoints.
TEST_F(FCovers, TheAssetsDeathReleasesTheCoverAndItsDestructionUnregistersIt)
{
	ATargetedDestructibleCover* Asset = World->Spawn<ATargetedDestructibleCover>(ATargetedDestructibleCover::StaticClass(), FTransform(FVector(1100.0, 0.0, 0.0)));
	ATargetedDestructibleCover* OtherAsset = World->Spawn<ATargetedDestructibleCover>(ATargetedDestructibleCover::StaticClass(), FTransform(FVector(1100.0, 800.0, 0.0)));
	ACover* Held = SpawnCover(FVector(1000.0, 0.0, 0.0), [Asset](ACover& C) { C.CoverAsset = Asset; });
	ACover* Free = SpawnCover(FVector(1000.0, 800.0, 0.0), [OtherAsset](ACover& C) { C.CoverAsset = OtherAsset; });
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 100.0));
	Held->ClaimForPawn(Pawn);
	// The pawn already stands at the cover's X and Y, so one step is enough to turn the claim into
	// an arrival.
	World->Step();
	ASSERT_TRUE(Pawn->Cover->IsInReferencePoint());
	ASSERT_EQ(Pawn->Cover->GetCoverState(), ECoverActionState::ENTER_COVER);

	Asset->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Held->bIsActive);
	// The registry lets go within ForceDeath, while the pawn is still only starting its leave. The
	// cover must not return to FreePoints either, or an inactive cover would be on offer.
	EXPECT_FALSE(Covers().IsOccupied(Held));
	EXPECT_FALSE(Covers().IsLocationTaken(Held->GetActorLocation()));
	EXPECT_FALSE(Covers().FreePoints.Contains(Held));
	EXPECT_EQ(BoardOf(Pawn)->GetValueAsEnum(FName(TEXT("ForceReleaseRefPointReason"))), uint8(EForceReleaseRefPointReason::REF_POINT_DEACTIVATED));
	// Inside the cover the pawn leaves it the normal way: its leave animation ends the claim.
	EXPECT_EQ(Pawn->Cover->GetCoverState(), ECoverActionState::LEAVE_COVER);
	// Setting NONE by hand takes the place of the notify that ends the leave animation.
	Pawn->Cover->SetCoverState(ECoverActionState::NONE);
	EXPECT_FALSE(Pawn->Cover->HasReferencePoint());
	EXPECT_FALSE(Pawn->Cover->IsInReferencePoint());

	// Checked first, so that its absence after the destruction shows a removal.
	ASSERT_TRUE(Covers().FreePoints.Contains(Free));
	OtherAsset->Destroy();
	EXPECT_FALSE(Free->bIsActive);
	EXPECT_FALSE(Covers().FreePoints.Contains(Free));
}

TEST_F(FCovers, AnIncomingOccupantIsTakenInWhenItsDistanceGrows)
{
	ACover* Cover = SpawnCover(FVector(1000.0, 0.0, 0.0));
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	// TryOccupyPoint only makes the claim; the approach and incoming flags are set by hand to put
	// the pawn in the middle of a transfer without a second cover.
	ASSERT_TRUE(Covers().TryOccupyPoint(Cover, Pawn));
	Pawn->Cover->SetApproachInProgress(true, Cover);
	Cover->SetOccupantIncoming(true);
	// It passes the cover just outside the arrival distance.
	const double Side = Pawn->GetCapsuleComponent()->GetScaledCapsuleRadius() + Cover->DistanceToAcceptPawnInPoint + 10.0;
	// With a Side of 110, for example, the flat distance falls from about 320 to 186 to 110, so
	// the pawn is still coming closer at every step and must not be taken in. At X 1100 below it
	// rises to about 149, the first growth.
	for (const double X : {700.0, 850.0, 1000.0})
	{
		Pawn->SetActorLocation(FVector(X, Side, 100.0));
		World->Step();
		EXPECT_FALSE(Pawn->Cover->IsInReferencePoint()) << X;
		EXPECT_TRUE(Cover->IsOccupantIncoming());
	}
	Pawn->SetActorLocation(FVector(1100.0, Side, 100.0));
	World->Step();
	EXPECT_TRUE(Pawn->Cover->IsInReferencePoint());
	EXPECT_TRUE(Cover->IsOccupantInPoint());
	EXPECT_FALSE(Cover->IsOccupantIncoming());
	EXPECT_EQ(Pawn->Cover->GetLeaveCoverState(), ELeaveCoverState::LEAVE_FINISHED);
}

// The visitor has two boxes, so the area can begin overlapping the same actor twice; the list must
// still hold it once.
TEST_F(FCovers, AnActorOverlappingTheAreaTwiceIsListedOnceAndLeavesOnItsFirstEnd)
{
	ACover* Cover = SpawnCover(FVector(1000.0, 0.0, 0.0));
	ARefPointTestTwoBoxActor* Visitor = World->Spawn<ARefPointTestTwoBoxActor>(ARefPointTestTwoBoxActor::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
	ASSERT_TRUE(Cover && Visitor);
	World->Step();
	EXPECT_EQ(Cover->GetActorsInCoverArea(), TArray<AActor*>({Visitor}));
	// Only the second box moves away. The first still overlaps the area, so the empty list below
	// shows that entries are not counted per box.
	Visitor->Second->SetWorldLocation(FVector(5000.0, 0.0, 0.0));
	World->Step();
	EXPECT_TRUE(Cover->GetActorsInCoverArea().IsEmpty());
}

TEST_F(FCovers, APlacerIsGoneOncePlayBegins)
{
	// A weak pointer, because the actor is expected to be destroyed during the test and a raw
	// pointer could not tell that.
	TWeakObjectPtr<ACoverPlacer> Placer = World->Spawn<ACoverPlacer>(ACoverPlacer::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	World->Step();
	EXPECT_FALSE(Placer.IsValid());
}
}
