#pragma once

// UCorvaneObjectWithApproval_PropertiesFeature: a story object that carries the feature
// UCorvaneApproval_PropertiesFeature.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneObjectWithApproval_PropertiesFeature.generated.h"

class UCorvaneApproval_PropertiesFeature;

UINTERFACE(MinimalAPI, BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UCorvaneObjectWithApproval_PropertiesFeature : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneObjectWithApproval_PropertiesFeature
{
	GENERATED_BODY()

public:
	// The feature as the story data stores it with the object; none when it has none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	virtual UCorvaneApproval_PropertiesFeature* GetFeatureApproval_Properties() const = 0;
};
