#pragma once

// EDeactivationReason: why an AI controller was stopped.

#include "CoreMinimal.h"

#include "DeactivationReason.generated.h"

UENUM(BlueprintType)
enum class EDeactivationReason : uint8
{
	NotSpecified = 0,
	CharacterDeath = 1,
	CharacterDespawn = 2,
	ForceDestroyed = 3,
	Fainted = 4,
	Grabbed = 5,
	Max = 6 UMETA(Hidden),
};
