// The covers development map as content, played in this process: both soldiers claim a cover
// through the registry, walk in and go through hiding, shooting and leaving; the destroyed crate
// switches its cover off for good, the placer is gone, and the registry ends with every cover it
// still holds free.

#include "TestWorld.h"

#include "AI/Covers/Cover.h"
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
	EXPECT_EQ(FReferencePointsManager::GetCovers().FreePoints.Num(), 3);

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
	EXPECT_EQ(FReferencePointsManager::GetCovers().FreePoints.Num(), 2);
	EXPECT_TRUE(FReferencePointsManager::GetCovers().OccupiedPoints.IsEmpty());
	EXPECT_FALSE(FReferencePointsManager::GetCovers().FreePoints.Contains(Crouch));
}
