#pragma once

// UArticySpot: A single point marked on a location. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticySpot.generated.h"

UCLASS(BlueprintType)
class UArticySpot : public UArticyObject
{
	GENERATED_BODY()
};
