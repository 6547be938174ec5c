#pragma once

// AAccessoryItem: an accessory used through its associated weapon.

#include "CoreMinimal.h"
#include "Weapons/BackpackItem.h"

#include "AccessoryItem.generated.h"

UCLASS(Blueprintable)
class AAccessoryItem : public ABackpackItem
{
	GENERATED_BODY()
};
