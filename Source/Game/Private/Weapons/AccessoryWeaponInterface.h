#pragma once

// IAccessoryWeaponInterface: weapons that depend on a consumable item of the backpack (the
// sneak-kill knife, the bombs) tell how many of it the player holds.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "AccessoryWeaponInterface.generated.h"

UINTERFACE(BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UAccessoryWeaponInterface : public UInterface
{
	GENERATED_BODY()
};

class IAccessoryWeaponInterface
{
	GENERATED_BODY()

public:
	// How many items the weapon depends on the backpack holds.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual int32 GetAmountOfItems() const { return 0; }
};
