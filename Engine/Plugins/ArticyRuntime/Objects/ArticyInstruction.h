#pragma once

// UArticyInstruction: A flow node that runs an instruction script (its Expression) once. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyInstruction.generated.h"

UCLASS(BlueprintType)
class UArticyInstruction : public UArticyObject
{
	GENERATED_BODY()
};
