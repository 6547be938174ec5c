/*
 * Plain data without methods, which UDLCSaveGame stores as an array; the numbers start at zero and
 * the rank as empty text.
 */
#pragma once

// FDLCStatData: the result record of one additional mission, as the results screen shows it.

#include "CoreMinimal.h"

#include "DLCStatData.generated.h"

// Saved as tagged properties matched by name: renaming a member drops its stored value, and one
// absent from an older slot keeps its default.
USTRUCT(BlueprintType)
struct FDLCStatData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float SpecialItemsCollected = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float EnemiesEliminated = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float MissionsCompleted = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float QuestsCompleted = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float RepairKitsUsed = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float IntelCollected = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float Accuracy = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	float Score = 0.0f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DLC")
	FText Rank;
};
