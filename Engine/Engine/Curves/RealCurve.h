#pragma once

// FRealCurve: the part every float curve shares: how it extends before its first and after its
// last key, and the value it gives when it has no keys.

#include "CoreTypes.h"
#include "Containers/EnumAsByte.h"
#include "Curves/KeyHandle.h"
#include "Math/NumericLimits.h"
#include "UObject/ObjectMacros.h"

#include "RealCurve.generated.h"

// How the value moves from one key to the next.
UENUM(BlueprintType)
enum ERichCurveInterpMode : int
{
	RCIM_Linear UMETA(DisplayName = "Linear"),
	RCIM_Constant UMETA(DisplayName = "Constant"),
	RCIM_Cubic UMETA(DisplayName = "Cubic"),
	RCIM_None UMETA(Hidden),
};

// How a curve continues outside its keys.
UENUM(BlueprintType)
enum ERichCurveExtrapolation : int
{
	RCCE_Cycle UMETA(DisplayName = "Cycle"),
	RCCE_CycleWithOffset UMETA(DisplayName = "CycleWithOffset"),
	RCCE_Oscillate UMETA(DisplayName = "Oscillate"),
	RCCE_Linear UMETA(DisplayName = "Linear"),
	RCCE_Constant UMETA(DisplayName = "Constant"),
	RCCE_None UMETA(DisplayName = "None"),
};

USTRUCT()
struct FRealCurve
{
	GENERATED_BODY()

	FRealCurve() = default;
	virtual ~FRealCurve() = default;

	// The value at InTime; with no keys, DefaultValue when set, else InDefaultValue.
	virtual float Eval(float /*InTime*/, float InDefaultValue = 0.0f) const { return DefaultValue == MAX_flt ? InDefaultValue : DefaultValue; }
	virtual int32 GetNumKeys() const { return 0; }
	virtual bool IsKeyHandleValid(FKeyHandle /*KeyHandle*/) const { return false; }
	virtual void GetTimeRange(float& MinTime, float& MaxTime) const
	{
		MinTime = 0.0f;
		MaxTime = 0.0f;
	}
	virtual void GetValueRange(float& MinValue, float& MaxValue) const
	{
		MinValue = 0.0f;
		MaxValue = 0.0f;
	}
	virtual FKeyHandle UpdateOrAddKey(float /*InTime*/, float /*InValue*/, const bool /*bUnwindRotation*/ = false, float /*KeyTimeTolerance*/ = 1.e-4f) { return FKeyHandle::Invalid(); }
	virtual void Reset() {}

	void SetDefaultValue(float InDefaultValue) { DefaultValue = InDefaultValue; }
	float GetDefaultValue() const { return DefaultValue; }
	void ClearDefaultValue() { DefaultValue = MAX_flt; }
	bool HasDefaultValue() const { return DefaultValue != MAX_flt; }

	// Used when the curve has no keys; MAX_flt means "not set".
	UPROPERTY(EditAnywhere)
	float DefaultValue = MAX_flt;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ERichCurveExtrapolation> PreInfinityExtrap = RCCE_Constant;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ERichCurveExtrapolation> PostInfinityExtrap = RCCE_Constant;
};
