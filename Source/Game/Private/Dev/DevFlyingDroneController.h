#pragma once

// ADevFlyingDroneController: flies its development drone to the drone's destination along the
// flying navigation data once the map is there, and logs the flight: its start, the drone's
// place, speed, turning rate and height band every half second, and its arrival.

#include "CoreMinimal.h"
#include "AIController.h"

#include "DevFlyingDroneController.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevFlyingDrone, Log, All);

UCLASS()
class ADevFlyingDroneController : public AAIController
{
	GENERATED_BODY()

public:
	ADevFlyingDroneController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result) override;

	bool HasStarted() const { return bStarted; }
	bool HasArrived() const { return bArrived; }

private:
	bool bStarted = false;
	bool bArrived = false;
	float FlySeconds = 0.f;
	float SinceReport = 0.f;
};
