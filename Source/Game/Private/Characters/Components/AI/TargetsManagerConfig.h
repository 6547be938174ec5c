#pragma once

// FTargetsManagerConfig: how an AI switches targets: the strategies tried in order and how often
// it may switch.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"

#include "TargetsManagerConfig.generated.h"

USTRUCT(BlueprintType)
struct FTargetsManagerConfig
{
	GENERATED_BODY()

	FTargetsManagerConfig();

	// In order of precedence.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	TArray<ETargetsManagerStrategy> Strategies;

	// Evaluate again whenever the current target was not chosen by the first strategy.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bCheckHigherPriorityStrategies = true;

	// Seconds between two timed evaluations.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	float MinTimeBetweenSwitchTarget = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bMakeContinuousSwitchTargetUpdate = false;

	// Candidates at or beyond the current weapon's range are dropped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bWeaponRangeCheck = true;
};
