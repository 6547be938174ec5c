#pragma once

// UCorvaneObjectWithDefaultBasicCharacterFeature_02Feature: a story object that carries the feature
// UCorvaneDefaultBasicCharacterFeature_02Feature.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneObjectWithDefaultBasicCharacterFeature_02Feature.generated.h"

class UCorvaneDefaultBasicCharacterFeature_02Feature;

UINTERFACE(MinimalAPI, BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UCorvaneObjectWithDefaultBasicCharacterFeature_02Feature : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneObjectWithDefaultBasicCharacterFeature_02Feature
{
	GENERATED_BODY()

public:
	// The feature as the story data stores it with the object; none when it has none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	virtual UCorvaneDefaultBasicCharacterFeature_02Feature* GetFeatureDefaultBasicCharacterFeature_02() const = 0;
};
