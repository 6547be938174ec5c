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

	// Registers one variable of the set, in the order a generated set's initialisation follows:
	// full name and store, no earlier listeners, the starting value (so nobody hears it), the
	// binding to this set by function name, then the variable's place in Variables.
	template<typename TVariable, typename TValue>
	void RegisterVariable(TVariable* Variable, FName FullName, UArticyGlobalVariables* Store, const TValue& Start)
	{
		Variable->GVName = FullName;
		Variable->Store = Store;
		Variable->OnVariableChanged.Clear();
		Variable->Set(Start);
		FScriptDelegate Binding;
		Binding.BindUFunction(this, FName(TEXT("BroadcastOnVariableChanged")));
		Variable->OnVariableChanged.Add(Binding);
		Variables.Add(Variable);
	}

	// Passes a variable's change on to the set's listeners.
	UFUNCTION()
	void BroadcastOnVariableChanged(UArticyVariable* Variable);

	UPROPERTY(BlueprintAssignable)
	FArticyVariableChanged OnVariableChanged;

	// The set's variables in declaration order; filled by the set's own initialisation.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<UArticyVariable>> Variables;
};
