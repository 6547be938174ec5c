#pragma once

// The records of a loot container: a weighted possible item, a slot's settings and a slot's
// rolled and saved content.

#include "CoreMinimal.h"
#include "Core/Framework/GameStateTypes.h"
#include "Templates/SubclassOf.h"

#include "LootContainerSlot.generated.h"

class ALootItem;
class ALootItemActor;
class USceneComponent;

USTRUCT(BlueprintType)
struct FLootContainerItemWithProbability
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<ALootItem> ObjectType;

	// Weight among the container's possible items.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float Probability = 0.f;
};

USTRUCT(BlueprintType)
struct FLootContainerSlotSettings
{
	GENERATED_BODY()

	// Always this item; none rolls from the possible items.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<ALootItem> ForcedObjectType;

	// Chance, 0 to 1, that an unforced slot holds anything.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float ProbabilityOfAppearanceIfNotForced = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	ELootSize LootSize = ELootSize::VE_Small;
};

USTRUCT(BlueprintType)
struct FLootContainerSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	TSubclassOf<ALootItem> ItemClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	int32 Amount = 0;

	// The pickup shown at the slot now.
	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	TObjectPtr<ALootItemActor> LootItemInstance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Loot")
	bool bIsLootTaken = false;

	// Where the pickup is placed.
	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	TObjectPtr<USceneComponent> Pivot;
};
