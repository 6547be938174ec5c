#pragma once

// EFleeingStrategy: where a crowd group flees to: the nearest escape point or the one asked for.

#include "CoreMinimal.h"

#include "FleeingStrategy.generated.h"

UENUM(BlueprintType)
enum class EFleeingStrategy : uint8
{
	Nearest = 0,
	Requested = 1,
};
