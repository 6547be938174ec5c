#pragma once

// UArticyCondition: A flow node that branches on a condition script (its Expression). The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyCondition.generated.h"

UCLASS(BlueprintType)
class UArticyCondition : public UArticyObject
{
	GENERATED_BODY()
};
