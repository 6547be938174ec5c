#pragma once

// UExplosiveDamageType: the damage type of explosions. Health components take its any-damage
// notifications even right after a point hit, and count it as explosive.

#include "CoreMinimal.h"
#include "Weapons/Damage/MyDamageType.h"

#include "ExplosiveDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UExplosiveDamageType : public UMyDamageType
{
	GENERATED_BODY()

public:
	UExplosiveDamageType();
};
