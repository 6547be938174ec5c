#pragma once

// UCorvaneL03_EV_GrafittiArtistVariables: the story variables of the namespace
// L03_EV_GrafittiArtist, one property per variable, named like it.

#include "CoreMinimal.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneL03_EV_GrafittiArtistVariables.generated.h"

class UArticyBool;
class UArticyGlobalVariables;
class UArticyInt;

UCLASS(BlueprintType)
class UCorvaneL03_EV_GrafittiArtistVariables : public UArticyBaseVariableSet
{
	GENERATED_BODY()

public:
	UCorvaneL03_EV_GrafittiArtistVariables();

	// Names and registers every variable with its starting value; called once, by the global
	// variables that own this set.
	void Init(UArticyGlobalVariables* Store);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> ScannedGraffiti;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyInt> L03_EV_GraffitiOutcome;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyBool> FoundWallet;
};
