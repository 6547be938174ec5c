#pragma once

// ABombDetonatorMockItem: what a sticky-bomb weapon shows in its slots once its bombs are used up.

#include "CoreMinimal.h"
#include "Weapons/BombItem.h"

#include "BombDetonatorMockItem.generated.h"

UCLASS(Blueprintable)
class ABombDetonatorMockItem : public ABombItem
{
	GENERATED_BODY()
};
