#pragma once

// ALootItem: anything the player can pick up into the backpack. The backpack reads the stacking
// rules below from the class default object.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "LootItem.generated.h"

UCLASS(Blueprintable)
class ALootItem : public AActor
{
	GENERATED_BODY()

public:
	ALootItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The item takes two slot spans in the backpack.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Item")
	bool bDoubleSpan = false;

	// How many items of the class one slot holds.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Item")
	int32 MaxItemsInSlot = 10;
};
