#pragma once

// UCorvaneTestsVariables: the story variables of the namespace Tests, one property per variable,
// named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneTestsVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneTestsVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneTestsVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> kwindel_1;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> NewVariable;
};
