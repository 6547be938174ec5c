#pragma once

// ECorvaneOutlineStyle: the outline of a location object, as the story project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneOutlineStyle.generated.h"

UENUM(BlueprintType)
enum class ECorvaneOutlineStyle : uint8
{
	Solid = 0,
	Dot = 1,
	Dash = 2,
	DashDot = 3,
	DashDotDot = 4,
};
