/*
 * Carries the short description in addition to the full basic one, not in place of it, together
 * with the extended description. Like the other main character templates it derives straight from
 * UCorvaneEntity, so the shared feature interfaces are the common way to reach the features. The
 * three pointers are stored and returned independently.
 */
#pragma once

// UCorvaneDefaultMainCharacterTemplate_03: a main character with the short description.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneEntity.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeature_02Feature.h"
#include "Story/Objects/CorvaneObjectWithDefaultExtendedCharacterFeatureFeature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDefaultMainCharacterTemplate_03.generated.h"

class UCorvaneDefaultBasicCharacterFeature_02Feature;
class UCorvaneDefaultExtendedCharacterFeatureFeature;
class UCorvaneDefaultBasicCharacterFeatureFeature;

UCLASS(BlueprintType)
class UCorvaneDefaultMainCharacterTemplate_03 : public UCorvaneEntity, public ICorvaneObjectWithDefaultBasicCharacterFeature_02Feature,
	public ICorvaneObjectWithDefaultExtendedCharacterFeatureFeature,
	public ICorvaneObjectWithDefaultBasicCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeature_02Feature* GetFeatureDefaultBasicCharacterFeature_02() const override;
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultExtendedCharacterFeatureFeature* GetFeatureDefaultExtendedCharacterFeature() const override;
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeatureFeature* GetFeatureDefaultBasicCharacterFeature() const override;

	// Appearance and Attitude exist both in this feature and in DefaultBasicCharacterFeature, and
	// nothing in this class copies one to the other. With Attitude set to "calm" here and left
	// empty there, a reader gets a different answer depending on the getter it calls.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeature_02Feature> DefaultBasicCharacterFeature_02;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultExtendedCharacterFeatureFeature> DefaultExtendedCharacterFeature;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeatureFeature> DefaultBasicCharacterFeature;
};
