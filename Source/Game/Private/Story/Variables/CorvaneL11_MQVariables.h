#pragma once

// UCorvaneL11_MQVariables: the story variables of the namespace L11_MQ, one property per variable,
// named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL11_MQVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;
class UArticyInt;

UCLASS(BlueprintType)
class UCorvaneL11_MQVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL11_MQVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> TattoArtistInt;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> CadellFavor;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> HoboFavor;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> VHSVendorDecision;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GreyholtWystan;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> GreyholtPrecinct;
};
