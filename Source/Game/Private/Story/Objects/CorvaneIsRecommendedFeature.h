#pragma once

// UCorvaneIsRecommendedFeature: a template feature, whether a dialogue option is the recommended
// one (IsRecomended, one m, as the story project spells it).

#include "CoreMinimal.h"
#include "Objects/ArticyBaseFeature.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneIsRecommendedFeature.generated.h"

UCLASS(BlueprintType)
class UCorvaneIsRecommendedFeature : public UArticyBaseFeature
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IsRecomended = false;
};
