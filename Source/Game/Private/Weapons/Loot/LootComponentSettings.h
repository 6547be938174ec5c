#pragma once

// FLootComponentSettings: what a loot container holds before it is rolled.

#include "CoreMinimal.h"
#include "Core/Framework/GameStateTypes.h"
#include "Templates/SubclassOf.h"

#include "LootComponentSettings.generated.h"

class ABackpackItem;
class ALootItem;

USTRUCT(BlueprintType)
struct FLootComponentSettings
{
	GENERATED_BODY()

	// Roll the container's standard loot classes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bUseStandardLoot = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	ELootSize LootSize = ELootSize::VE_Medium;

	// Further classes, rolled without the standard-loot chance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<TSubclassOf<ALootItem>> OtherLootItems;

	// Items placed in the level, handed over as they are.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TArray<TObjectPtr<ABackpackItem>> OtherInstancedLootItems;
};
