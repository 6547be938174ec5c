#pragma once

// FSuicideDroneProperties: the suicide drone's tuning; so far what its alert chain reads.

#include "CoreMinimal.h"

#include "SuicideDroneProperties.generated.h"

USTRUCT(BlueprintType)
struct FSuicideDroneProperties
{
	GENERATED_BODY()

	// Drones within this distance (cm) hear of the intruder, one at a time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float AlertRadius = 2000.f;

	// Mean and half-width of the wait before an alerted drone passes the alert on, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float AlertAlliesDelay = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Drone")
	float AlertAlliesDelayDeviation = 0.f;
};
