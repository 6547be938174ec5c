#pragma once

// UCorvaneNewVariableSet_01Variables: the namespace NewVariableSet_01, which holds no variables.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneNewVariableSet_01Variables.generated.h"

UCLASS(BlueprintType)
class UCorvaneNewVariableSet_01Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()
};
