/*
 * Combines a story entity with two separately stored features, the extended and the basic
 * description. Code that knows only one of the feature interfaces can try to cast an entity to it
 * and call the getter, which returns the member of the matching name. The two pointers do not
 * depend on each other, so test each for null.
 */
#pragma once

// UCorvaneDefaultMainCharacterTemplate: a main character.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneEntity.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneObjectWithDefaultExtendedCharacterFeatureFeature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDefaultMainCharacterTemplate.generated.h"

class UCorvaneDefaultExtendedCharacterFeatureFeature;
class UCorvaneDefaultBasicCharacterFeatureFeature;

UCLASS(BlueprintType)
class UCorvaneDefaultMainCharacterTemplate : public UCorvaneEntity, public ICorvaneObjectWithDefaultExtendedCharacterFeatureFeature,
	public ICorvaneObjectWithDefaultBasicCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultExtendedCharacterFeatureFeature* GetFeatureDefaultExtendedCharacterFeature() const override;
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeatureFeature* GetFeatureDefaultBasicCharacterFeature() const override;

	// The pointer cannot be replaced from Blueprint or the details panel, but the fields of the
	// feature it points to are BlueprintReadWrite and can be changed through it. UPROPERTY also
	// keeps the feature from being garbage collected.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultExtendedCharacterFeatureFeature> DefaultExtendedCharacterFeature;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeatureFeature> DefaultBasicCharacterFeature;
};
