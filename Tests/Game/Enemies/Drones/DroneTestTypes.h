#pragma once

// Drones of the drone suite: one whose mesh runs the drone's anim instance, and a pawn that is no
// drone for the controllers.

#include "CoreMinimal.h"
#include "Enemies/Drones/Drone.h"
#include "GameFramework/Pawn.h"

#include "DroneTestTypes.generated.h"

UCLASS()
class AAnimatedTestDrone : public ADrone
{
	GENERATED_BODY()

public:
	void PostInitializeComponents() override;
};

UCLASS()
class ANotADroneTestPawn : public APawn
{
	GENERATED_BODY()

public:
	ANotADroneTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
