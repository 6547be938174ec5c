#pragma once

// UCurveFloat: a float curve asset.

#include "CoreTypes.h"
#include "Curves/CurveBase.h"
#include "Curves/RichCurve.h"
#include "UObject/ObjectMacros.h"

#include "CurveFloat.generated.h"

UCLASS(BlueprintType)
class UCurveFloat : public UCurveBase
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	float GetFloatValue(float InTime) const;

	TArray<FRichCurve*> GetRichCurves() override { return {&FloatCurve}; }

	UPROPERTY()
	FRichCurve FloatCurve;

	// An event curve is read for its key times rather than its values.
	UPROPERTY(EditAnywhere)
	bool bIsEventCurve = false;
};
