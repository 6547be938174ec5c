#pragma once

// FWeaponBoardData: a row of the weapon boards table, named after the board: what the board is
// called and the stats and perks its weapon starts from. Board pickups unlock rows of it.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Internationalization/Text.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"

#include "WeaponBoardData.generated.h"

USTRUCT(BlueprintType)
struct FWeaponBoardData : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades")
	FText DisplayedName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades")
	FWeaponUpgradeData UpgradeData;
};
