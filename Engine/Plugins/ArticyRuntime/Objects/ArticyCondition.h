#pragma once

// UArticyCondition: a flow node that branches on a condition script (its Expression). The game's
// class declares Expression (a UArticyScriptCondition) and the exported properties; Evaluate
// reaches Expression by that name through reflection.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyCondition.generated.h"

class UArticyGlobalVariables;
class UArticyScriptCondition;

UCLASS(BlueprintType)
class UArticyCondition : public UArticyObject
{
	GENERATED_BODY()

public:
	// Runs Expression against Globals (none: the database of WorldContext's world gives its own)
	// with MethodProvider; false when the class has no Expression of a condition script, or its key has no compiled condition.
	bool Evaluate(UArticyGlobalVariables* Globals = nullptr, UObject* MethodProvider = nullptr, const UObject* WorldContext = nullptr) const;
	// The Expression property's script; none when the class has none.
	UArticyScriptCondition* GetExpression() const;
};
