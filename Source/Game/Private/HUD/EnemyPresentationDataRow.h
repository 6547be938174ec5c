/*
 * Defines one data-table row of texts, which UEnemyPresentation finds by row name and copies to
 * its three text widgets; deriving from FTableRowBase lets a data table use it as its row type.
 */
#pragma once

// FEnemyPresentationDataRow: what the enemy presentation card says of one enemy.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "EnemyPresentationDataRow.generated.h"

USTRUCT(BlueprintType)
struct FEnemyPresentationDataRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Presentation")
	FText EnemyName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Presentation")
	FText EnemyFirstInformation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Presentation")
	FText EnemySecondInformation;
};
