#pragma once

// UArticyScriptFragment: a script of the story as exported: its text, whose key selects the
// compiled script. Conditions and instructions hold one as their Expression, pins as their Text.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ArticyScriptFragment.generated.h"

class UArticyDatabase;
class UArticyExpressoScripts;
class UArticyGlobalVariables;

UCLASS(BlueprintType)
class UArticyScriptFragment : public UObject
{
	GENERATED_BODY()

public:
	const FString& GetExpression() const { return Expression; }
	// The compiled script's key: the hash of the text, made at every call.
	uint32 GetExpressionKey() const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString Expression;

protected:
	// The scripts object of the database that runs this script: the one of WorldContext's world,
	// else of the world the global variables live in.
	static UArticyExpressoScripts* FindScripts(const UObject* WorldContext, const UArticyGlobalVariables* Globals);
};
