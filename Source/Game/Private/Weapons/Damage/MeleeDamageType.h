#pragma once

// UMeleeDamageType: the damage type of melee hits. The player's health lets its hits through the
// damage window in full.

#include "CoreMinimal.h"
#include "Weapons/Damage/MyDamageType.h"

#include "MeleeDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UMeleeDamageType : public UMyDamageType
{
	GENERATED_BODY()

public:
	UMeleeDamageType();
};
