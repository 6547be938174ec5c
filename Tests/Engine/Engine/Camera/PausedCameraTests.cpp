// A paused world holds its cameras still unless it lets them move while paused.
#include "CameraTestTypes.h"

#include "Camera/PlayerCameraManager.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

TEST(PausedCamera, FollowsItsTargetWhilePausedOnlyWhenTheWorldAllowsIt)
{
	for (const bool bMoveable : {false, true})
	{
		// A new world per pass keeps the pause and the flag of one case out of the next.
		FTestWorld World;
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		APlayerController* PC = World.GetPlayerController(0);
		ASSERT_NE(PC, nullptr);
		ACameraTestTarget* Target = World.Spawn<ACameraTestTarget>(ACameraTestTarget::StaticClass(), FTransform(FVector(300.0, 0.0, 0.0)));
		PC->SetViewTargetWithBlend(Target, 0.0f);
		// One unpaused frame puts the camera at X 300, so a held view can be told from one that
		// was never computed.
		World.Step(1);
		ASSERT_TRUE(PC->PlayerCameraManager->GetCameraLocation().Equals(FVector(300.0, 0.0, 0.0)));

		World.GetWorld()->bIsCameraMoveableWhenPaused = bMoveable;
		World.SetPaused(true);
		ASSERT_TRUE(World.GetWorld()->IsPaused());
		Target->SetActorLocation(FVector(300.0, 50.0, 0.0));
		World.Step(2);

		// The target now stands at Y 50; a held camera still reports Y 0, the position from before
		// the pause.
		const FVector Expected = bMoveable ? FVector(300.0, 50.0, 0.0) : FVector(300.0, 0.0, 0.0);
		EXPECT_TRUE(PC->PlayerCameraManager->GetCameraLocation().Equals(Expected)) << bMoveable << " " << *PC->PlayerCameraManager->GetCameraLocation().ToString();
	}
}
