// An AI character settling into its cover and moving along linked covers: the blend into the
// hide location by mode (speeds, the instant landing, none with a custom approach), side changes
// with the legacy animation set, the left and most proper linked cover, and the registry check
// that keeps neighbours from playing the same cover animation at once.

#include "RefPointTestFixture.h"

#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "Animation/AnimSequence.h"

namespace
{
using S = ECoverActionState;
using D = ECoverDirection;

class FCoverSides : public FRefPointTest
{
protected:
	// A pawn that entered the cover it claimed.
	ARefPointTestCharacter* SpawnInCover(ACover*& OutCover, const FVector& Location, bool bLegacy = false)
	{
		OutCover = SpawnPoint<ACover>(Location);
		ARefPointTestCharacter* Pawn = SpawnAI(Location + FVector(0.0, 0.0, 100.0));
		Pawn->Cover->bUseLegacyCoverAnimationSystem = bLegacy;
		OutCover->ClaimForPawn(Pawn);
		World->Step();
		return Pawn;
	}

	UAnimSequence* MakeAnim(float Length = 1.0f)
	{
		UAnimSequence* Anim = NewObject<UAnimSequence>();
		Anim->SequenceLength = Length;
		Anim->AddToRoot();
		Anims.Add(Anim);
		return Anim;
	}

	// Every animation of a legacy quadruple distinct, so a getter's pick shows.
	void FillSet(FShootFromCoverQuadruple& Set)
	{
		for (FCoverShootAnimations* Pack : {&Set.StartShootPack, &Set.EndShootPack, &Set.StartIdlePack, &Set.ShootAnimPack})
		{
			Pack->Side = MakeAnim();
			Pack->Front = MakeAnim();
		}
		Set.CoverIdle = MakeAnim();
		Set.ChangeSide = MakeAnim();
		Set.ApproachAnim = MakeAnim(2.0f);
		Set.MovePack.StartMove = MakeAnim();
		Set.MovePack.DuringMove = MakeAnim();
		Set.MovePack.LeftFootStop = MakeAnim();
		Set.MovePack.RightFootStop = MakeAnim();
	}

	void FillAllSets(UCoverComponent* Use)
	{
		for (FShootFromCoverQuadruple* Set : {&Use->ShootFromCoverAnims.LeftStand, &Use->ShootFromCoverAnims.RightStand,
				 &Use->ShootFromCoverAnims.LeftCrouch, &Use->ShootFromCoverAnims.RightCrouch})
		{
			FillSet(*Set);
		}
	}

	void TearDown() override
	{
		for (UAnimSequence* Anim : Anims)
		{
			Anim->RemoveFromRoot();
		}
		FRefPointTest::TearDown();
	}

	TArray<UAnimSequence*> Anims;
};

double YawGap(const AActor* Actor, const AActor* Point)
{
	return FMath::Abs(FRotator::NormalizeAxis(Actor->GetActorRotation().Yaw - Point->GetActorRotation().Yaw));
}

// The pawn stands on the floor above the hide location: only the ground distance counts.
double HideGap(const AActor* Actor, const ACover* Cover)
{
	return FVector::Dist2D(Actor->GetActorLocation(), Cover->BoxHideLocation->GetComponentLocation());
}

TEST_F(FCoverSides, TheBlendFitsTheRestOfTheApproachOrLandsAtOnce)
{
	ACover* Cover = SpawnPoint<ACover>(FVector(1000.0, 0.0, 0.0));
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(1030.0, 0.0, 100.0));
	Cover->ClaimForPawn(Pawn);
	World->Step();
	UCoverComponent* Use = Pawn->Cover;
	ASSERT_EQ(Use->GetCoverState(), S::ENTER_COVER);
	EXPECT_GT(HideGap(Pawn, Cover), 20.0);
	World->AdvanceSeconds(3.0);
	// Entered with a 1 s blend (the floor holds the pawn up, so it closes in more slowly on the
	// ground): by now on the hide location.
	EXPECT_LT(HideGap(Pawn, Cover), 1.0);

	// The approach notify half way through the 1 s default: 0.5 s left for a 90 degree turn.
	const double Frame = World->GetFrameSeconds();
	Pawn->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	Use->StartBlendToCover(0.5f);
	EXPECT_EQ(Use->GetBlendModeOverride(), EBlendToCoverMode::GIVEN_TIME);
	World->Step();
	EXPECT_NEAR(YawGap(Pawn, Cover), 90.0 - 180.0 * Frame, 0.01);
	World->AdvanceSeconds(0.6);
	EXPECT_NEAR(YawGap(Pawn, Cover), 0.0, 1e-3);

	// At or past the end of the approach: landed on the spot, nothing divided by no time.
	for (const float Elapsed : {1.0f, 1.5f})
	{
		SCOPED_TRACE(Elapsed);
		Pawn->SetActorRotation(FRotator(10.0, 45.0, 0.0));
		Pawn->SetActorLocation(Pawn->GetActorLocation() + FVector(30.0, 0.0, 0.0));
		Use->StartBlendToCover(Elapsed);
		EXPECT_NEAR(YawGap(Pawn, Cover), 0.0, 1e-3);
		EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 10.0, 1e-3);
		EXPECT_TRUE(FMath::IsFinite(Pawn->GetActorLocation().X));
		EXPECT_LT(HideGap(Pawn, Cover), 1.0);
	}
}

TEST_F(FCoverSides, TheModeChoosesHowFastThePawnSettles)
{
	// A 90 degree turn; BlendToCoverTime 2 s, no approach animation (1 s). A negative rate: at once.
	const struct
	{
		EBlendToCoverMode Mode;
		double DegreesPerSecond;
	} Cases[] = {
		{EBlendToCoverMode::INSTANT, -1.0},
		{EBlendToCoverMode::GIVEN_TIME, 45.0},
		{EBlendToCoverMode::ANIMATION_TIME, 90.0},
		{EBlendToCoverMode::WITHOUT_BLEND, 0.0},
	};
	const double Frame = World->GetFrameSeconds();
	double Y = 0.0;
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Mode));
		ACover* Cover = SpawnPoint<ACover>(FVector(1000.0, Y, 0.0), 90.0);
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, Y, 100.0));
		Y += 1000.0;
		Pawn->Cover->BlendToCoverMode = Case.Mode;
		Pawn->Cover->BlendToCoverTime = 2.0f;
		Cover->ClaimForPawn(Pawn);
		World->Step();
		ASSERT_TRUE(Pawn->Cover->IsInReferencePoint());
		const double AtEntry = YawGap(Pawn, Cover);
		World->Step();
		const double Expected = Case.DegreesPerSecond < 0.0 ? 0.0 : AtEntry - Case.DegreesPerSecond * Frame;
		EXPECT_NEAR(YawGap(Pawn, Cover), Expected, 0.01) << "at entry " << AtEntry;
	}
}

TEST_F(FCoverSides, ACustomApproachTurnsThePawnAtEntryAndDoesNotBlend)
{
	ACover* Cover = SpawnPoint<ACover>(FVector(1000.0, 0.0, 0.0), 90.0);
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 100.0));
	Pawn->Cover->SetCustomApproach(MakeAnim(), FRotator(0.0, 30.0, 0.0));
	EXPECT_EQ(Pawn->Cover->GetBlendModeOverride(), EBlendToCoverMode::WITHOUT_BLEND);
	Cover->ClaimForPawn(Pawn);
	World->Step();
	ASSERT_TRUE(Pawn->Cover->IsInReferencePoint());
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 30.0, 1e-3);
	World->Step();
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 30.0, 1e-3);
}

TEST_F(FCoverSides, ASideChangeComesBeforeAMoveToTheOtherSide)
{
	ACover* Left = SpawnPoint<ACover>(FVector(1000.0, -400.0, 0.0));
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover, FVector(1000.0, 0.0, 0.0), true);
	Cover->LeftCover = Left;
	UCoverComponent* Use = Pawn->Cover;
	GetPlayer()->SetActorLocation(FVector(3000.0, 0.0, 100.0));
	GiveTarget(Pawn, GetPlayer());

	// The legacy system picks its set at entry; here a standing cover approached from the right.
	FillAllSets(Use);
	Use->CoverType = ECoverType::STAND;
	Use->ApproachCoverStyle = D::RIGHT;
	Use->SetChangeSideState();
	Use->SetShootFromCoverStyle(D::RIGHT);
	ASSERT_EQ(Use->GetCurrentAnimationSet(), &Use->ShootFromCoverAnims.RightStand);
	EXPECT_EQ(Use->CoverIdleAction, S::IDLE);
	EXPECT_EQ(Use->GetStartShootAnim(), Use->ShootFromCoverAnims.RightStand.StartShootPack.Side);
	EXPECT_EQ(Use->GetMoveToCoverAnim(), Use->ShootFromCoverAnims.RightStand.ApproachAnim);

	// Towards the left from the right side: the side changes first.
	Use->MoveToAnotherCover(D::LEFT);
	EXPECT_EQ(Use->GetLinkedCover(), Left);
	EXPECT_EQ(Left->GetOccupant(), Pawn);
	EXPECT_EQ(Use->CoverIdleAction, S::CHANGE_SIDE);
	EXPECT_EQ(Use->GetChangeSideAnim(), Use->ShootFromCoverAnims.RightStand.ChangeSide);
	EXPECT_EQ(Use->ApproachCoverStyle, D::LEFT);
	EXPECT_EQ(Use->ShootFromCoverStyle, D::LEFT);
	EXPECT_FALSE(Use->IsMoveToLinkedCoverState());

	Use->SetChangeSideState();
	EXPECT_EQ(Use->GetCurrentAnimationSet(), &Use->ShootFromCoverAnims.LeftStand);
	EXPECT_EQ(Use->CoverIdleAction, S::MOVE_TO_LINKED_COVER);
	EXPECT_TRUE(Use->IsMoveToLinkedCoverState());
	EXPECT_TRUE(Left->IsOccupantIncoming());

	Use->StopMove(true);
	EXPECT_EQ(Use->GetEndMoveAnim(), Use->ShootFromCoverAnims.LeftStand.MovePack.LeftFootStop);
	Use->StopMove(false);
	EXPECT_EQ(Use->GetEndMoveAnim(), Use->ShootFromCoverAnims.LeftStand.MovePack.RightFootStop);
}

TEST_F(FCoverSides, FrontAndNoneMoveLeftAndTheMostProperCoverIsAskedForEvenWhenTheMoveIsDropped)
{
	ACover* Left = SpawnPoint<ACover>(FVector(1000.0, -400.0, 0.0));
	ACover* Right = SpawnPoint<ACover>(FVector(1000.0, 400.0, 0.0));
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover, FVector(1000.0, 0.0, 0.0));
	Cover->LeftCover = Left;
	Cover->RightCover = Right;
	UCoverComponent* Use = Pawn->Cover;
	// The current system picks no animation set: a side change does nothing.
	Use->ChangeSide();
	EXPECT_EQ(Use->GetCurrentAnimationSet(), nullptr);
	EXPECT_EQ(Use->GetCoverState(), S::ENTER_COVER);
	EXPECT_EQ(Use->ApproachCoverStyle, D::LEFT);
	// No target: inside no cone, every move is dropped.
	EXPECT_FALSE(Use->MoveToLeftCover());
	EXPECT_TRUE(Use->MoveToMostPropperLinkedCoverRequest());
	EXPECT_EQ(Use->GetLinkedCover(), nullptr);
	EXPECT_EQ(Right->GetOccupant(), nullptr);

	GetPlayer()->SetActorLocation(FVector(3000.0, 0.0, 100.0));
	GiveTarget(Pawn, GetPlayer());
	for (const D Direction : {D::FRONT, D::NONE})
	{
		SCOPED_TRACE(int32(Direction));
		Use->MoveToAnotherCover(Direction);
		EXPECT_EQ(Use->GetLinkedCover(), Left);
		EXPECT_EQ(Left->GetOccupant(), Pawn);
		FReferencePointsManager::GetCovers().ReleaseReferencePoint(Left);
	}
	EXPECT_TRUE(Use->MoveToRightCover());
	EXPECT_EQ(Use->GetLinkedCover(), Right);
	// Both taken: nothing proper is left.
	ASSERT_TRUE(FReferencePointsManager::GetCovers().TryOccupyPoint(Left, SpawnAI(FVector(0.0, 0.0, 100.0))));
	Use->ShootFromCoverStyle = D::LEFT;
	EXPECT_FALSE(Use->MoveToMostPropperLinkedCoverRequest());
}

TEST_F(FCoverSides, NeighboursDoNotPlayTheSameCoverAnimationAtOnce)
{
	ACover* First = nullptr;
	ACover* Second = nullptr;
	ARefPointTestCharacter* Asker = SpawnInCover(First, FVector(1000.0, 0.0, 0.0), true);
	ARefPointTestCharacter* Neighbour = SpawnInCover(Second, FVector(1000.0, 600.0, 0.0), true);
	FCoversManager& Covers = FReferencePointsManager::GetCovers();
	ASSERT_TRUE(Covers.ActiveCoverUsers.Contains(Neighbour->Cover.Get()));
	// Both hold a crouch cover from the left and share one animation set (the side the entry
	// picked depends on the cone chosen, so it is set here).
	FillAllSets(Asker->Cover);
	Neighbour->Cover->ShootFromCoverAnims = Asker->Cover->ShootFromCoverAnims;
	for (ARefPointTestCharacter* Pawn : {Asker, Neighbour})
	{
		Pawn->Cover->ApproachCoverStyle = D::LEFT;
		Pawn->Cover->SetChangeSideState();
		ASSERT_EQ(Pawn->Cover->GetCurrentAnimationSet(), &Pawn->Cover->ShootFromCoverAnims.LeftCrouch);
	}
	EXPECT_TRUE(Covers.IsCoverAnimationInUse(S::CHANGE_SIDE, Asker->Cover));
	// The neighbour asked for a side change with the same asset.
	Neighbour->Cover->ChangeSide();
	Asker->Cover->ChangeSide();
	ASSERT_EQ(Neighbour->Cover->CoverIdleAction, S::CHANGE_SIDE);
	EXPECT_FALSE(Covers.IsCoverAnimationInUse(S::CHANGE_SIDE, Asker->Cover));
	// From its new side the neighbour's change plays another asset: no clash. A state without
	// an animation to compare never clashes.
	Neighbour->Cover->SetChangeSideState();
	Neighbour->Cover->ChangeSide();
	ASSERT_NE(Neighbour->Cover->GetChangeSideAnim(), Asker->Cover->GetChangeSideAnim());
	EXPECT_TRUE(Covers.IsCoverAnimationInUse(S::CHANGE_SIDE, Asker->Cover));
	EXPECT_TRUE(Covers.IsCoverAnimationInUse(S::ENTER_COVER, Asker->Cover));
	// After a registry reset nobody is a neighbour any more.
	Neighbour->Cover->SetChangeSideState();
	Neighbour->Cover->ChangeSide();
	ASSERT_FALSE(Covers.IsCoverAnimationInUse(S::CHANGE_SIDE, Asker->Cover));
	Covers.Reset();
	EXPECT_TRUE(Covers.IsCoverAnimationInUse(S::CHANGE_SIDE, Asker->Cover));
}
}
