#pragma once

// EChipConnectionType: the shape of a weapon-upgrade chip on the upgrade board.

#include "CoreMinimal.h"

#include "ChipConnectionType.generated.h"

UENUM(BlueprintType)
enum class EChipConnectionType : uint8
{
	Omni = 0,
	TShape = 1,
	LShape = 2,
	PassThrough = 3,
	DeadEnd = 4
};
