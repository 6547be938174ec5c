#pragma once

// EInteractionResult: why the player's interaction request ended as it did; passed with the
// interactive component's failure event.

#include "CoreMinimal.h"

#include "InteractionResult.generated.h"

UENUM(BlueprintType)
enum class EInteractionResult : uint8
{
	IR_SUCCESS = 0,
	IR_SKILL_CHECK_FAIL = 1,
};
