#pragma once

// ECorvaneSex: the sex of a story character, as the story project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneSex.generated.h"

UENUM(BlueprintType)
enum class ECorvaneSex : uint8
{
	Male = 0,
	Female = 1,
	Unknown = 2,
};
