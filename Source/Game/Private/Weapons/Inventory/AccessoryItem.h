#pragma once

// AAccessoryItem: an attachment kept for the weapon named by AssociatedWeaponClass.

#include "CoreMinimal.h"
#include "Weapons/Inventory/BackpackItem.h"

#include "AccessoryItem.generated.h"

UCLASS(Blueprintable)
class AAccessoryItem : public ABackpackItem
{
	GENERATED_BODY()

public:
	AAccessoryItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
