#pragma once

// FAppearanceSkin: a data-table row of one skin the player can choose in the options.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "AppearanceSkin.generated.h"

class UCharacterSetDataAsset;

USTRUCT(BlueprintType)
struct FAppearanceSkin : public FTableRowBase
{
	GENERATED_BODY()

	// Shown in the options.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FText SkinName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterSetDataAsset> CharacterDataSet;

	// A reward for finishing the game.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool bFinishGameReward = false;
};
