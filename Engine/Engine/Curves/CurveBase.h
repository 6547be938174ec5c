#pragma once

// UCurveBase: an asset holding one or more float curves (a float, a vector, a colour curve).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "CurveBase.generated.h"

struct FRichCurve;

UCLASS(Abstract)
class UCurveBase : public UObject
{
	GENERATED_BODY()

public:
	// The curves of this asset, in channel order (X, Y, Z or R, G, B, A).
	virtual TArray<FRichCurve*> GetRichCurves() { return {}; }
	TArray<const FRichCurve*> GetRichCurvesConst() const;

	// The earliest and latest key time over every curve (0, 0 when there are no keys).
	void GetTimeRange(float& MinTime, float& MaxTime) const;
	// The smallest and largest key value over every curve (0, 0 when there are no keys).
	void GetValueRange(float& MinValue, float& MaxValue) const;
	// Removes every key of every curve.
	void ResetCurve();
};
