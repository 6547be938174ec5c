#pragma once

// UCurveVector: three float curves read together as a vector.

#include "CoreTypes.h"
#include "Curves/CurveBase.h"
#include "Curves/RichCurve.h"
#include "Math/Vector.h"
#include "UObject/ObjectMacros.h"

#include "CurveVector.generated.h"

UCLASS(BlueprintType)
class UCurveVector : public UCurveBase
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Math|Curves")
	FVector GetVectorValue(float InTime) const;

	TArray<FRichCurve*> GetRichCurves() override { return {&FloatCurves[0], &FloatCurves[1], &FloatCurves[2]}; }

	// X, Y and Z.
	UPROPERTY()
	FRichCurve FloatCurves[3];
};
