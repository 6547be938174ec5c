#pragma once

// FAchievementParameters: one achievement of the achievements table. APIName is the id code and
// the platform use.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "AchievementParameters.generated.h"

USTRUCT(BlueprintType)
struct FAchievementParameters : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Achievements")
	FText Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Achievements")
	FString APIName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Achievements")
	FText Description;

	// The progress at which it is complete.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Achievements")
	int32 MaxProgress = 0;

	// The platform statistic mirroring multi-step progress.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Achievements")
	FName StatName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Achievements")
	FName PSAPIName;
};
