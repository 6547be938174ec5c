#pragma once

// UArticyLocationImage: An image placed on a location. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyLocationImage.generated.h"

UCLASS(BlueprintType)
class UArticyLocationImage : public UArticyObject
{
	GENERATED_BODY()
};
