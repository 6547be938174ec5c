#pragma once

// UArticyScriptInstruction: an instruction script; Execute runs the compiled instruction of its text.

#include "CoreMinimal.h"
#include "Scripts/ArticyScriptFragment.h"
#include "UObject/ObjectMacros.h"

#include "ArticyScriptInstruction.generated.h"

UCLASS(BlueprintType)
class UArticyScriptInstruction : public UArticyScriptFragment
{
	GENERATED_BODY()

public:
	// As UArticyScriptCondition::Evaluate; true when a compiled instruction had the text's key.
	bool Execute(UArticyGlobalVariables* Globals = nullptr, UObject* MethodProvider = nullptr, const UObject* WorldContext = nullptr) const;
};
