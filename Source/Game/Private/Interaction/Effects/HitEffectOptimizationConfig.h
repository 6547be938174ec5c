#pragma once

// FHitEffectOptimizationConfig: what a hit effect still does where the hit-effect gate culls it.

#include "CoreMinimal.h"

#include "HitEffectOptimizationConfig.generated.h"

USTRUCT(BlueprintType)
struct FHitEffectOptimizationConfig
{
	GENERATED_BODY()

	// Culled: not spawned at all.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bCanBeFullyOptimized = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bPlaySoundOutOfViewport = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bPlayParticleOutOfViewport = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bSpawnDecalOutOfViewport = false;
};
