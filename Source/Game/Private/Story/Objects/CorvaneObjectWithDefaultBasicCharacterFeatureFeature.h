#pragma once

// UCorvaneObjectWithDefaultBasicCharacterFeatureFeature: a story object that carries the feature
// UCorvaneDefaultBasicCharacterFeatureFeature.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneObjectWithDefaultBasicCharacterFeatureFeature.generated.h"

class UCorvaneDefaultBasicCharacterFeatureFeature;

UINTERFACE(MinimalAPI, BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UCorvaneObjectWithDefaultBasicCharacterFeatureFeature : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneObjectWithDefaultBasicCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	// The feature as the story data stores it with the object; none when it has none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	virtual UCorvaneDefaultBasicCharacterFeatureFeature* GetFeatureDefaultBasicCharacterFeature() const = 0;
};
