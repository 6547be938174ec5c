#pragma once

// UArticyScriptCondition: a condition script; Evaluate runs the compiled condition of its text.

#include "CoreMinimal.h"
#include "Scripts/ArticyScriptFragment.h"
#include "UObject/ObjectMacros.h"

#include "ArticyScriptCondition.generated.h"

UCLASS(BlueprintType)
class UArticyScriptCondition : public UArticyScriptFragment
{
	GENERATED_BODY()

public:
	// Through the database's scripts object, against Globals (none: the database's) with
	// MethodProvider; false when no compiled condition has the text's key or no database is found.
	// WorldContext names the world whose database runs it (none: the world of Globals).
	bool Evaluate(UArticyGlobalVariables* Globals = nullptr, UObject* MethodProvider = nullptr, const UObject* WorldContext = nullptr) const;
};
