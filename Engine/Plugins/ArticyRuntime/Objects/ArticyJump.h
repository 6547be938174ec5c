#pragma once

// UArticyJump: A flow node that continues at another node. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyJump.generated.h"

UCLASS(BlueprintType)
class UArticyJump : public UArticyObject
{
	GENERATED_BODY()
};
