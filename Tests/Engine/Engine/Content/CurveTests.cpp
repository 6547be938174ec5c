// Curves built in code: linear, constant and cubic segments, automatic tangents, extrapolation,
// ranges, key handles, and the curve assets and tables on top.

#include "ContentTestTypes.h"
#include "Curves/CurveFloat.h"
#include "Curves/CurveLinearColor.h"
#include "Curves/CurveVector.h"
#include "Curves/RichCurve.h"
#include "Engine/CurveTable.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

namespace CurveTestsPrivate
{
// Used in two ways: as a sample to check, and in the tangent tests as a key to add, with Expected
// as the key's value.
struct FCurveCase
{
	float Time;
	float Expected;
};

// The label and the time go into the failure message, since many samples share this one line.
void ExpectCurve(const FRichCurve& Curve, std::initializer_list<FCurveCase> Cases, const char* What)
{
	for (const FCurveCase& Case : Cases)
	{
		EXPECT_NEAR(Curve.Eval(Case.Time), Case.Expected, 1.e-4f) << What << " at t=" << Case.Time;
	}
}

// 0 -> 10 linear over [0, 1], held at 10 over [1, 2], cubic 20 -> 0 with flat tangents over [2, 3].
FRichCurve MixedCurve()
{
	FRichCurve Curve;
	// AddKey returns the handle through which the mode is set. The mode of a key governs the
	// segment that starts there, up to the next key.
	Curve.SetKeyInterpMode(Curve.AddKey(0.f, 0.f), RCIM_Linear);
	Curve.SetKeyInterpMode(Curve.AddKey(1.f, 10.f), RCIM_Constant);
	const FKeyHandle Cubic = Curve.AddKey(2.f, 20.f);
	Curve.SetKeyInterpMode(Cubic, RCIM_Cubic);
	// The last key starts no segment, so its mode is left alone.
	Curve.AddKey(3.f, 0.f);
	return Curve;
}
}

using namespace CurveTestsPrivate;

TEST(RichCurve, SegmentsInterpolateByTheirStartKeysMode)
{
	const FRichCurve Curve = MixedCurve();
	// At 1.999 the constant segment still holds 10, and at 2.0 the value jumps to 20, because a
	// key's time belongs to the segment it starts. For 2.25, a is 0.25 and the result is 20 *
	// (0.421875 + 0.421875) = 16.875.
	ExpectCurve(Curve,
		{
			{0.0f, 0.0f},
			{0.25f, 2.5f},
			{0.5f, 5.0f},
			{1.0f, 10.0f},
			{1.5f, 10.0f},
			{1.999f, 10.0f},
			{2.0f, 20.0f},
			// Bezier with flat ends: 20 * ((1-a)^3 + 3(1-a)^2 a).
			{2.25f, 16.875f},
			{2.5f, 10.0f},
			{2.75f, 3.125f},
			{3.0f, 0.0f},
		},
		"mixed");
}

TEST(RichCurve, AutoTangentsFollowTheNeighboursAndFlattenAtPeaks)
{
	FRichCurve Rising;
	for (const FCurveCase& Key : {FCurveCase{0.f, 0.f}, FCurveCase{1.f, 10.f}, FCurveCase{2.f, 30.f}})
	{
		Rising.SetKeyInterpMode(Rising.AddKey(Key.Time, Key.Expected), RCIM_Cubic);
	}
	// An automatic tangent is the slope between the two neighbours: (30 - 0) / (2 - 0) = 15.
	EXPECT_FLOAT_EQ(Rising.Keys[1].LeaveTangent, 15.f);
	EXPECT_FLOAT_EQ(Rising.Keys[1].ArriveTangent, 15.f);
	EXPECT_FLOAT_EQ(Rising.Keys[0].LeaveTangent, 0.f) << "end keys are flat";
	// P0 = 0, P1 = 0, P2 = 10 - 15/3, P3 = 10 at a = 0.5.
	ExpectCurve(Rising, {{0.5f, 3.125f}, {1.0f, 10.f}}, "rising");

	FRichCurve Peak;
	for (const FCurveCase& Key : {FCurveCase{0.f, 0.f}, FCurveCase{1.f, 10.f}, FCurveCase{2.f, 0.f}})
	{
		Peak.SetKeyInterpMode(Peak.AddKey(Key.Time, Key.Expected), RCIM_Cubic);
	}
	EXPECT_FLOAT_EQ(Peak.Keys[1].LeaveTangent, 0.f) << "a peak does not overshoot";
	float MinValue = 0.f;
	float MaxValue = 0.f;
	Peak.GetValueRange(MinValue, MaxValue);
	// Samples on both sides of the peak at time 1, where a tangent other than 0 would push the
	// curve above 10.
	EXPECT_LE(Peak.Eval(0.9f), 10.f);
	EXPECT_LE(Peak.Eval(1.1f), 10.f);

	// User tangents are kept; the arrive side follows the leave side.
	FRichCurve User;
	User.SetKeyInterpMode(User.AddKey(0.f, 0.f), RCIM_Cubic);
	User.AddKey(1.f, 0.f);
	User.Keys[0].TangentMode = RCTM_User;
	User.Keys[0].LeaveTangent = 3.f;
	// The tangents were written straight into the keys, so this call is needed to carry the leave
	// side over to the arrive side. It must not replace tangents marked as user-set.
	User.AutoSetTangents();
	EXPECT_FLOAT_EQ(User.Keys[0].ArriveTangent, 3.f);
	// Both keys have the value 0, so only the tangent can lift the curve. At 0.25 its first
	// control point, 3 / 3 = 1, gives about 0.42.
	EXPECT_GT(User.Eval(0.25f), 0.f);
}

TEST(RichCurve, ExtrapolatesByMode)
{
	// 0 -> 10 over [0, 2], linear.
	auto Ramp = [](ERichCurveExtrapolation Pre, ERichCurveExtrapolation Post)
	{
		FRichCurve Curve;
		Curve.AddKey(0.f, 0.f);
		Curve.AddKey(2.f, 10.f);
		Curve.PreInfinityExtrap = Pre;
		Curve.PostInfinityExtrap = Post;
		return Curve;
	};
	ExpectCurve(Ramp(RCCE_Constant, RCCE_Constant), {{-5.f, 0.f}, {7.f, 10.f}}, "constant");
	// The slope of 5 goes on at both ends: 0 - 2 * 5 = -10 and 10 + 2 * 5 = 20.
	ExpectCurve(Ramp(RCCE_Linear, RCCE_Linear), {{-2.f, -10.f}, {4.f, 20.f}}, "linear");
	// Times are moved by the length 2 into the range: -0.5 becomes 1.5 and gives 7.5, 3 becomes 1,
	// 4.5 becomes 0.5. At 6, a whole number of laps, the end value 10 is expected and not the
	// start value 0.
	ExpectCurve(Ramp(RCCE_Cycle, RCCE_Cycle), {{-0.5f, 7.5f}, {3.f, 5.f}, {4.5f, 2.5f}, {6.f, 10.f}}, "cycle");
	// Each lap adds the rise of 10. Time 5 is two laps and 1 more, 20 + 5 = 25, and -0.5 is one
	// lap back, 7.5 - 10 = -2.5.
	ExpectCurve(Ramp(RCCE_CycleWithOffset, RCCE_CycleWithOffset), {{-0.5f, -2.5f}, {3.f, 15.f}, {5.f, 25.f}}, "cycle with offset");
	// Every second lap runs backwards: 2.5 mirrors to 1.5 and gives 7.5, 4.5 is in a forward lap
	// at 0.5, and -0.5 mirrors to 0.5.
	ExpectCurve(Ramp(RCCE_Oscillate, RCCE_Oscillate), {{2.5f, 7.5f}, {4.5f, 2.5f}, {-0.5f, 2.5f}}, "oscillate");

	// Linear extrapolation of a cubic end follows its tangent.
	FRichCurve Cubic;
	Cubic.SetKeyInterpMode(Cubic.AddKey(0.f, 0.f), RCIM_Cubic);
	Cubic.AddKey(1.f, 1.f);
	Cubic.Keys[0].TangentMode = RCTM_User;
	Cubic.Keys[0].LeaveTangent = 2.f;
	Cubic.Keys[1].TangentMode = RCTM_User;
	Cubic.Keys[1].LeaveTangent = 4.f;
	Cubic.AutoSetTangents();
	Cubic.PreInfinityExtrap = RCCE_Linear;
	Cubic.PostInfinityExtrap = RCCE_Linear;
	// One unit before the start gives 0 - 2 = -2, one unit after the end gives 1 + 4 = 5.
	ExpectCurve(Cubic, {{-1.f, -2.f}, {2.f, 5.f}}, "cubic ends");
}

TEST(RichCurve, RangesDefaultsAndKeyHandles)
{
	FRichCurve Curve;
	// Start from -1 so that the zeros expected from an empty curve must have been written by
	// GetTimeRange.
	float MinTime = -1.f;
	float MaxTime = -1.f;
	Curve.GetTimeRange(MinTime, MaxTime);
	EXPECT_EQ(MinTime, 0.f);
	EXPECT_EQ(MaxTime, 0.f);
	EXPECT_EQ(Curve.Eval(3.f, 7.f), 7.f) << "no keys: the caller's default";
	Curve.SetDefaultValue(2.f);
	EXPECT_EQ(Curve.Eval(3.f, 7.f), 2.f) << "no keys: the curve's default when set";

	// Added out of time order on purpose: this key moves from index 0 to 2 as the others are
	// sorted in, so its handle cannot be a plain index.
	const FKeyHandle Late = Curve.AddKey(5.f, -3.f);
	const FKeyHandle Early = Curve.AddKey(-1.f, 8.f);
	Curve.AddKey(2.f, 20.f);
	Curve.GetTimeRange(MinTime, MaxTime);
	EXPECT_EQ(MinTime, -1.f);
	EXPECT_EQ(MaxTime, 5.f);
	float MinValue = 0.f;
	float MaxValue = 0.f;
	Curve.GetValueRange(MinValue, MaxValue);
	EXPECT_EQ(MinValue, -3.f);
	EXPECT_EQ(MaxValue, 20.f);
	EXPECT_EQ(Curve.Keys[0].Time, -1.f) << "keys are sorted by time";

	// Handles follow their keys as others are added and removed.
	EXPECT_EQ(Curve.GetKeyValue(Late), -3.f);
	Curve.DeleteKey(Early);
	EXPECT_FALSE(Curve.IsKeyHandleValid(Early));
	EXPECT_EQ(Curve.GetKeyValue(Late), -3.f);
	const FKeyHandle Updated = Curve.UpdateOrAddKey(2.f, 21.f);
	EXPECT_EQ(Curve.GetNumKeys(), 2) << "a key at the same time is updated";
	EXPECT_EQ(Curve.GetKeyValue(Updated), 21.f);
	// Moving the key from 5 to 0.5 puts it before the key at 2, so the keys have to be sorted
	// again while the handle still finds it.
	Curve.SetKeyTime(Late, 0.5f);
	EXPECT_EQ(Curve.Keys[0].Time, 0.5f);
	EXPECT_EQ(Curve.GetKeyTime(Late), 0.5f);
	EXPECT_FALSE(Curve.FindKey(9.f).IsValid());
	EXPECT_EQ(Curve.FindKey(2.f), Updated);
}

TEST(CurveAssets, FloatVectorAndColorCurvesEvaluateTheirChannels)
{
	UCurveFloat* Float = NewObject<UCurveFloat>();
	Float->FloatCurve.AddKey(0.f, 1.f);
	Float->FloatCurve.AddKey(4.f, 9.f);
	EXPECT_FLOAT_EQ(Float->GetFloatValue(1.f), 3.f);
	float MinTime = 0.f;
	float MaxTime = 0.f;
	Float->GetTimeRange(MinTime, MaxTime);
	EXPECT_EQ(MaxTime, 4.f);

	UCurveVector* Vector = NewObject<UCurveVector>();
	Vector->FloatCurves[0].AddKey(0.f, 0.f);
	Vector->FloatCurves[0].AddKey(1.f, 10.f);
	Vector->FloatCurves[1].AddKey(0.f, 5.f);
	Vector->FloatCurves[2].AddKey(2.f, -1.f);
	Vector->FloatCurves[2].AddKey(3.f, 1.f);
	// Y has a single key and is 5 everywhere. Z is sampled before its first key at 2 and holds
	// that key's value, -1.
	EXPECT_EQ(Vector->GetVectorValue(0.5f), FVector(5.0, 5.0, -1.0));
	Vector->GetTimeRange(MinTime, MaxTime);
	// The range spans all channels: the start comes from X and Y, the end from Z.
	EXPECT_EQ(MinTime, 0.f);
	EXPECT_EQ(MaxTime, 3.f);
	float MinValue = 0.f;
	float MaxValue = 0.f;
	Vector->GetValueRange(MinValue, MaxValue);
	EXPECT_EQ(MinValue, -1.f);
	EXPECT_EQ(MaxValue, 10.f);

	UCurveLinearColor* Color = NewObject<UCurveLinearColor>();
	Color->FloatCurves[0].AddKey(0.f, 0.f);
	Color->FloatCurves[0].AddKey(1.f, 2.f);
	const FLinearColor Half = Color->GetLinearColorValue(0.5f);
	EXPECT_FLOAT_EQ(Half.R, 1.f);
	EXPECT_FLOAT_EQ(Half.A, 1.f) << "no alpha keys: opaque";
	// At 0.75 red is 1.5, above 1, so the clamped form returns 1.
	EXPECT_FLOAT_EQ(Color->GetClampedLinearColorValue(0.75f).R, 1.f);
}

TEST(CurveTable, RowsAreNamedCurves)
{
	UCurveTable* Table = NewObject<UCurveTable>();
	FRichCurve& Health = Table->AddRichCurve(TEXT("Health"));
	Health.AddKey(1.f, 100.f);
	Health.AddKey(10.f, 1000.f);
	Table->AddRichCurve(TEXT("Armor")).AddKey(0.f, 5.f);
	// Compares addresses: asking for an existing name returns that row with its keys, and the
	// reference taken earlier is still valid after Armor was added.
	EXPECT_EQ(&Table->AddRichCurve(TEXT("Health")), &Health) << "an existing row is kept";

	ASSERT_EQ(Table->GetRowNames().Num(), 2);
	EXPECT_EQ(Table->GetRowNames()[0], FName(TEXT("Health")));
	ASSERT_NE(Table->FindCurve(TEXT("Health"), TEXT("test")), nullptr);
	// Halfway between the keys at 1 and 10: 100 + 900 * 4.5 / 9 = 550.
	EXPECT_FLOAT_EQ(Table->FindCurve(TEXT("Health"), TEXT("test"))->Eval(5.5f), 550.f);

	FCurveTableRowHandle Handle;
	Handle.CurveTable = Table;
	Handle.RowName = TEXT("Health");
	EXPECT_FLOAT_EQ(Handle.Eval(10.f, TEXT("test")), 1000.f);
	// A marker value, to show that a failed Eval leaves the output untouched.
	float Value = -1.f;
	Handle.RowName = TEXT("Mana");
	FScopedLogCapture Log;
	EXPECT_FALSE(Handle.Eval(1.f, &Value, TEXT("ManaLookup")));
	EXPECT_EQ(Value, -1.f);
	// The caller's context text has to appear in the log, so that a missing row can be traced to
	// the lookup that asked for it.
	EXPECT_TRUE(Log.Contains(TEXT("ManaLookup")));

	Table->RemoveRow(TEXT("Armor"));
	EXPECT_EQ(Table->FindRichCurve(TEXT("Armor"), TEXT("test"), false), nullptr);
}
