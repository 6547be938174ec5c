#pragma once

// UArticyHub: A flow node where several branches meet and options are offered. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyHub.generated.h"

UCLASS(BlueprintType)
class UArticyHub : public UArticyObject
{
	GENERATED_BODY()
};
