/*
 * Ties a story entity to the basic description alone. A cast to
 * ICorvaneObjectWithDefaultExtendedCharacterFeatureFeature fails for this class, so code that
 * wants motivation or fears has to handle that case.
 */
#pragma once

// UCorvaneDefaultSupportingCharacterTemplate: a supporting character.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneEntity.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeatureFeature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDefaultSupportingCharacterTemplate.generated.h"

class UCorvaneDefaultBasicCharacterFeatureFeature;

UCLASS(BlueprintType)
class UCorvaneDefaultSupportingCharacterTemplate : public UCorvaneEntity, public ICorvaneObjectWithDefaultBasicCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	// Overrides a pure virtual of the interface; change the name, return type or const there and
	// here together, or the class stops compiling.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeatureFeature* GetFeatureDefaultBasicCharacterFeature() const override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeatureFeature> DefaultBasicCharacterFeature;
};
