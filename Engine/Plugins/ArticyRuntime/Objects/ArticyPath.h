#pragma once

// UArticyPath: A line of points drawn on a location. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyPath.generated.h"

UCLASS(BlueprintType)
class UArticyPath : public UArticyObject
{
	GENERATED_BODY()
};
