#pragma once

// AStickyBombWeapon: throws the sticky bombs of the backpack; once the last is thrown its slots
// show the detonator class.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Weapon.h"

#include "StickyBombWeapon.generated.h"

class ABombDetonatorMockItem;

UCLASS(Blueprintable)
class AStickyBombWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Weapon")
	TSubclassOf<ABombDetonatorMockItem> DetonatorClass;
};
