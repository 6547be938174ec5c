// The crowd development map played in a test world: the crowd stands dressed with its leaders set
// up and registered, the two sublevels stream in one after the other, and the walk opens fog cells.

#include "TestWorld.h"

#include "AI/AIGroupLeaderController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Enemies/CrowdGroupLeader.h"
#include "Engine/LevelStreaming.h"
#include "EngineUtils.h"
#include "LevelFlow/CrowdSpawnGroupComponent.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

TEST(DevCrowdMap, TheCrowdStandsTheSublevelsStreamAndTheWalkOpensTheFog)
{
	// The capture starts before the world is made, so that lines logged while the map loads are
	// caught as well.
	FScopedLogCapture Capture;
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevCrowd");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UCrowdSpawnGroupComponent* Crowd = nullptr;
	// Crowd stays null on an actor of another name, or on one without the component, so the search
	// goes on until it is found or the actors run out.
	for (TActorIterator<AActor> It(World.GetWorld()); It && !Crowd; ++It)
	{
		Crowd = It->GetName() == TEXT("MarketCrowd") ? It->FindComponentByClass<UCrowdSpawnGroupComponent>() : nullptr;
	}
	ASSERT_NE(Crowd, nullptr);

	// Spawning, streaming and the walk all take simulated time; every check below reads the state
	// after these five seconds.
	World.AdvanceSeconds(5.0);
	EXPECT_EQ(Crowd->GetSpawnedGroupActors().Num(), 6);
	ASSERT_EQ(Crowd->GetSpawnedLeaders().Num(), 3) << "groups of two";
	// The list holds weak pointers: a leader destroyed in the meantime gives null here and ends
	// the test.
	for (const TWeakObjectPtr<ACrowdGroupLeader>& Each : Crowd->GetSpawnedLeaders())
	{
		const ACrowdGroupLeader* Leader = Each.Get();
		ASSERT_NE(Leader, nullptr);
		EXPECT_EQ(Leader->CrowdID, 3);
		EXPECT_NE(Leader->GetCrowdManager(), nullptr);
		const AAIGroupLeaderController* Controller = Cast<AAIGroupLeaderController>(Leader->GetController());
		ASSERT_TRUE(Controller && Controller->GetBlackboardComponent());
		EXPECT_GT(Controller->GetBlackboardComponent()->GetValueAsFloat(TEXT("MovementVolumeHalfSize")), 0.f);
		EXPECT_TRUE(Controller->GetBlackboardComponent()->GetValueAsBool(TEXT("DestroyAtEscapePoint")));
	}
	// This loop checks whichever sublevels the world lists; the captured lines below pin their
	// names and their number.
	for (const ULevelStreaming* Level : World.GetWorld()->GetStreamingLevels())
	{
		EXPECT_TRUE(Level->IsLevelVisible()) << *Level->GetWorldAssetPackageName();
	}
	EXPECT_TRUE(Capture.Contains(TEXT("Sublevel MAP_DevCrowd_Stalls streamed in and visible")));
	EXPECT_TRUE(Capture.Contains(TEXT("Sublevel MAP_DevCrowd_Awnings streamed in and visible")));
	EXPECT_TRUE(Capture.Contains(TEXT("All 2 sublevels streamed")));
	EXPECT_TRUE(Capture.Contains(TEXT("MovementVolumeHalfSize"))) << "the leaders with their blackboard values";

	const AMyGameState* State = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(State && State->FogOfWar);
	FFogOfWarLevelData* Fog = State->FogOfWar->FindLevel(State->FogOfWar->ActiveLevel);
	ASSERT_NE(Fog, nullptr);
	int32 Visited = 0;
	for (const int32 Word : Fog->VisitedPlaces)
	{
		// Bits &= Bits - 1 clears the lowest set bit, so the loop runs once for each visited
		// place: 1011 becomes 1010, 1000, then 0, which counts three. The cast to uint32 keeps the
		// subtraction from overflowing when only the top bit is set.
		for (uint32 Bits = uint32(Word); Bits; Bits &= Bits - 1)
		{
			++Visited;
		}
	}
	EXPECT_GT(Visited, 5) << "the diagonal walk crosses cells";
	EXPECT_TRUE(Capture.Contains(TEXT("Fog cell ")));
}
