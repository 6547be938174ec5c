#pragma once

// UBlueprintFunctionLibrary: base of classes that only hold static functions for gameplay code
// and blueprints. Never instanced.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()
};
