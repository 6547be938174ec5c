#pragma once

// UCorvaneObjectWithDefaultExtendedCharacterFeatureFeature: a story object that carries the feature
// UCorvaneDefaultExtendedCharacterFeatureFeature.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneObjectWithDefaultExtendedCharacterFeatureFeature.generated.h"

class UCorvaneDefaultExtendedCharacterFeatureFeature;

UINTERFACE(MinimalAPI, BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UCorvaneObjectWithDefaultExtendedCharacterFeatureFeature : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneObjectWithDefaultExtendedCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	// The feature as the story data stores it with the object; none when it has none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	virtual UCorvaneDefaultExtendedCharacterFeatureFeature* GetFeatureDefaultExtendedCharacterFeature() const = 0;
};
