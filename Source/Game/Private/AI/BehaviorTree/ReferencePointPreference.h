#pragma once

// EReferencePointPreference: which kind of point an AI looks for next.

#include "CoreMinimal.h"

#include "ReferencePointPreference.generated.h"

UENUM(BlueprintType)
enum class EReferencePointPreference : uint8
{
	NotDefined = 0,
	Cover = 1,
	SpecialShootingPosition = 2,
};
