#pragma once

// ELeanState: which way the player leans around a corner, set by the lean inputs.

#include "CoreMinimal.h"

#include "LeanState.generated.h"

UENUM(BlueprintType)
enum class ELeanState : uint8
{
	None = 0,
	Left = 1,
	Right = 2,
};
