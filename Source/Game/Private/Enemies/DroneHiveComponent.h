#pragma once

// UDroneHiveComponent: a drone's place in its hive's swarm. The flying movement adds the offset
// velocity it gives to the drone's requested move, so that drones of one hive keep apart.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "DroneHiveComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDroneHiveComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// The drone's flocking offset velocity for MaxSpeed; zero without a swarm contribution.
	virtual FVector CalculateFlockingOffset(float MaxSpeed) const;

	// The swarm's push on this drone, as a fraction of the maximum speed per axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	FVector FlockingOffset = FVector::ZeroVector;
};
