#pragma once

// UCorvaneProgrammingTestsVariables: the story variables of the namespace ProgrammingTests, one
// property per variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneProgrammingTestsVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;
class UArticyInt;
class UArticyString;

UCLASS(BlueprintType)
class UCorvaneProgrammingTestsVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneProgrammingTestsVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GV_TEST_BOOL;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> GV_TEST_INT;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyString> GV_TEST_STRING;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GV_ONLINERS_TEST;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GV_TEST_CONDITION_ON_PIN;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GV_TEST_PIN_JUMP;
};
