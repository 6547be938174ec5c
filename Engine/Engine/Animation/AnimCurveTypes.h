#pragma once

// The float curves an animation carries (by name), sampled at its playback time.

#include "CoreMinimal.h"
#include "Curves/RichCurve.h"
#include "UObject/ObjectMacros.h"

#include "AnimCurveTypes.generated.h"

USTRUCT(BlueprintType)
struct FFloatCurve
{
	GENERATED_BODY()

	FFloatCurve() = default;
	explicit FFloatCurve(FName InCurveName)
		: CurveName(InCurveName)
	{
	}

	float Evaluate(float CurrentTime) const { return FloatCurve.Eval(CurrentTime); }

	UPROPERTY(EditAnywhere, Category = "Curve")
	FName CurveName;

	UPROPERTY(EditAnywhere, Category = "Curve")
	FRichCurve FloatCurve;
};

USTRUCT()
struct FRawCurveTracks
{
	GENERATED_BODY()

	const FFloatCurve* FindCurve(FName CurveName) const;
	// Adds (or finds) the curve of that name.
	FFloatCurve& FindOrAddCurve(FName CurveName);
	// Every curve's value at the time, times Weight, added into OutCurves.
	void EvaluateCurveData(TMap<FName, float>& OutCurves, float CurrentTime, float Weight) const;

	UPROPERTY(EditAnywhere, Category = "Curve")
	TArray<FFloatCurve> FloatCurves;
};
