/*
 * Picks controller and camera manager classes as constructor defaults and gives the test shake a
 * constant output.
 */
#include "CameraManagerTestTypes.h"

#include "Core/Framework/MyPlayerController.h"
#include "Player/VR/VRPlayerCameraManager.h"

ACameraManagerTestGameMode::ACameraManagerTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

AVRCameraTestController::AVRCameraTestController()
{
	// The camera manager is spawned while the controller initializes, so a later assignment would
	// not replace it.
	PlayerCameraManagerClass = AVRPlayerCameraManager::StaticClass();
}

AVRCameraTestGameMode::AVRCameraTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AVRCameraTestController::StaticClass();
}

UCameraManagerTestShake::UCameraManagerTestShake()
{
	OscillationDuration = 1.f;
	OscillationBlendInTime = 0.f;
	OscillationBlendOutTime = 0.f;
}

void UCameraManagerTestShake::DoUpdateShake(float /*DeltaTime*/, FVector& OutLocationOffset, FRotator& OutRotationOffset, float& OutFOVOffset)
{
	OutLocationOffset = FVector::ZeroVector;
	// Left unscaled: the shake's scale is applied outside this method, so 0.5 gives 5 degrees.
	OutRotationOffset = FRotator(PitchOffset, 0.f, 0.f);
	OutFOVOffset = 0.f;
}
