#pragma once

// UCorvaneDirectivesVariables: the namespace Directives, which holds no variables.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneDirectivesVariables.generated.h"

UCLASS(BlueprintType)
class UCorvaneDirectivesVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()
};
