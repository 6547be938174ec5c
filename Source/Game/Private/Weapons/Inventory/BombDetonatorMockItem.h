#pragma once

// ABombDetonatorMockItem: what the backpack shows in a sticky-bomb weapon's slot once its bombs
// are used up (the weapon names it as its detonator class).

#include "CoreMinimal.h"
#include "Weapons/Inventory/BombItem.h"

#include "BombDetonatorMockItem.generated.h"

UCLASS(Blueprintable)
class ABombDetonatorMockItem : public ABombItem
{
	GENERATED_BODY()

public:
	ABombDetonatorMockItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
