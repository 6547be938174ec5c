#pragma once

// UCorvaneL14_MQ_Hospital2Variables: the story variables of the namespace L14_MQ_Hospital2, one
// property per variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL14_MQ_Hospital2Variables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneL14_MQ_Hospital2Variables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL14_MQ_Hospital2Variables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> AministeredPainkiller;
};
