#pragma once

// FDroneHiveParameters: one flocking set of the drone swarm. The weights are speeds: each term of
// the offset is a unit direction scaled by its weight.

#include "CoreMinimal.h"

#include "DroneHiveParameters.generated.h"

USTRUCT(BlueprintType)
struct FDroneHiveParameters
{
	GENERATED_BODY()

	// Neighbours nearer than this push the drone away.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	float SeparationDistance = 0.f;

	// Neighbours nearer than this count for alignment and cohesion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	float NeighbourRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	float AlignmentWeight = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	float CohesionWeight = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Hive")
	float SeparationWeight = 0.f;

	bool operator==(const FDroneHiveParameters& Other) const
	{
		return SeparationDistance == Other.SeparationDistance && NeighbourRadius == Other.NeighbourRadius && AlignmentWeight == Other.AlignmentWeight
			&& CohesionWeight == Other.CohesionWeight && SeparationWeight == Other.SeparationWeight;
	}
};
