/*
 * Gives each stage of a conversation a fixed one-byte value, with zero meaning inactive.
 */
#pragma once

// EInteractiveDialoguePhase: where a conversation stands.

#include "CoreMinimal.h"

#include "InteractiveDialoguePhase.generated.h"

UENUM(BlueprintType)
enum class EInteractiveDialoguePhase : uint8
{
	INACTIVE = 0,
	BLEND_IN = 1,
	TALKING = 2,
	CHOOSING = 3,
	BLEND_OUT = 4
};
