#pragma once

// UCorvaneNewVariableSetVariables: the namespace NewVariableSet, which holds no variables.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneNewVariableSetVariables.generated.h"

UCLASS(BlueprintType)
class UCorvaneNewVariableSetVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()
};
