#pragma once

// AFPPRifle: the player's firearm.

#include "CoreMinimal.h"
#include "Weapons/Weapon.h"

#include "FPPRifle.generated.h"

UCLASS(Blueprintable)
class AFPPRifle : public AWeapon
{
	GENERATED_BODY()

public:
	AFPPRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
