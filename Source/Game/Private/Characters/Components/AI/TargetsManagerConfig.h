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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	TArray<ETargetsManagerStrategy> Strategies;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bCheckHigherPriorityStrategies = false;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	float MinTimeBetweenSwitchTarget = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bMakeContinuousSwitchTargetUpdate = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Targets")
	bool bWeaponRangeCheck = false;
};
