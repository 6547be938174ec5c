#pragma once

// UArticyLocationText: A text placed on a location. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyLocationText.generated.h"

UCLASS(BlueprintType)
class UArticyLocationText : public UArticyObject
{
	GENERATED_BODY()
};
