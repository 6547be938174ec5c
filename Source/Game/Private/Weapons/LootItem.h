#pragma once

// ALootItem: anything the player can pick up into the backpack.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "LootItem.generated.h"

UCLASS(Blueprintable)
class ALootItem : public AActor
{
	GENERATED_BODY()

public:
	ALootItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- How the backpack stacks the item (read from the class default object) ----

	// The item takes two slot spans.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Item")
	bool bDoubleSpan = false;

	// How many items of the class one slot holds.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Item")
	int32 MaxItemsInSlot = 10;
};
