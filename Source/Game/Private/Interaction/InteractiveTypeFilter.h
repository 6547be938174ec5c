#pragma once

// EInteractiveTypeFilter: the category of an interaction; the player's interaction filters select by it.

#include "CoreMinimal.h"

#include "InteractiveTypeFilter.generated.h"

UENUM(BlueprintType)
enum class EInteractiveTypeFilter : uint8
{
	NotDefined = 0,
	Investigate = 1,
};
