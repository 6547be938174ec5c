#pragma once

// UArmourRicochetDamageType: the damage type of bullets the player's armour sends back at enemies.

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"

#include "ArmourRicochetDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UArmourRicochetDamageType : public UDamageType
{
	GENERATED_BODY()
};
