#pragma once

// ECorvaneLocationAnchorSize: the size of a location anchor, as the story project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneLocationAnchorSize.generated.h"

UENUM(BlueprintType)
enum class ECorvaneLocationAnchorSize : uint8
{
	Small = 0,
	Medium = 1,
	Large = 2,
};
