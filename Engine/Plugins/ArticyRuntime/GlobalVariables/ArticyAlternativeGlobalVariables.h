#pragma once

// UArticyAlternativeGlobalVariables: other starting values for the story variables (a test setup,
// a chapter start), by full name. The runtime copy made from it is a fresh set of the game's
// global variables with these values written over the defaults.

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "UObject/ObjectMacros.h"

#include "ArticyAlternativeGlobalVariables.generated.h"

UCLASS(BlueprintType)
class UArticyAlternativeGlobalVariables : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<FName, bool> BoolVariables;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<FName, int32> IntVariables;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<FName, FString> StringVariables;
};
