#pragma once

// UArticyLocation: A map of the story's locations. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyLocation.generated.h"

UCLASS(BlueprintType)
class UArticyLocation : public UArticyObject
{
	GENERATED_BODY()
};
