#pragma once

// FItemData: a row of the item table, named after the item's blueprint: its name, description,
// icon, pickup meshes and shop prices, how many of the item a loot container of each size holds,
// and how likely standard loot is to hold any.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Internationalization/Text.h"
#include "UObject/SoftObjectPtr.h"

#include "ItemData.generated.h"

class UStaticMesh;
class UTexture2D;

USTRUCT(BlueprintType)
struct FItemData : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Item")
	FText DisplayedName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Item")
	FText Description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Item")
	TSoftObjectPtr<UTexture2D> HUDIcon;

	// The pickup's mesh, unless RandomMeshArray offers several.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Item")
	TSoftObjectPtr<UStaticMesh> LootMesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Item")
	TArray<TSoftObjectPtr<UStaticMesh>> RandomMeshArray;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shop")
	int32 BuyPriceAtShop = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shop")
	int32 SellPrice = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 SmallLootMin = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 SmallLootMax = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 MediumLootMin = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 MediumLootMax = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 LargeLootMin = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 LargeLootMax = 0;

	// 0 to 1: the chance that standard loot holds any of the item.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float StandardLootChance = 1.f;
};
