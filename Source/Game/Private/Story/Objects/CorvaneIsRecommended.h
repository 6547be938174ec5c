/*
 * Extends a dialogue fragment with one feature object, so the line keeps its speaker, text and
 * pins and gains the recommendation flag.
 */
#pragma once

// UCorvaneIsRecommended: a dialogue option that may be the recommended one.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneDialogueFragment.h"
#include "Story/Objects/CorvaneObjectWithIsRecommendedFeature.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "CorvaneIsRecommended.generated.h"

class UCorvaneIsRecommendedFeature;

UCLASS(BlueprintType)
class UCorvaneIsRecommended : public UCorvaneDialogueFragment, public ICorvaneObjectWithIsRecommendedFeature
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneIsRecommendedFeature* GetFeatureIsRecommended() const override;

	// Check this pointer for null first, then read IsRecomended from it; that flag is false by
	// default.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCorvaneIsRecommendedFeature> IsRecommended;
};
