#pragma once

// UArticyDialogue: A dialogue: the container of one conversation's flow. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyDialogue.generated.h"

UCLASS(BlueprintType)
class UArticyDialogue : public UArticyObject
{
	GENERATED_BODY()
};
