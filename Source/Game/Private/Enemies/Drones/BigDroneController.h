#pragma once

// ABigDroneController: the big drone's AI: the drone controller, and the rocket salvo's keys.

#include "CoreMinimal.h"
#include "Enemies/Drones/DroneController.h"

#include "BigDroneController.generated.h"

UCLASS(Blueprintable)
class ABigDroneController : public ADroneController
{
	GENERATED_BODY()

public:
	// The drone's keys, then for a big drone "CanShootRockets" (false), "RocketsTriggerRange" and,
	// with a rocket launcher, "RocketsCooldownDuration".
	void AssignBlackboardValues(APawn* InPawn) override;
};
