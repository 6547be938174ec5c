#pragma once

// UCorvaneElectionsVariables: the namespace Elections, which holds no variables.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneElectionsVariables.generated.h"

UCLASS(BlueprintType)
class UCorvaneElectionsVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()
};
