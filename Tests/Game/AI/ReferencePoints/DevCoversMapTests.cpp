// The covers development map as content, played in this process: both soldiers claim a cover
// through the registry, walk in and go through hiding, shooting and leaving; the destroyed crate
// switches its cover off for good, the placer is gone, and the registry ends with every cover it
// still holds free. The group beside them joins one leader that shares the ring round the player,
// each member holding a sector of it, turns aggressive one member after another, keeps inside its fight area (which brings its linked
// area along) and its first member changes side in its cover.

#include "TestWorld.h"

#include "AI/AICircleSectorComponent.h"
#include "AI/AIFightAreaBoundsVolume.h"
#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/Cover.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/TargetPointComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "GameFramework/PlayerController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Covers/CoverPlacer.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"

#include <gtest/gtest.h>

TEST(DevCoversMap, SoldiersClaimWalkInHideShootAndLeaveAndTheCrateSwitchesItsCoverOff)
{
	FReferencePointsManager::GetCovers().Reset();
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevCovers");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	TArray<UCoverComponent*> Users;
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		if (It->ActorHasTag(FName(TEXT("CoverUser"))))
		{
			Users.Add(It->FindComponentByClass<UCoverComponent>());
		}
	}
	ASSERT_EQ(Users.Num(), 2);
	ACover* Crouch = nullptr;
	for (TActorIterator<ACover> It(World); It; ++It)
	{
		Crouch = It->GetName() == TEXT("CrouchCover") ? *It : Crouch;
	}
	ASSERT_NE(Crouch, nullptr);
	EXPECT_EQ(TActorIterator<ACoverPlacer>(World) ? 1 : 0, 0);
	EXPECT_EQ(FReferencePointsManager::GetCovers().FreePoints.Num(), 6);

	TSet<ECoverActionState> Seen;
	for (int32 Frame = 0; Frame < 60 * 12; ++Frame)
	{
		TestWorld.Step();
		for (const UCoverComponent* User : Users)
		{
			Seen.Add(User->GetCoverState());
		}
	}
	for (const ECoverActionState State : {ECoverActionState::ENTER_COVER, ECoverActionState::IDLE, ECoverActionState::BLEND_IDLE_TO_SHOOT,
			 ECoverActionState::SHOOT_FROM_COVER, ECoverActionState::LEAVE_COVER})
	{
		EXPECT_TRUE(Seen.Contains(State)) << int32(State);
	}
	for (const UCoverComponent* User : Users)
	{
		EXPECT_EQ(User->GetCoverState(), ECoverActionState::NONE);
		EXPECT_FALSE(User->HasReferencePoint());
	}
	EXPECT_FALSE(Crouch->bIsActive);
	EXPECT_FALSE(FReferencePointsManager::GetCovers().FreePoints.Contains(Crouch));
	// The soldiers' other covers are free again; only the group's covers may still be held.
	for (const TWeakObjectPtr<AReferencePointOnMap>& Point : FReferencePointsManager::GetCovers().OccupiedPoints)
	{
		EXPECT_TRUE(Point.IsValid() && Point->GetName().StartsWith(TEXT("GroupCover"))) << (Point.IsValid() ? *Point->GetName() : TEXT("gone"));
	}
}

TEST(DevCoversMap, TheGroupTakesThePlayerTurnsAggressiveInTurnKeepsToItsFightAreaAndChangesSide)
{
	FReferencePointsManager::GetCovers().Reset();
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevCovers");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	TMap<FString, APawn*> Members;
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		if (It->ActorHasTag(FName(TEXT("GroupUser"))))
		{
			Members.Add(It->GetName(), *It);
		}
	}
	ASSERT_EQ(Members.Num(), 3);
	TMap<FString, AActor*> Named;
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		Named.Add(It->GetName(), *It);
	}
	ACover* Left = Cast<ACover>(Named.FindRef(TEXT("GroupCoverLeft")));
	ACover* Middle = Cast<ACover>(Named.FindRef(TEXT("GroupCoverMiddle")));
	AAIFightAreaBoundsVolume* FightArea = Cast<AAIFightAreaBoundsVolume>(Named.FindRef(TEXT("FightArea")));
	AAIFightAreaBoundsVolume* FlankArea = Cast<AAIFightAreaBoundsVolume>(Named.FindRef(TEXT("FlankArea")));
	ASSERT_TRUE(Left && Middle && FightArea && FlankArea);
	EXPECT_EQ(Left->RightCover, Middle);
	EXPECT_EQ(Middle->LeftCover, Left);

	TMap<FString, double> AggressiveAt;
	bool bChangedSide = false;
	for (int32 Frame = 0; Frame < 60 * 8; ++Frame)
	{
		TestWorld.Step();
		for (const TPair<FString, APawn*>& Member : Members)
		{
			const ABaseAIController* Controller = Cast<ABaseAIController>(Member.Value->GetController());
			ASSERT_NE(Controller, nullptr);
			if (Controller->AIStateComponent->AIState == EAIState::AGGRESIVE && !AggressiveAt.Contains(Member.Key))
			{
				AggressiveAt.Add(Member.Key, World->GetTimeSeconds());
			}
			const UCoverComponent* Claimant = Member.Value->FindComponentByClass<UCoverComponent>();
			bChangedSide |= Member.Key == TEXT("GroupA") && Claimant->ApproachCoverStyle == ECoverDirection::RIGHT;
		}
	}

	// One leader with the ring, the player its one target, a sector held by each member.
	AAIGroupLeader* Leader = nullptr;
	for (const TPair<FString, APawn*>& Member : Members)
	{
		const ABaseAIController* Controller = Cast<ABaseAIController>(Member.Value->GetController());
		AAIGroupLeader* Its = Controller->AIGroupComponent->GetLeader();
		ASSERT_NE(Its, nullptr);
		EXPECT_TRUE(!Leader || Leader == Its);
		Leader = Its;
		const FCircleSector Sector = Controller->AICircleSectorComponent->GetCircleSector();
		EXPECT_FALSE(Sector.MinYaw == 0.f && Sector.MaxYaw == 0.f) << *Member.Key << " has no sector";
		EXPECT_TRUE(Its->bUseCircleComponent);
		EXPECT_EQ(Its->GetNumTargets(), 1);

		// Inside the fight area it entered, the linked flank area active with it.
		const UFightAreaUserComponent* Areas = Member.Value->FindComponentByClass<UFightAreaUserComponent>();
		ASSERT_NE(Areas, nullptr);
		EXPECT_TRUE(Areas->GetActiveFightAreas().Contains(FightArea)) << *Member.Key;
		EXPECT_TRUE(Areas->GetActiveFightAreas().Contains(FlankArea)) << *Member.Key;
		EXPECT_TRUE(Areas->LocationInFightArea(Member.Value->GetActorLocation())) << *Member.Key;
	}

	// Aggressive one after another, not in one frame.
	ASSERT_EQ(AggressiveAt.Num(), 3);
	TArray<double> Times;
	AggressiveAt.GenerateValueArray(Times);
	Times.Sort();
	EXPECT_LT(Times[0], Times[1]);
	EXPECT_LT(Times[1], Times[2]);

	EXPECT_TRUE(bChangedSide) << "the first member came in on the left of its cover and changes to the right";

	// The player's target points: the humanoids get a socket of their own type's list.
	APawn* Player = World->GetFirstPlayerController()->GetPawn();
	UTargetPointComponent* Points = Player->FindComponentByClass<UTargetPointComponent>();
	ASSERT_NE(Points, nullptr);
	FVector Point;
	EXPECT_TRUE(Points->PeekTargetPointForActor(Members.FindRef(TEXT("GroupA")), EAIType::Humanoid, false, Point));
	FVector Fallback;
	EXPECT_TRUE(Points->PeekTargetPointForActor(Members.FindRef(TEXT("GroupC")), EAIType::Sniper, false, Fallback));
	EXPECT_GT(Point.Z, Fallback.Z) << "the humanoids aim at the head, the sniper at the default pelvis";
}
