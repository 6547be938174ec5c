// The development crime-scene map with the project's content: its driver enters the scene, turns
// the camera onto each clue in turn and scans it, lifts the glass's block, and the scene ends with
// the player given back.

#include "Dev/DevCSIDriver.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/Investigation/CSIComponent.h"
#include "LevelFlow/Investigation/CSIInitializer.h"
#include "LevelFlow/Investigation/InvestigationHelper.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DevCrimeSceneMapTests
{
// The test sends no input of its own: it steps the world, samples the scene after each frame and
// judges the run by the states it collected.
TEST(DevCrimeSceneMap, TheDriverInvestigatesEveryClueAndTheSceneEnds)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevCrimeScene");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ACSIInitializer* Scene = nullptr;
	for (TActorIterator<ACSIInitializer> It(World.GetWorld()); It; ++It)
	{
		Scene = *It;
	}
	ASSERT_NE(Scene, nullptr);
	ASSERT_EQ(Scene->InvestigationHelpers.Num(), 3);
	EXPECT_TRUE(Scene->IsCSIActive());
	EXPECT_NE(Scene->CSIWidgetPtr, nullptr) << "the overlay of the content";
	AFPPCharacter* Player = Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn());
	ASSERT_NE(Player, nullptr);
	// Taken before the loop's first step, so the position check at the end compares with where the
	// player stood before entering.
	const FVector Start = Player->GetActorLocation();
	EXPECT_EQ(Scene->FPPCharacter, Player) << "the player is there when the map's scene begins play";
	EXPECT_NE(Scene->AimPressedBindingHandle, INDEX_NONE);

	TArray<FString> States;
	bool bWasBlocked = false;
	// The cap of 1200 frames makes a stuck scene fail the assertion below instead of looping
	// forever.
	for (int32 Frame = 0; Frame < 60 * 20 && !Scene->GetIsInvestigated(); ++Frame)
	{
		World.Step(1);
		const FString State = ADevCSIDriver::DescribeState(*Scene);
		// Repeats in a row collapse into one entry, so the list doesn't depend on how long a state
		// lasts; a state that returns later, like Searching, is added again.
		if (States.IsEmpty() || States.Last() != State)
		{
			States.Add(State);
		}
		// Latched every frame, because the block is lifted again before the scene ends.
		bWasBlocked |= Scene->bInvestigationBlocked;
	}
	ASSERT_TRUE(Scene->GetIsInvestigated()) << *FString::Join(States, TEXT(", "));
	for (const AInvestigationHelper* Clue : Scene->InvestigationHelpers)
	{
		EXPECT_TRUE(Clue->CSIComponent->bInvestigated) << *Clue->GetName();
	}
	EXPECT_TRUE(bWasBlocked);
	// Investigated can close the list because the state is sampled before the loop condition sees
	// the flag. Only the glass is followed by a blocked search.
	EXPECT_EQ(States, (TArray<FString>{TEXT("Available"), TEXT("Blending in"), TEXT("Searching"), TEXT("Scanning Clue_Knife"), TEXT("Outcome"),
						  TEXT("Searching"), TEXT("Scanning Clue_Glass"), TEXT("Outcome"), TEXT("Searching (blocked)"), TEXT("Searching"),
						  TEXT("Scanning Clue_Ash"), TEXT("Outcome"), TEXT("Success pending"), TEXT("Closing"), TEXT("Investigated")}));
	EXPECT_FALSE(Scene->IsCSIActive());
	EXPECT_TRUE(Player->GetActorLocation().Equals(Start, 2.0)) << "back where the player entered";
	EXPECT_FALSE(Player->DetectiveModeComponent->GetIsActive());
}
} // namespace DevCrimeSceneMapTests
