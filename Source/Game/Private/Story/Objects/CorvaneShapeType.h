#pragma once

// ECorvaneShapeType: the shape of a location object, as the story project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneShapeType.generated.h"

UENUM(BlueprintType)
enum class ECorvaneShapeType : uint8
{
	Invalid = 0,
	Spot = 1,
	Circle = 2,
	Rectangle = 3,
	Path = 4,
	Polygon = 5,
	Link = 6,
};
