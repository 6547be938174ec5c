#pragma once

// UArticyDocument: A document of the story project. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyDocument.generated.h"

UCLASS(BlueprintType)
class UArticyDocument : public UArticyObject
{
	GENERATED_BODY()
};
