#pragma once

// UCurveLinearColor: four float curves read together as a linear colour.

#include "CoreTypes.h"
#include "Curves/CurveBase.h"
#include "Curves/RichCurve.h"
#include "Math/Color.h"
#include "UObject/ObjectMacros.h"

#include "CurveLinearColor.generated.h"

UCLASS(BlueprintType)
class UCurveLinearColor : public UCurveBase
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	FLinearColor GetLinearColorValue(float InTime) const;
	// Each channel clamped to [0, 1].
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	FLinearColor GetClampedLinearColorValue(float InTime) const;

	TArray<FRichCurve*> GetRichCurves() override { return {&FloatCurves[0], &FloatCurves[1], &FloatCurves[2], &FloatCurves[3]}; }

	// R, G, B and A.
	UPROPERTY()
	FRichCurve FloatCurves[4];
};
