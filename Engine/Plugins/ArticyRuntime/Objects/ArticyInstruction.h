#pragma once

// UArticyInstruction: a flow node that runs an instruction script (its Expression) once. The game's
// class declares Expression (a UArticyScriptInstruction) and the exported properties; Execute
// reaches Expression by that name through reflection.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyInstruction.generated.h"

class UArticyGlobalVariables;
class UArticyScriptInstruction;

UCLASS(BlueprintType)
class UArticyInstruction : public UArticyObject
{
	GENERATED_BODY()

public:
	// Runs Expression against Globals (none: the database of WorldContext's world gives its own)
	// with MethodProvider; true when a compiled instruction ran.
	bool Execute(UArticyGlobalVariables* Globals = nullptr, UObject* MethodProvider = nullptr, const UObject* WorldContext = nullptr) const;
	// The Expression property's script; none when the class has none.
	UArticyScriptInstruction* GetExpression() const;
};
