#pragma once

// UArticyBaseVariableSet: one namespace of story variables. Its variables are bound to
// BroadcastOnVariableChanged by name, so a listener of the set hears every variable of the
// namespace once per reported assignment.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyVariable.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "ArticyBaseVariableSet.generated.h"

UCLASS(BlueprintType)
class UArticyBaseVariableSet : public UObject
{
	GENERATED_BODY()

public:
	const TArray<TObjectPtr<UArticyVariable>>& GetVariables() const { return Variables; }

	// Passes a variable's change on to the set's listeners.
	UFUNCTION()
	void BroadcastOnVariableChanged(UArticyVariable* Variable);

	UPROPERTY(BlueprintAssignable)
	FArticyVariableChanged OnVariableChanged;

	// The set's variables in declaration order; filled by the set's own initialisation.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<UArticyVariable>> Variables;
};
