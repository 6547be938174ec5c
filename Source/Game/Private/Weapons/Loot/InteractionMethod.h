#pragma once

// EInteractionMethod: how the player picks up or uses something in the world.

#include "CoreMinimal.h"

#include "InteractionMethod.generated.h"

UENUM(BlueprintType)
enum class EInteractionMethod : uint8
{
	IM_PressKey = 0,
	IM_HoldKey = 1,
	IM_LookAt = 2,
	IM_LookAtInDetectiveMode = 3,
	IM_Automatic = 4,
};
