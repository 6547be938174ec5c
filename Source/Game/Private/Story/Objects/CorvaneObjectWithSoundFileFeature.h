#pragma once

// UCorvaneObjectWithSoundFileFeature: a story object that carries the feature
// UCorvaneSoundFileFeature.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneObjectWithSoundFileFeature.generated.h"

class UCorvaneSoundFileFeature;

UINTERFACE(MinimalAPI, BlueprintType, meta = (CannotImplementInterfaceInBlueprint))
class UCorvaneObjectWithSoundFileFeature : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneObjectWithSoundFileFeature
{
	GENERATED_BODY()

public:
	// The feature as the story data stores it with the object; none when it has none.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	virtual UCorvaneSoundFileFeature* GetFeatureSoundFile() const = 0;
};
