#pragma once

// UDroneHiveComponent: makes the small drones fly as one swarm. Every drone in its world's list of
// active drones is a potential neighbour; the component sums separation, alignment and cohesion
// over them into a flocking offset that the flying movement adds to the drone's requested move.
// Calm flight and the AGGRESIVE state have their own set; the drone's controller switches them.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "Enemies/Drones/DroneHiveParameters.h"

#include "DroneHiveComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDroneHiveComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDroneHiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	// Nothing of its own happens per tick.
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// The aggressive set in the AGGRESIVE state, the default set in every other.
	void OnAIStateChanged(EAIState NewState);

	// The flocking offset of this frame for a drone flying at most MaxSpeed (a velocity).
	FVector CalculateFlockingOffset(float MaxSpeed);

	// Pure separation: a fighting swarm only keeps its drones apart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	FDroneHiveParameters AggressiveParameters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	FDroneHiveParameters DefaultParameters;

	// All zero before begin play, so every term is zero.
	const FDroneHiveParameters& GetCurrentParameters() const { return CurrentParameters; }
	// What the last offset was computed from.
	float GetLastMaxSpeed() const { return LastMaxSpeed; }
	const FVector& GetLastOwnerLocation() const { return LastOwnerLocation; }
	int32 GetLastActiveDroneCount() const { return LastActiveDroneCount; }

private:
	FDroneHiveParameters CurrentParameters;
	float LastMaxSpeed = 0.f;
	FVector LastOwnerLocation = FVector::ZeroVector;
	int32 LastActiveDroneCount = 0;
};
