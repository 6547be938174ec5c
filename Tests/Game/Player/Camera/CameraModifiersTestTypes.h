#pragma once

// The camera modifier tests' world: the game's framework with the game's player controller (so
// the game's camera manager and modifiers) possessing the player character; and a shake whose
// rotation is known at every moment.

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"

#include "CameraModifiersTestTypes.generated.h"

UCLASS()
class ACameraModifiersTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ACameraModifiersTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Holds the view 3 degrees up for half a second, no blends.
UCLASS()
class UCameraModifiersTestShake : public UCameraShakeBase
{
	GENERATED_BODY()

public:
	UCameraModifiersTestShake();

	static constexpr double PitchOffset = 3.0;

protected:
	void DoUpdateShake(float DeltaTime, FVector& OutLocationOffset, FRotator& OutRotationOffset, float& OutFOVOffset) override;
};

class UCursorSnapSphereComponent;

// A plain actor the controller's aim-assist trace takes as a target.
UCLASS()
class ACameraModifiersSnapTarget : public AActor
{
	GENERATED_BODY()

public:
	ACameraModifiersSnapTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCursorSnapSphereComponent> SnapSphere;
};
