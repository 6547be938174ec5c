#pragma once

// UCorvaneObjectWithIsRecommendedFeature: a story object that carries the feature
// UCorvaneIsRecommendedFeature.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneObjectWithIsRecommendedFeature.generated.h"

class UCorvaneIsRecommendedFeature;

UINTERFACE(MinimalAPI, BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UCorvaneObjectWithIsRecommendedFeature : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneObjectWithIsRecommendedFeature
{
	GENERATED_BODY()

public:
	// The feature as the story data stores it with the object; none when it has none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	virtual UCorvaneIsRecommendedFeature* GetFeatureIsRecommended() const = 0;
};
