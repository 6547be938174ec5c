#pragma once

// UArticyZone: An area drawn on a location. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyZone.generated.h"

UCLASS(BlueprintType)
class UArticyZone : public UArticyObject
{
	GENERATED_BODY()
};
