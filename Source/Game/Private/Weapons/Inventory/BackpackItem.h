#pragma once

// ABackpackItem: a loot item that the backpack stores (weapons, ammunition, chips, healing, resources).

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Loot/LootItem.h"

#include "BackpackItem.generated.h"

UCLASS(Blueprintable)
class ABackpackItem : public ALootItem
{
	GENERATED_BODY()

public:
	ABackpackItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The weapon this item is used with (a bomb's thrower, an accessory's weapon); none for most.
	// The backpack keeps one such weapon actor per class.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Item")
	TSubclassOf<class AWeapon> AssociatedWeaponClass;

	// Where the item sits in a motion-controller hand.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Item|VR")
	FName VRSocketName;
};
