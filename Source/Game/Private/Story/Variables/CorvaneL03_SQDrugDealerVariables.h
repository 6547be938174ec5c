#pragma once

// UCorvaneL03_SQDrugDealerVariables: the story variables of the namespace L03_SQDrugDealer, one
// property per variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL03_SQDrugDealerVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;
class UArticyInt;

UCLASS(BlueprintType)
class UCorvaneL03_SQDrugDealerVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL03_SQDrugDealerVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> DrugDealerOption;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> DrugDealerOutcome;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> DrugDealerSpecialItem;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> FoundNoteAboutSoot;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> ShiftyDealerIsDead;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> ShiftyDealerHospital;
};
