#pragma once

// UCorvaneL24_ElectionResultsVariables: the story variables of the namespace L24_ElectionResults,
// one property per variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL24_ElectionResultsVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneL24_ElectionResultsVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL24_ElectionResultsVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> MayorFerrand;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> MayorFenwick;
};
