#pragma once

// ABombItem: a bomb, placed or thrown through its associated weapon.

#include "CoreMinimal.h"
#include "Weapons/ExplodingItem.h"

#include "BombItem.generated.h"

UCLASS(Blueprintable)
class ABombItem : public AExplodingItem
{
	GENERATED_BODY()
};
