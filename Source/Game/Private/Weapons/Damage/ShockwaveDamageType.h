#pragma once

// UShockwaveDamageType: the damage type of the kills of the player's lethal shock wave; an AI
// immune to it is never touched by the wave.

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"

#include "ShockwaveDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UShockwaveDamageType : public UDamageType
{
	GENERATED_BODY()
};
