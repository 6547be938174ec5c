#pragma once

// UArticyLink: A link shape on a location that leads to another object. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyLink.generated.h"

UCLASS(BlueprintType)
class UArticyLink : public UArticyObject
{
	GENERATED_BODY()
};
