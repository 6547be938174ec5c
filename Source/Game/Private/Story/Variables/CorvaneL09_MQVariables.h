#pragma once

// UCorvaneL09_MQVariables: the story variables of the namespace L09_MQ, one property per variable,
// named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL09_MQVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;
class UArticyInt;

UCLASS(BlueprintType)
class UCorvaneL09_MQVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL09_MQVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> YELLOW;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> RED;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GREEN;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> BombDisarmAttempts;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> AnalysisPassed;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> EngineeringHardPass;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> EngineeringMediumPass;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> BombExploded;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> IsoldeArrested;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> SafeDetonation;
};
