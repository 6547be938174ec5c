#pragma once

// UCorvaneL19_PoliceStationVariables: the story variables of the namespace L19_PoliceStation, one
// property per variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL19_PoliceStationVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneL19_PoliceStationVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL19_PoliceStationVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> CorvaneInteruptedBrawl;
};
