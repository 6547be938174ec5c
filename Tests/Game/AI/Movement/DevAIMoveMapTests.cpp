// The AI movement development map as content, played in this process: the walker is on the
// game's navigation mesh and starts with a root-motion turn montage, then walks to its
// destination; the drone flies the flying navigation data to its destination inside its height
// band over the marked floor.

#include "TestWorld.h"

#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Navigation/FloatingNavMesh.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Dev/DevFlyingDrone.h"
#include "Dev/DevFlyingDroneController.h"
#include "Dev/DevPathWalkerController.h"
#include "Dev/DevWalkingCharacter.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Navigation/PathFollowingComponent.h"

#include <gtest/gtest.h>

// The flow is load, find, check the start, then watch frame by frame; an early fatal check ends
// the test before a missing actor or component is used.
TEST(DevAIMoveMap, TheWalkerTurnsByMontageAndTheDroneFliesInItsBand)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevAIMove");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	ADevWalkingCharacter* Walker = nullptr;
	// If the map held several walkers the last one would win; with none the pointer stays null and
	// the check below ends the test.
	for (TActorIterator<ADevWalkingCharacter> It(World); It; ++It)
	{
		Walker = *It;
	}
	ADevFlyingDrone* Drone = nullptr;
	for (TActorIterator<ADevFlyingDrone> It(World); It; ++It)
	{
		Drone = *It;
	}
	ASSERT_TRUE(Walker && Drone);
	ADevPathWalkerController* WalkerController = Cast<ADevPathWalkerController>(Walker->GetController());
	ADevFlyingDroneController* DroneController = Cast<ADevFlyingDroneController>(Drone->GetController());
	ASSERT_TRUE(WalkerController && DroneController);
	UAIMovementComponent* Walking = Cast<UAIMovementComponent>(Walker->GetCharacterMovement());
	ASSERT_NE(Walking, nullptr);
	ASSERT_EQ(Walking->TurnMontages.Num(), 3);

	TestWorld.Step(2);
	ASSERT_TRUE(WalkerController->HasStarted());
	ASSERT_TRUE(DroneController->HasStarted());
	EXPECT_TRUE(WalkerController->GetPathFollowingComponent()->GetNavData()->IsA<ACustomRecastNavMesh>());
	EXPECT_TRUE(DroneController->GetPathFollowingComponent()->GetNavData()->IsA<AFloatingNavMesh>());

	bool bTurned = false;
	bool bInBand = false;
	// The loop stops when both have arrived, or after 60 * 20 = 1200 frames. Running out of frames
	// is not a failure here; the arrival checks below then show which of the two was late.
	for (int32 Frame = 0; Frame < 60 * 20 && !(WalkerController->HasArrived() && DroneController->HasArrived()); ++Frame)
	{
		TestWorld.Step(1);
		// Latched across frames, because the montage may be long over by the time the loop ends.
		bTurned |= Walking->IsTurnAnimationPlaying();
		float Min = 0.f;
		float Max = 0.f;
		Drone->GetFloatingMovement()->GetMinMaxThresholds(Min, Max);
		// 400 - 112.5 = 287.5 and 400 + 112.5 = 512.5. Both limits have to match in the same
		// frame, and one such frame is enough, so a different band at the start does no harm.
		bInBand |= FMath::IsNearlyEqual(Min, 287.5f) && FMath::IsNearlyEqual(Max, 512.5f);
	}
	EXPECT_TRUE(bTurned) << "the walker starts facing away: a half-turn montage";
	EXPECT_TRUE(bInBand) << "400 above the marked floor, 100 + 12.5 either side";
	EXPECT_TRUE(WalkerController->HasArrived());
	EXPECT_TRUE(DroneController->HasArrived());
	// The walker is measured in the plane, since a character's location is its capsule centre and
	// not its feet. The drone is measured in space, because height is part of its goal.
	EXPECT_LT(FVector::Dist2D(Walker->GetActorLocation(), Walker->WalkDestination), 100.0) << *Walker->GetActorLocation().ToString();
	EXPECT_LT(FVector::Dist(Drone->GetActorLocation(), Drone->FlyDestination), 150.0) << *Drone->GetActorLocation().ToString();
}
