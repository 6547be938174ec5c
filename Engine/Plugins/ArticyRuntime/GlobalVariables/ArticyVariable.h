#pragma once

// UArticyVariable: one story variable. GVName is its full name, Store the global variables it
// belongs to (whose shadow state decides whether an assignment is reported). The value classes
// (UArticyBool, UArticyInt, UArticyString) hold the value and its assignment.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyShadowedValues.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"

#include "ArticyVariable.generated.h"

class UArticyGlobalVariables;
class UArticyVariable;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FArticyVariableChanged, UArticyVariable*, Variable);

UCLASS(BlueprintType)
class UArticyVariable : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	FName GVName;
	UPROPERTY()
	TObjectPtr<UArticyGlobalVariables> Store;
	// Fired after an assignment outside a shadow state, with this variable.
	UPROPERTY(BlueprintAssignable)
	FArticyVariableChanged OnVariableChanged;

	// Puts back the value saved when the innermost shadow state that changed it began.
	virtual void RestoreShadowedValue() {}

protected:
	// The store's shadow level (0 when not shadowing or without a store).
	int32 GetShadowLevel() const;
	// After a value class stored a value: a first save at a level is registered with the store (so
	// leaving that level restores it), an assignment outside a shadow state is reported.
	void FinishAssignment(EArticyAssignment Assignment, int32 Level);
};
