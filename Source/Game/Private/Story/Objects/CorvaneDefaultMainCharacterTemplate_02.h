/*
 * Adds the approval feature to the pair of descriptions that UCorvaneDefaultMainCharacterTemplate
 * carries. It derives from UCorvaneEntity and not from that class, so a cast to
 * UCorvaneDefaultMainCharacterTemplate fails here; code meant for both has to go through the
 * shared feature interfaces.
 */
#pragma once

// UCorvaneDefaultMainCharacterTemplate_02: a main character whose approval the story follows.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneEntity.h"
#include "Story/Objects/CorvaneObjectWithApproval_PropertiesFeature.h"
#include "Story/Objects/CorvaneObjectWithDefaultBasicCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneObjectWithDefaultExtendedCharacterFeatureFeature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneDefaultMainCharacterTemplate_02.generated.h"

// Forward declarations are enough for the pointers below; code that reads fields of a feature must
// include that feature's own header.
class UCorvaneApproval_PropertiesFeature;
class UCorvaneDefaultExtendedCharacterFeatureFeature;
class UCorvaneDefaultBasicCharacterFeatureFeature;

UCLASS(BlueprintType)
class UCorvaneDefaultMainCharacterTemplate_02 : public UCorvaneEntity, public ICorvaneObjectWithApproval_PropertiesFeature,
	public ICorvaneObjectWithDefaultExtendedCharacterFeatureFeature,
	public ICorvaneObjectWithDefaultBasicCharacterFeatureFeature
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneApproval_PropertiesFeature* GetFeatureApproval_Properties() const override;
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultExtendedCharacterFeatureFeature* GetFeatureDefaultExtendedCharacterFeature() const override;
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneDefaultBasicCharacterFeatureFeature* GetFeatureDefaultBasicCharacterFeature() const override;

	// UCorvaneDefaultMainCharacterTemplate and its _03 form declare no such member, so generic
	// code should cast to ICorvaneObjectWithApproval_PropertiesFeature first and then check the
	// returned pointer.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneApproval_PropertiesFeature> Approval_Properties;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultExtendedCharacterFeatureFeature> DefaultExtendedCharacterFeature;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneDefaultBasicCharacterFeatureFeature> DefaultBasicCharacterFeature;
};
