#pragma once

// FAchievementSavedData: the saved progress of one achievement.

#include "CoreMinimal.h"

#include "AchievementSavedData.generated.h"

USTRUCT(BlueprintType)
struct FAchievementSavedData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Achievements")
	int32 Progress = 0;

	// Progress reached the achievement's maximum.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Achievements")
	bool bUnlockedLocally = false;

	// The platform reports it complete.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Achievements")
	bool bUnlockedOnline = false;
};
