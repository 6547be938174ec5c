/*
 * Carries a set of independent on/off flags, editable in the editor and from Blueprint, with no
 * logic of its own; left at its defaults it has the shot sound on and every other flag off.
 */
#pragma once

// FShootOptimizationConfig: which effects of a shot a rifle may spare (far or unseen shooters).

#include "CoreMinimal.h"

#include "ShootOptimizationConfig.generated.h"

USTRUCT(BlueprintType)
struct FShootOptimizationConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bCanBeFullyOptimized = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bPlayShootSound = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bSpawnMuzzle = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bSpawnTrail = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bSpawnProjectile = false;

	// Nothing in the struct ties this flag to bPlayShootSound, so both can be set at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	bool bDisableShootSound = false;
};
