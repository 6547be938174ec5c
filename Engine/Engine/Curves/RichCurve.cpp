/*
 * Stores a curve as time-sorted keys, edits them through stable handles and evaluates the curve at
 * any time. Keys and KeyHandles are parallel arrays, so each insertion or removal must be made in
 * both at the same index. Edits that add, move or remove a key recompute the automatic tangents,
 * because these depend on the neighbouring keys. Eval first folds a time outside the keys back
 * into range for the cycling modes, then either extrapolates or interpolates within a segment. The
 * search and the extrapolation both rely on the keys being in time order.
 */
#include "Curves/RichCurve.h"

#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <cmath>

namespace RichCurvePrivate
{
// The cubic between two keys as a Bezier segment: control points one third of the way along the tangents.
float BezierInterp(float P0, float P1, float P2, float P3, float Alpha)
{
	// Repeated linear blending (de Casteljau): four points become three, then two, then one. Alpha
	// 0 gives P0 and alpha 1 gives P3.
	const float P01 = FMath::Lerp(P0, P1, Alpha);
	const float P12 = FMath::Lerp(P1, P2, Alpha);
	const float P23 = FMath::Lerp(P2, P3, Alpha);
	const float P012 = FMath::Lerp(P01, P12, Alpha);
	const float P123 = FMath::Lerp(P12, P23, Alpha);
	return FMath::Lerp(P012, P123, Alpha);
}

bool IsCycling(ERichCurveExtrapolation Extrap)
{
	return Extrap == RCCE_Cycle || Extrap == RCCE_CycleWithOffset || Extrap == RCCE_Oscillate;
}
}

bool FRichCurveKey::operator==(const FRichCurveKey& Other) const
{
	return InterpMode == Other.InterpMode && TangentMode == Other.TangentMode && Time == Other.Time && Value == Other.Value &&
		ArriveTangent == Other.ArriveTangent && LeaveTangent == Other.LeaveTangent;
}

// ---- Keys ----

void FRichCurve::SyncKeyHandles() const
{
	// Equal counts are taken to mean the arrays are in step. Const lookups come through here as
	// well, so they too can rewrite KeyHandles.
	if (KeyHandles.Num() == Keys.Num())
	{
		return;
	}
	// Keys were written directly (content, code): give every key a fresh handle.
	KeyHandles.Reset();
	// Handles given out before this point no longer match any key.
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		KeyHandles.Add(FKeyHandle());
	}
}

int32 FRichCurve::GetIndexSafe(FKeyHandle KeyHandle) const
{
	SyncKeyHandles();
	if (!KeyHandle.IsValid())
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < KeyHandles.Num(); ++Index)
	{
		if (KeyHandles[Index] == KeyHandle)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FRichCurve::IsKeyHandleValid(FKeyHandle KeyHandle) const
{
	return GetIndexSafe(KeyHandle) != INDEX_NONE;
}

FKeyHandle FRichCurve::AddKey(float InTime, float InValue, const bool bUnwindRotation, FKeyHandle KeyHandle)
{
	// The handles must match the keys before the insertion, or the shared index would not fit both
	// arrays.
	SyncKeyHandles();
	int32 InsertIndex = 0;
	// Using <= places the new key after existing keys of the same time.
	while (InsertIndex < Keys.Num() && Keys[InsertIndex].Time <= InTime)
	{
		++InsertIndex;
	}
	FRichCurveKey NewKey(InTime, InValue);
	if (bUnwindRotation && InsertIndex > 0)
	{
		// Take the nearest equivalent angle to the previous key so rotation curves do not spin the long way.
		const float PreviousValue = Keys[InsertIndex - 1].Value;
		// With a previous value of 170, a new value of -170 differs by -340, so the second loop
		// raises it to 190, a step of 20 instead of 340.
		while (NewKey.Value - PreviousValue > 180.0f)
		{
			NewKey.Value -= 360.0f;
		}
		while (NewKey.Value - PreviousValue < -180.0f)
		{
			NewKey.Value += 360.0f;
		}
	}
	Keys.Insert(NewKey, InsertIndex);
	KeyHandles.Insert(KeyHandle, InsertIndex);
	// The new key also changes the slopes of the keys on either side.
	AutoSetTangents();
	return KeyHandle;
}

FKeyHandle FRichCurve::UpdateOrAddKey(float InTime, float InValue, const bool bUnwindRotation, float KeyTimeTolerance)
{
	const FKeyHandle Existing = FindKey(InTime, KeyTimeTolerance);
	if (Existing.IsValid())
	{
		// The key found keeps its handle, its own time and its modes; only the value changes, and
		// tangents may follow.
		SetKeyValue(Existing, InValue);
		return Existing;
	}
	return AddKey(InTime, InValue, bUnwindRotation);
}

void FRichCurve::DeleteKey(FKeyHandle KeyHandle)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Keys.RemoveAt(Index);
	KeyHandles.RemoveAt(Index);
	AutoSetTangents();
}

void FRichCurve::SetKeys(const TArray<FRichCurveKey>& InKeys)
{
	Keys = InKeys;
	// A stable sort keeps keys of equal time in the order they were given, which decides the side
	// of a jump each one is on.
	std::stable_sort(Keys.GetData(), Keys.GetData() + Keys.Num(), [](const FRichCurveKey& A, const FRichCurveKey& B) { return A.Time < B.Time; });
	// Emptying the handles first forces new ones even when the new key count equals the old one.
	KeyHandles.Reset();
	SyncKeyHandles();
	AutoSetTangents();
}

void FRichCurve::Reset()
{
	Keys.Reset();
	KeyHandles.Reset();
}

FRichCurveKey& FRichCurve::GetKey(FKeyHandle KeyHandle)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	// An unknown handle is a caller error here, as there is no key to refer to; the setters ignore
	// one instead.
	check(Index != INDEX_NONE);
	return Keys[Index];
}

const FRichCurveKey& FRichCurve::GetKey(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndexSafe(KeyHandle);
	check(Index != INDEX_NONE);
	return Keys[Index];
}

FRichCurveKey FRichCurve::GetFirstKey() const
{
	check(Keys.Num() > 0);
	return Keys[0];
}

FRichCurveKey FRichCurve::GetLastKey() const
{
	check(Keys.Num() > 0);
	return Keys.Last();
}

FKeyHandle FRichCurve::FindKey(float KeyTime, float KeyTimeTolerance) const
{
	SyncKeyHandles();
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		// Returns the earliest key within the tolerance, which need not be the nearest.
		if (FMath::Abs(Keys[Index].Time - KeyTime) <= KeyTimeTolerance)
		{
			return KeyHandles[Index];
		}
	}
	return FKeyHandle::Invalid();
}

void FRichCurve::SetKeyTime(FKeyHandle KeyHandle, float NewTime)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	if (Index == INDEX_NONE)
	{
		return;
	}
	// The key is taken out and put back at its new place in time order, under the same handle, so
	// callers can go on using that handle.
	FRichCurveKey Key = Keys[Index];
	Keys.RemoveAt(Index);
	KeyHandles.RemoveAt(Index);
	Key.Time = NewTime;
	int32 InsertIndex = 0;
	while (InsertIndex < Keys.Num() && Keys[InsertIndex].Time <= NewTime)
	{
		++InsertIndex;
	}
	Keys.Insert(Key, InsertIndex);
	KeyHandles.Insert(KeyHandle, InsertIndex);
	AutoSetTangents();
}

float FRichCurve::GetKeyTime(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndexSafe(KeyHandle);
	// An unknown handle gives 0, which is also a possible key time; IsKeyHandleValid tells the two
	// apart.
	return Index == INDEX_NONE ? 0.0f : Keys[Index].Time;
}

void FRichCurve::SetKeyValue(FKeyHandle KeyHandle, float NewValue, bool bAutoSetTangents)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Keys[Index].Value = NewValue;
	// A caller changing many keys can pass false and call AutoSetTangents once at the end.
	if (bAutoSetTangents)
	{
		AutoSetTangents();
	}
}

float FRichCurve::GetKeyValue(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndexSafe(KeyHandle);
	return Index == INDEX_NONE ? 0.0f : Keys[Index].Value;
}

void FRichCurve::SetKeyInterpMode(FKeyHandle KeyHandle, ERichCurveInterpMode NewInterpMode, bool bAutoSetTangents)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Keys[Index].InterpMode = NewInterpMode;
	if (bAutoSetTangents)
	{
		AutoSetTangents();
	}
}

void FRichCurve::SetKeyTangentMode(FKeyHandle KeyHandle, ERichCurveTangentMode NewTangentMode, bool bAutoSetTangents)
{
	const int32 Index = GetIndexSafe(KeyHandle);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Keys[Index].TangentMode = NewTangentMode;
	if (bAutoSetTangents)
	{
		AutoSetTangents();
	}
}

ERichCurveInterpMode FRichCurve::GetKeyInterpMode(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndexSafe(KeyHandle);
	// An unknown handle reads as linear.
	return Index == INDEX_NONE ? RCIM_Linear : ERichCurveInterpMode(Keys[Index].InterpMode.GetValue());
}

ERichCurveTangentMode FRichCurve::GetKeyTangentMode(FKeyHandle KeyHandle) const
{
	const int32 Index = GetIndexSafe(KeyHandle);
	return Index == INDEX_NONE ? RCTM_Auto : ERichCurveTangentMode(Keys[Index].TangentMode.GetValue());
}

// Recomputes tangents from the current neighbours. Automatic keys get one slope for both sides,
// user keys copy their leaving tangent to the arriving side, and keys in other modes keep what
// they have.
void FRichCurve::AutoSetTangents(float Tension)
{
	const int32 NumKeys = Keys.Num();
	for (int32 Index = 0; Index < NumKeys; ++Index)
	{
		FRichCurveKey& Key = Keys[Index];
		if (Key.TangentMode == RCTM_User)
		{
			Key.ArriveTangent = Key.LeaveTangent;
			continue;
		}
		if (Key.TangentMode != RCTM_Auto)
		{
			continue;
		}
		// Stays flat for the first and last key, which lack a neighbour on one side.
		float Tangent = 0.0f;
		if (Index > 0 && Index < NumKeys - 1)
		{
			const FRichCurveKey& Prev = Keys[Index - 1];
			const FRichCurveKey& Next = Keys[Index + 1];
			// A key at or beyond both neighbours is kept flat so that the curve does not overshoot
			// it. Equality counts, so a key level with one neighbour is flat too.
			const bool bIsPeak = (Key.Value >= Prev.Value && Key.Value >= Next.Value) || (Key.Value <= Prev.Value && Key.Value <= Next.Value);
			const float Span = Next.Time - Prev.Time;
			if (!bIsPeak && Span > KINDA_SMALL_NUMBER)
			{
				// The slope between the neighbours: from (0, 0) to (2, 4) it is 2 at tension 0,
				// and tension 1 flattens it. The span test above avoids dividing by almost
				// nothing.
				Tangent = (1.0f - Tension) * (Next.Value - Prev.Value) / Span;
			}
		}
		Key.ArriveTangent = Tangent;
		Key.LeaveTangent = Tangent;
	}
}

// ---- Evaluation ----

void FRichCurve::RemapTimeValue(float& InTime, float& CycleValueOffset) const
{
	const int32 NumKeys = Keys.Num();
	// A cycle needs two keys and a measurable duration; otherwise the time stays as it is and Eval
	// holds the end value.
	if (NumKeys < 2)
	{
		return;
	}
	const float MinTime = Keys[0].Time;
	const float MaxTime = Keys.Last().Time;
	const float Duration = MaxTime - MinTime;
	if (Duration <= KINDA_SMALL_NUMBER)
	{
		return;
	}
	const bool bBefore = InTime < MinTime;
	const bool bAfter = InTime > MaxTime;
	// For a time inside the range this picks the post mode, which does not matter because the next
	// test returns.
	const ERichCurveExtrapolation Extrap = ERichCurveExtrapolation(bBefore ? PreInfinityExtrap.GetValue() : PostInfinityExtrap.GetValue());
	if ((!bBefore && !bAfter) || !RichCurvePrivate::IsCycling(Extrap))
	{
		return;
	}
	// Whole cycles needed to bring the time back into [MinTime, MaxTime].
	const float Cycles = bBefore ? std::ceil((MinTime - InTime) / Duration) : std::ceil((InTime - MaxTime) / Duration);
	// With keys from 0 to 10, time 25 is 15 past the end: ceil(1.5) = 2 cycles, giving 5. Time -5
	// needs one cycle and also gives 5.
	InTime += bBefore ? Cycles * Duration : -Cycles * Duration;
	// Rounding could leave the time just outside the keys, where Eval would extrapolate.
	InTime = FMath::Clamp(InTime, MinTime, MaxTime);
	if (Extrap == RCCE_CycleWithOffset)
	{
		// Each repeat starts where the previous one ended. If the curve rises by 3 per cycle, two
		// cycles after the end add 6 and one cycle before the start subtracts 3.
		const float ValueChange = Keys.Last().Value - Keys[0].Value;
		CycleValueOffset = bBefore ? -Cycles * ValueChange : Cycles * ValueChange;
	}
	else if (Extrap == RCCE_Oscillate && (int64(Cycles) % 2) == 1)
	{
		// Odd cycles run backwards: with keys from 0 to 10, time 13 folds to 3 and is mirrored to
		// 7, while time 25 takes two cycles and stays at 5.
		InTime = MinTime + (MaxTime - InTime);
	}
}

float FRichCurve::EvalInRange(float InTime) const
{
	// The segment whose start key is the last one at or before InTime.
	int32 First = 0;
	int32 Last = Keys.Num() - 1;
	// Binary search down to two adjacent keys. It needs at least two keys, which Eval ensures by
	// answering for zero and one itself.
	while (Last - First > 1)
	{
		const int32 Mid = (First + Last) / 2;
		if (Keys[Mid].Time <= InTime)
		{
			First = Mid;
		}
		else
		{
			Last = Mid;
		}
	}
	const FRichCurveKey& Key1 = Keys[First];
	const FRichCurveKey& Key2 = Keys[Last];
	// Reached at the last key's time, which the search cannot move past.
	if (InTime >= Key2.Time)
	{
		return Key2.Value;
	}
	const float Diff = Key2.Time - Key1.Time;
	// The start key's mode governs the whole segment; a constant key holds its value until the
	// next key. The Diff test also protects the division below.
	if (Diff <= 0.0f || Key1.InterpMode == RCIM_Constant)
	{
		return Key1.Value;
	}
	const float Alpha = (InTime - Key1.Time) / Diff;
	if (Key1.InterpMode == RCIM_Cubic)
	{
		const float OneThird = 1.0f / 3.0f;
		const float P0 = Key1.Value;
		const float P3 = Key2.Value;
		// Tangents are value per unit of time, so a third of the segment is Diff / 3: from value 0
		// with tangent 3 and Diff 2, P1 is 2.
		const float P1 = P0 + Key1.LeaveTangent * Diff * OneThird;
		const float P2 = P3 - Key2.ArriveTangent * Diff * OneThird;
		return RichCurvePrivate::BezierInterp(P0, P1, P2, P3, Alpha);
	}
	return FMath::Lerp(Key1.Value, Key2.Value, Alpha);
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
	const int32 NumKeys = Keys.Num();
	if (NumKeys == 0)
	{
		return HasDefaultValue() ? DefaultValue : InDefaultValue;
	}
	if (NumKeys == 1)
	{
		// A single key gives its value at every time, whatever the extrapolation modes say.
		return Keys[0].Value;
	}
	float CycleValueOffset = 0.0f;
	// A cycled time comes back within the keys, so the two branches below see only times that were
	// not folded.
	RemapTimeValue(InTime, CycleValueOffset);

	const FRichCurveKey& FirstKey = Keys[0];
	const FRichCurveKey& LastKey = Keys.Last();
	if (InTime < FirstKey.Time)
	{
		// Every mode but linear holds the end value here. The offset is still 0, as it is set only
		// when the time was folded.
		if (PreInfinityExtrap != RCCE_Linear)
		{
			return FirstKey.Value + CycleValueOffset;
		}
		// Continue along the curve's slope at its first key.
		float Slope = 0.0f;
		if (FirstKey.InterpMode == RCIM_Cubic)
		{
			Slope = FirstKey.LeaveTangent;
		}
		else if (FirstKey.InterpMode == RCIM_Linear && Keys[1].Time - FirstKey.Time > KINDA_SMALL_NUMBER)
		{
			Slope = (Keys[1].Value - FirstKey.Value) / (Keys[1].Time - FirstKey.Time);
		}
		// InTime - FirstKey.Time is negative, so a rising slope leads to lower values. A constant
		// first key leaves the slope at 0.
		return FirstKey.Value + Slope * (InTime - FirstKey.Time);
	}
	if (InTime > LastKey.Time)
	{
		if (PostInfinityExtrap != RCCE_Linear)
		{
			return LastKey.Value + CycleValueOffset;
		}
		// The last segment's mode is stored on the key that starts it, so the last key's own mode
		// plays no part.
		const FRichCurveKey& BeforeLast = Keys[NumKeys - 2];
		float Slope = 0.0f;
		if (BeforeLast.InterpMode == RCIM_Cubic)
		{
			Slope = LastKey.ArriveTangent;
		}
		else if (BeforeLast.InterpMode == RCIM_Linear && LastKey.Time - BeforeLast.Time > KINDA_SMALL_NUMBER)
		{
			Slope = (LastKey.Value - BeforeLast.Value) / (LastKey.Time - BeforeLast.Time);
		}
		// Linear keys (0, 0) and (2, 4) have slope 2, so time 3 gives 4 + 2 * 1 = 6.
		return LastKey.Value + Slope * (InTime - LastKey.Time);
	}
	return EvalInRange(InTime) + CycleValueOffset;
}

void FRichCurve::GetTimeRange(float& MinTime, float& MaxTime) const
{
	if (Keys.Num() == 0)
	{
		MinTime = 0.0f;
		MaxTime = 0.0f;
		return;
	}
	// Time order makes the end keys the extremes, so no scan is needed.
	MinTime = Keys[0].Time;
	MaxTime = Keys.Last().Time;
}

void FRichCurve::GetValueRange(float& MinValue, float& MaxValue) const
{
	if (Keys.Num() == 0)
	{
		MinValue = 0.0f;
		MaxValue = 0.0f;
		return;
	}
	// Starts from a real key so that 0 does not enter the range. Only key values count; a cubic
	// segment may pass beyond them.
	MinValue = Keys[0].Value;
	MaxValue = Keys[0].Value;
	for (const FRichCurveKey& Key : Keys)
	{
		MinValue = FMath::Min(MinValue, Key.Value);
		MaxValue = FMath::Max(MaxValue, Key.Value);
	}
}

bool FRichCurve::IsConstant(float Tolerance) const
{
	for (const FRichCurveKey& Key : Keys)
	{
		// Compares key values with the first key's. With no keys the loop does not run, so Keys[0]
		// is not read and the result is true.
		if (FMath::Abs(Key.Value - Keys[0].Value) > Tolerance)
		{
			return false;
		}
	}
	return true;
}

bool FRichCurve::operator==(const FRichCurve& Other) const
{
	// Handles are left out: two curves with the same keys and settings are equal although their
	// handles differ.
	return DefaultValue == Other.DefaultValue && PreInfinityExtrap == Other.PreInfinityExtrap && PostInfinityExtrap == Other.PostInfinityExtrap &&
		Keys == Other.Keys;
}
