/*
 * Gives a supporting character two basic descriptions, the short and the full one, each behind its
 * own interface and getter. It does not derive from UCorvaneDefaultSupportingCharacterTemplate, so
 * code for both kinds should cast to ICorvaneObjectWithDefaultBasicCharacterFeatureFeature, which
 * both implement.
 */
#pragma once

// UCorvaneDefaultSupportingCharacterTemplate_02: a supporting character with the short description.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneEntity.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeature_02Feature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDefaultSupportingCharacterTemplate_02.generated.h"

class UCorvaneDefaultBasicCharacterFeature_02Feature;
class UCorvaneDefaultBasicCharacterFeatureFeature;

UCLASS(BlueprintType)
class UCorvaneDefaultSupportingCharacterTemplate_02 : public UCorvaneEntity, public ICorvaneObjectWithDefaultBasicCharacterFeature_02Feature,
	public ICorvaneObjectWithDefaultBasicCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeature_02Feature* GetFeatureDefaultBasicCharacterFeature_02() const override;
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeatureFeature* GetFeatureDefaultBasicCharacterFeature() const override;

	// Null here says nothing about DefaultBasicCharacterFeature, so check the pointer that is
	// about to be read. The two features hold separate Appearance and Attitude values.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeature_02Feature> DefaultBasicCharacterFeature_02;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeatureFeature> DefaultBasicCharacterFeature;
};
