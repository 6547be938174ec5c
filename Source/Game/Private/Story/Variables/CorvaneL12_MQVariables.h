#pragma once

// UCorvaneL12_MQVariables: the story variables of the namespace L12_MQ, one property per variable,
// named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL12_MQVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneL12_MQVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL12_MQVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> L12_MQ_BossFight_CorvaneKillsPolice;
};
