#pragma once

// EAIFightingStyle: how an AI fights, which selects the fight areas it may use.

#include "CoreMinimal.h"

#include "FightingStyle.generated.h"

UENUM(BlueprintType)
enum class EAIFightingStyle : uint8
{
	SHOOTING = 0,
	FLOATING = 1,
	MELEE = 2,
};
