#pragma once

// UArticyTextObject: A free text of the story project. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyTextObject.generated.h"

UCLASS(BlueprintType)
class UArticyTextObject : public UArticyObject
{
	GENERATED_BODY()
};
