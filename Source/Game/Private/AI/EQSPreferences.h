#pragma once

// FEQSPreferences: how the level wants two environment-query tests to treat points it does not want
// (too near the target, behind it): as authored, filtered out, or scored lower.

#include "CoreMinimal.h"

#include "EQSPreferences.generated.h"

UENUM(BlueprintType)
enum class EEQSUnwantedPointsPreference : uint8
{
	Default = 0,
	Filter = 1,
	LowerScore = 2,
};

USTRUCT(BlueprintType)
struct FEQSPreferences
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	EEQSUnwantedPointsPreference ShortAttackDistance = EEQSUnwantedPointsPreference::Default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	EEQSUnwantedPointsPreference PointsBehindTarget = EEQSUnwantedPointsPreference::Default;
};
