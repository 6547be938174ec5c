#pragma once

// UArticyAsset: A media asset referenced by the story project (an image, a sound file). The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyAsset.generated.h"

UCLASS(BlueprintType)
class UArticyAsset : public UArticyObject
{
	GENERATED_BODY()
};
