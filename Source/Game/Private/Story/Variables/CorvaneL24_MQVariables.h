#pragma once

// UCorvaneL24_MQVariables: the story variables of the namespace L24_MQ, one property per variable,
// named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL24_MQVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneL24_MQVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL24_MQVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> Gorran_Done;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> BurningBuilding_Done;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> Bikers_Done;
};
