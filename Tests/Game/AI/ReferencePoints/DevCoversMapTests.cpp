// The covers development map as content, played in this process: both soldiers claim a cover
// through the registry, walk in and go through hiding, shooting and leaving; the destroyed crate
// switches its cover off for good, the placer is gone, and the registry ends with every cover it
// still holds free. The group beside them joins one leader that shares the ring round the player,
// each member holding a sector of it of its own, turns aggressive one member after another, keeps inside its fight area (which brings
// its linked area along) and its first member changes side in its cover and moves on to the linked cover beside it.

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

TEST(DevCoversMap, TheGroupSpreadsRoundThePlayerTurnsAggressiveInTurnKeepsToItsFightAreaAndMovesAlongTheCoverRow)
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
	bool bSentToMiddle = false;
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
			bSentToMiddle |= Member.Key == TEXT("GroupA") && Claimant->GetLinkedCover() == Middle;
		}
	}

	// One leader with the ring, the player its one target, a part of the ring held by each member.
	AAIGroupLeader* Leader = nullptr;
	TArray<FCircleSector> Sectors;
	for (const TPair<FString, APawn*>& Member : Members)
	{
		const ABaseAIController* Controller = Cast<ABaseAIController>(Member.Value->GetController());
		AAIGroupLeader* Its = Controller->AIGroupComponent->GetLeader();
		ASSERT_NE(Its, nullptr);
		EXPECT_TRUE(!Leader || Leader == Its);
		Leader = Its;
		const FCircleSector Sector = Controller->AICircleSectorComponent->GetCircleSector();
		EXPECT_FALSE(Sector.MinYaw == 0.f && Sector.MaxYaw == 0.f) << *Member.Key << " has no sector";
		EXPECT_FALSE(Sector.IsFullCircle()) << *Member.Key << " still holds the whole ring";
		Sectors.Add(Sector);
		EXPECT_TRUE(Its->bUseCircleComponent);
		EXPECT_EQ(Its->GetNumTargets(), 1);

		// Inside the fight area it entered, the linked flank area active with it.
		const UFightAreaUserComponent* Areas = Member.Value->FindComponentByClass<UFightAreaUserComponent>();
		ASSERT_NE(Areas, nullptr);
		EXPECT_TRUE(Areas->GetActiveFightAreas().Contains(FightArea)) << *Member.Key;
		EXPECT_TRUE(Areas->GetActiveFightAreas().Contains(FlankArea)) << *Member.Key;
		EXPECT_TRUE(Areas->LocationInFightArea(Member.Value->GetActorLocation())) << *Member.Key;
	}

	// No bearing round the player lies in two members' sectors.
	const auto Holds = [](const FCircleSector& Sector, float Bearing)
	{
		return Sector.MinYaw <= Sector.MaxYaw ? Bearing >= Sector.MinYaw && Bearing <= Sector.MaxYaw : Bearing >= Sector.MinYaw || Bearing <= Sector.MaxYaw;
	};
	for (float Bearing = 0.5f; Bearing < 360.f; Bearing += 1.f)
	{
		int32 Holders = 0;
		for (const FCircleSector& Sector : Sectors)
		{
			Holders += Holds(Sector, Bearing) ? 1 : 0;
		}
		EXPECT_LE(Holders, 1) << "bearing " << Bearing;
	}

	// Aggressive one after another, not in one frame.
	ASSERT_EQ(AggressiveAt.Num(), 3);
	TArray<double> Times;
	AggressiveAt.GenerateValueArray(Times);
	Times.Sort();
	EXPECT_LT(Times[0], Times[1]);
	EXPECT_LT(Times[1], Times[2]);

	EXPECT_TRUE(bChangedSide) << "the first member came in on the left of its cover and changes to the right";
	// It went on to the cover on its right, which took it in; the one it left is free again.
	EXPECT_TRUE(bSentToMiddle);
	const UCoverComponent* FirstClaimant = Members.FindRef(TEXT("GroupA"))->FindComponentByClass<UCoverComponent>();
	EXPECT_EQ(FirstClaimant->GetReferencePoint(), Middle);
	EXPECT_EQ(FirstClaimant->GetLinkedCover(), nullptr);
	EXPECT_TRUE(FReferencePointsManager::GetCovers().FreePoints.Contains(Left));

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
