#pragma once

// The limits and timing of a spawn group that drives its points itself, and the per-class
// overrides, tags and timing inside them.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Templates/SubclassOf.h"

#include "SpawnGroupParams.generated.h"

class AAIWaypoint;
class APawn;

USTRUCT(BlueprintType)
struct FSpawnActorCustomParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSubclassOf<APawn> ActorType;

	// Lifetime pawns of this class in the group; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 MaxEntitesQuantityInLifetime = 1;

	// Pawns of this class alive at once; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 MaxSpawnedEntities = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EAIAttitude AIAttiude = EAIAttitude::DEFAULT;

	// No waypoint, watchful and random: the spawn point's own defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	TObjectPtr<AAIWaypoint> StartingWaypoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EStance SensingStance = EStance::WATCHFUL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EWaypointSystem WaypointSystem = EWaypointSystem::RANDOM;

	// Apply the four above to this class's points.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	bool bOverrideAIParams = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Timing")
	float TimeBetweenSpawns = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Timing")
	float FirstSpawnDelay = 0.01f;

	// This class has a timer of its own and is left out of the group's pass.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Timing")
	bool bUseCustomTimeSpawnParameters = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TArray<FName> TagsForSpawnedActor;
};

USTRUCT(BlueprintType)
struct FSpawnGroupParams
{
	GENERATED_BODY()

	// Lifetime pawns of the whole group; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 MaxEntitiesQuantityInLifetime = 15;

	// Pawns of the group alive at once; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 MaxSpawnedEntities = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Timing")
	float TimeBetweenSpawns = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Timing")
	float FirstSpawnDelay = 0.01f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TArray<FSpawnActorCustomParameters> ActorParameters;
};
