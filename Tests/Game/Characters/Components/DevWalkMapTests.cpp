// The walking development map as content, played in this process: the character is possessed by
// its path walker, finds a path that bends round both walls, and walks it to the destination with
// its footstep sounds.

#include "TestWorld.h"

#include "AI/Navigation/NavigationTypes.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Dev/DevPathWalkerController.h"
#include "Dev/DevWalkingCharacter.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Navigation/PathFollowingComponent.h"

#include <gtest/gtest.h>

TEST(DevWalkMap, TheCharacterWalksRoundBothWallsToItsDestination)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevWalk");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();

	ADevWalkingCharacter* Walker = nullptr;
	for (TActorIterator<ADevWalkingCharacter> It(World); It; ++It)
	{
		Walker = *It;
	}
	ASSERT_NE(Walker, nullptr);
	EXPECT_TRUE(Walker->GetCharacterMovement()->IsA<UAIMovementComponent>());
	EXPECT_TRUE(Walker->GetMesh()->IsA<UMySkeletalMeshComponent>());
	EXPECT_NE(Walker->FindComponentByClass<UALSComponent>(), nullptr);
	ADevPathWalkerController* Controller = Cast<ADevPathWalkerController>(Walker->GetController());
	ASSERT_NE(Controller, nullptr);

	TestWorld.Step(2);
	ASSERT_TRUE(Controller->HasStarted());
	const FNavPathSharedPtr Path = Controller->GetPathFollowingComponent()->GetPath();
	ASSERT_TRUE(Path.IsValid());
	// Start, a corner or more round each wall's free end, the destination.
	const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
	ASSERT_GE(Points.Num(), 4);
	bool bRoundWest = false;
	bool bRoundEast = false;
	for (const FNavPathPoint& Point : Points)
	{
		bRoundWest |= Point.Location.Y > 400.0 && FMath::Abs(Point.Location.X + 300.0) < 150.0;
		bRoundEast |= Point.Location.Y < -400.0 && FMath::Abs(Point.Location.X - 300.0) < 150.0;
	}
	EXPECT_TRUE(bRoundWest);
	EXPECT_TRUE(bRoundEast);

	// About 4000 units at 400 a second.
	double MaxY = -1e9;
	double MinYPastWest = 1e9;
	for (int32 Second = 0; Second < 30 && !Controller->HasArrived(); ++Second)
	{
		for (int32 Frame = 0; Frame < 10; ++Frame)
		{
			TestWorld.AdvanceSeconds(0.1);
			const FVector At = Walker->GetActorLocation();
			MaxY = FMath::Max(MaxY, At.Y);
			if (At.X > -300.0)
			{
				MinYPastWest = FMath::Min(MinYPastWest, At.Y);
			}
		}
	}
	ASSERT_TRUE(Controller->HasArrived());
	EXPECT_LT(FVector::Dist2D(Walker->GetActorLocation(), Walker->WalkDestination), 60.0);
	EXPECT_GT(MaxY, 400.0);
	EXPECT_LT(MinYPastWest, -400.0);
	// A footstep every half second of a walk of about ten.
	EXPECT_GE(Controller->GetFootstepsPlayed(), 10);
}
