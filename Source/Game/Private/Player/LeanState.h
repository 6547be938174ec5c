#pragma once

// ELeanState: which way the player leans while a lean input is held; the animation reads it.

#include "CoreMinimal.h"

#include "LeanState.generated.h"

UENUM(BlueprintType)
enum class ELeanState : uint8
{
	None = 0,
	Left = 1,
	Right = 2,
};
