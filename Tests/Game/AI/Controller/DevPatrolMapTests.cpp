// The patrol development map as content, played in this process: the guard walks its three
// waypoints to the route's end, the loop guard takes a linked cover, the soft background guard
// drops its patrol when the player comes near and the ally reaches its post.

#include "TestWorld.h"

#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/WaypointSystem.h"
#include "Characters/AICharacter.h"
#include "Dev/DevPatrolDirector.h"
#include "Engine/World.h"
#include "EngineUtils.h"

#include <gtest/gtest.h>

namespace
{
AAICharacter* FindPawn(UWorld* World, const TCHAR* Name)
{
	for (TActorIterator<AAICharacter> It(World); It; ++It)
	{
		if (It->GetName().StartsWith(Name))
		{
			return *It;
		}
	}
	return nullptr;
}

UWaypointSystem* PatrolOf(const AAICharacter* Pawn)
{
	const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	return Controller ? Controller->WaypointSystem.Get() : nullptr;
}
}

TEST(DevPatrolMap, GuardsWalkTheirRoutesTakeACoverAndDropTheSoftPatrol)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevPatrol");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	UWaypointSystem* Route = PatrolOf(FindPawn(World, TEXT("RouteGuard")));
	UWaypointSystem* Loop = PatrolOf(FindPawn(World, TEXT("LoopGuard")));
	UWaypointSystem* Soft = PatrolOf(FindPawn(World, TEXT("SoftGuard")));
	UWaypointSystem* Ally = PatrolOf(FindPawn(World, TEXT("Ally")));
	ASSERT_TRUE(Route && Loop && Soft && Ally);
	EXPECT_TRUE(Soft->bBackgroundWaypoint);

	bool bCoverTaken = false;
	bool bRouteEnded = false;
	bool bAllyArrived = false;
	for (int32 Frame = 0; Frame < 60 * 20; ++Frame)
	{
		TestWorld.Step();
		bCoverTaken |= Loop->HeldReferencePoint.IsValid() && Loop->bArrived;
		bRouteEnded |= Route->State == EWaypointSystemState::IDLE && Route->GetCurrentAIWaypoint() && Route->GetCurrentAIWaypoint()->GetName().StartsWith(TEXT("RouteEvent"));
		bAllyArrived |= Ally->bArrived;
	}
	EXPECT_TRUE(bRouteEnded) << "the guard walked wait, trigger and event to the route's end";
	EXPECT_TRUE(bCoverTaken) << "the loop guard stood in a linked cover";
	EXPECT_FALSE(Soft->bBackgroundWaypoint) << "the soft background patrol was dropped";
	EXPECT_TRUE(bAllyArrived);
	EXPECT_NE(Loop->State, EWaypointSystemState::STOPPED) << "the loop goes on";
}
