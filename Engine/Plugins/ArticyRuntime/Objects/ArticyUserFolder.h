#pragma once

// UArticyUserFolder: A folder the writers use to sort story objects. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyUserFolder.generated.h"

UCLASS(BlueprintType)
class UArticyUserFolder : public UArticyObject
{
	GENERATED_BODY()
};
