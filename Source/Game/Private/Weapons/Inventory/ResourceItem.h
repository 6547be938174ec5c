#pragma once

// AResourceItem: crafting and trade material, counted in stacks like any plain item.

#include "CoreMinimal.h"
#include "Weapons/Inventory/BackpackItem.h"

#include "ResourceItem.generated.h"

UCLASS(Blueprintable)
class AResourceItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AResourceItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
