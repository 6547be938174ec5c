#pragma once

// FRichCurve: a float curve of keys, each with its own interpolation to the next key (linear,
// constant or cubic with tangents), and extrapolation before the first and after the last key.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "Curves/KeyHandle.h"
#include "Curves/RealCurve.h"
#include "UObject/ObjectMacros.h"

#include "RichCurve.generated.h"

// How a cubic key's tangents are chosen.
UENUM(BlueprintType)
enum ERichCurveTangentMode : int
{
	// Computed from the neighbouring keys (flat at the ends and at peaks, so the curve never overshoots a key).
	RCTM_Auto UMETA(DisplayName = "Auto"),
	// Arrive and leave tangents given and kept equal.
	RCTM_User UMETA(DisplayName = "User"),
	// Arrive and leave tangents given separately.
	RCTM_Break UMETA(DisplayName = "Break"),
	RCTM_None UMETA(Hidden),
};

USTRUCT(BlueprintType)
struct FRichCurveKey
{
	GENERATED_BODY()

	FRichCurveKey() = default;
	FRichCurveKey(float InTime, float InValue)
		: Time(InTime)
		, Value(InValue)
	{
	}
	FRichCurveKey(float InTime, float InValue, float InArriveTangent, float InLeaveTangent, ERichCurveInterpMode InInterpMode)
		: InterpMode(InInterpMode)
		, TangentMode(RCTM_User)
		, Time(InTime)
		, Value(InValue)
		, ArriveTangent(InArriveTangent)
		, LeaveTangent(InLeaveTangent)
	{
	}

	bool operator==(const FRichCurveKey& Other) const;
	bool operator!=(const FRichCurveKey& Other) const { return !(*this == Other); }

	// How the value moves from this key to the next one.
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ERichCurveInterpMode> InterpMode = RCIM_Linear;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ERichCurveTangentMode> TangentMode = RCTM_Auto;

	UPROPERTY(EditAnywhere)
	float Time = 0.0f;

	UPROPERTY(EditAnywhere)
	float Value = 0.0f;

	// Slope (value per second) arriving at this key from the previous one.
	UPROPERTY(EditAnywhere)
	float ArriveTangent = 0.0f;

	// Slope (value per second) leaving this key towards the next one.
	UPROPERTY(EditAnywhere)
	float LeaveTangent = 0.0f;
};

USTRUCT()
struct FRichCurve : public FRealCurve
{
	GENERATED_BODY()

	FRichCurve() = default;

	// ---- Keys ----

	// Keys are kept sorted by time; the handle stays valid while its key exists.
	FKeyHandle AddKey(float InTime, float InValue, const bool bUnwindRotation = false, FKeyHandle KeyHandle = FKeyHandle());
	// Sets the value of the key at InTime (within the tolerance), or adds one there.
	FKeyHandle UpdateOrAddKey(float InTime, float InValue, const bool bUnwindRotation = false, float KeyTimeTolerance = 1.e-4f) override;
	void DeleteKey(FKeyHandle KeyHandle);
	// Replaces every key (sorted by time on the way in).
	void SetKeys(const TArray<FRichCurveKey>& InKeys);
	void Reset() override;

	int32 GetNumKeys() const override { return Keys.Num(); }
	bool IsKeyHandleValid(FKeyHandle KeyHandle) const override;
	// The key of a valid handle; asserts on an invalid one.
	FRichCurveKey& GetKey(FKeyHandle KeyHandle);
	const FRichCurveKey& GetKey(FKeyHandle KeyHandle) const;
	FRichCurveKey GetFirstKey() const;
	FRichCurveKey GetLastKey() const;
	// The key at InTime within the tolerance; an invalid handle when there is none.
	FKeyHandle FindKey(float KeyTime, float KeyTimeTolerance = 1.e-4f) const;
	const TArray<FRichCurveKey>& GetConstRefOfKeys() const { return Keys; }
	TArray<FRichCurveKey> GetCopyOfKeys() const { return Keys; }

	void SetKeyTime(FKeyHandle KeyHandle, float NewTime);
	float GetKeyTime(FKeyHandle KeyHandle) const;
	void SetKeyValue(FKeyHandle KeyHandle, float NewValue, bool bAutoSetTangents = true);
	float GetKeyValue(FKeyHandle KeyHandle) const;
	void SetKeyInterpMode(FKeyHandle KeyHandle, ERichCurveInterpMode NewInterpMode, bool bAutoSetTangents = true);
	void SetKeyTangentMode(FKeyHandle KeyHandle, ERichCurveTangentMode NewTangentMode, bool bAutoSetTangents = true);
	ERichCurveInterpMode GetKeyInterpMode(FKeyHandle KeyHandle) const;
	ERichCurveTangentMode GetKeyTangentMode(FKeyHandle KeyHandle) const;

	// Recomputes the tangents of every Auto key (and flattens User keys' arrive to their leave tangent).
	void AutoSetTangents(float Tension = 0.0f);

	// ---- Evaluation ----

	float Eval(float InTime, float InDefaultValue = 0.0f) const override;
	// First and last key times (0, 0 with no keys).
	void GetTimeRange(float& MinTime, float& MaxTime) const override;
	// Smallest and largest key value (0, 0 with no keys).
	void GetValueRange(float& MinValue, float& MaxValue) const override;
	// No keys, or every key has the same value.
	bool IsConstant(float Tolerance = 1.e-4f) const;
	bool HasAnyData() const { return HasDefaultValue() || Keys.Num() > 0; }

	bool operator==(const FRichCurve& Other) const;

	// Sorted by time. Content and code may write them directly; handles follow on next use.
	UPROPERTY(EditAnywhere)
	TArray<FRichCurveKey> Keys;

private:
	int32 GetIndexSafe(FKeyHandle KeyHandle) const;
	// Keeps one handle per key, making handles for keys written without going through AddKey.
	void SyncKeyHandles() const;
	// InTime folded into the key range for cycling extrapolation; CycleValueOffset is what the
	// value moves by per whole cycle (only for CycleWithOffset).
	void RemapTimeValue(float& InTime, float& CycleValueOffset) const;
	float EvalInRange(float InTime) const;

	mutable TArray<FKeyHandle> KeyHandles;
};
