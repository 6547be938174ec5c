#pragma once

// AWeapon: base of every weapon, carried in the backpack and held by a character.

#include "CoreMinimal.h"
#include "Weapons/BackpackItem.h"

#include "Weapon.generated.h"

UCLASS(Blueprintable)
class AWeapon : public ABackpackItem
{
	GENERATED_BODY()

public:
	AWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
