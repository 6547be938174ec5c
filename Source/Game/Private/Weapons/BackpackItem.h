#pragma once

// ABackpackItem: a loot item that the backpack stores (weapons, ammunition, chips, healing, resources).

#include "CoreMinimal.h"
#include "Weapons/LootItem.h"

#include "BackpackItem.generated.h"

UCLASS(Blueprintable)
class ABackpackItem : public ALootItem
{
	GENERATED_BODY()

public:
	ABackpackItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
