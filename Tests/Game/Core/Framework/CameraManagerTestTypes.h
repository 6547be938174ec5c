#pragma once

// The camera tests' game modes: the engine's, with the game's player controller (and so the game's
// camera manager), or with a controller on the VR camera manager; and shakes with a known offset.

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/GameModeBase.h"

#include "CameraManagerTestTypes.generated.h"

UCLASS()
class ACameraManagerTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ACameraManagerTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The game's controller on the VR camera manager.
UCLASS()
class AVRCameraTestController : public AMyPlayerController
{
	GENERATED_BODY()

public:
	AVRCameraTestController();
};

UCLASS()
class AVRCameraTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AVRCameraTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Tilts the view up by PitchOffset x its scale for its whole second, no blending.
UCLASS()
class UCameraManagerTestShake : public UCameraShakeBase
{
	GENERATED_BODY()

public:
	UCameraManagerTestShake();

	static constexpr float PitchOffset = 10.f;

protected:
	void DoUpdateShake(float DeltaTime, FVector& OutLocationOffset, FRotator& OutRotationOffset, float& OutFOVOffset) override;
};

// A second class, for a reduction of its own.
UCLASS()
class UCameraManagerTestStrongShake : public UCameraManagerTestShake
{
	GENERATED_BODY()
};
