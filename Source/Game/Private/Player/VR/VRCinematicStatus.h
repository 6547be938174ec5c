#pragma once

// EVRCinematicStatus: the VR pawn's answer when asked to enter or leave the cinematic mode.

#include "CoreMinimal.h"

#include "VRCinematicStatus.generated.h"

UENUM(BlueprintType)
enum class EVRCinematicStatus : uint8
{
	CS_None = 0,
	CS_Enable = 1,
	CS_Disable = 2,
};
