#pragma once

// UArticyEntity: A character or other entity of the story. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyEntity.generated.h"

UCLASS(BlueprintType)
class UArticyEntity : public UArticyObject
{
	GENERATED_BODY()
};
