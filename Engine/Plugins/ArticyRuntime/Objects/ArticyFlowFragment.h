#pragma once

// UArticyFlowFragment: A block of story flow that holds other flow objects. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyFlowFragment.generated.h"

UCLASS(BlueprintType)
class UArticyFlowFragment : public UArticyObject
{
	GENERATED_BODY()
};
