#pragma once

// FRicochetTargetFilterOptions: which pawns around the player a ricochet may go for, and their score.

#include "CoreMinimal.h"
#include "Player/Abilities/RicochetTargetSelectionPolicy.h"

#include "RicochetTargetFilterOptions.generated.h"

class UCurveFloat;

USTRUCT(BlueprintType)
struct FRicochetTargetFilterOptions
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	bool bIgnoreTargetsBehind = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	ERicochetTargetSelectionPolicy TargetFilterPolicy = ERicochetTargetSelectionPolicy::SelectAll;

	// A fraction: 0.5 keeps the better half.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	float SelectionPercent = 0.f;

	// Score by the angle in degrees between the player's forward direction and the target; without
	// it the cosine of that angle is the score.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	TObjectPtr<UCurveFloat> ScoreCurve = nullptr;
};
