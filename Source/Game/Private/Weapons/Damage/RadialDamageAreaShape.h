#pragma once

#include "CoreMinimal.h"

#include "RadialDamageAreaShape.generated.h"

// The shape a radial damage area shows its designers.
UENUM(BlueprintType)
enum class ERadialDamageAreaShape : uint8
{
	BOX = 0,
	SPHERE = 1,
	CAPSULE = 2,
};
