/*
 * Supplies scalar maths as static functions of one struct, most of them defined inline, and
 * declares interpolation, random and geometry functions for vector types. Calls whose arguments
 * share a type do the work directly; calls that mix types pass through constrained templates that
 * convert to one common type first. Larger functions are built from small ones: the easing curves
 * reshape Alpha and hand it to Lerp, which a type can replace through TCustomLerp, and ClampAngle
 * relies on NormalizeAxisDegrees, ClampAxisDegrees and Fmod in turn. The random functions advance
 * stored seeds, so a repeatable sequence needs the same seed and the same order of calls.
 */
#pragma once

// FMath: scalar maths, interpolation, angle helpers, random numbers and a few geometry queries.
// Conventions: radians for trigonometry, degrees for angle helpers, Z up, X forward, Y right.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/NumericLimits.h"

#include <bit>
#include <cmath>
#include <type_traits>

#define UE_PI (3.1415926535897932f)
// Far below the spacing of floats near one: 1.0f + 1.e-8f is still 1.0f. As a tolerance it
// therefore only has an effect between values close to zero, or on squared distances as in
// FInterpTo.
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
#define UE_GOLDEN_RATIO (1.6180339887498948482045868343656381f)
// 2^23. A float has 24 significant bits, so from this magnitude upwards neighbouring floats are at
// least 1 apart and cannot hold a fraction.
#define UE_FLOAT_NON_FRACTIONAL (8388608.f)
// The largest finite float, slightly above UE_BIG_NUMBER.
#define UE_MAX_FLT (3.402823466e+38F)
#define UE_INV_PI (0.31830988618f)
#define UE_HALF_PI (1.57079632679f)
#define UE_TWO_PI (6.28318530717f)
#define UE_PI_SQUARED (9.86960440108f)
#define UE_SQRT_2 (1.4142135623730950488016887242097f)
#define UE_SQRT_3 (1.7320508075688772935274463415059f)
#define UE_INV_SQRT_2 (0.70710678118654752440084436210485f)
#define UE_INV_SQRT_3 (0.57735026918962576450914878050196f)
// Same value as UE_INV_SQRT_2, because sqrt(2) / 2 equals 1 / sqrt(2).
#define UE_HALF_SQRT_2 (0.70710678118654752440084436210485f)
#define UE_HALF_SQRT_3 (0.86602540378443864676372317075294f)
#define UE_DELTA (0.00001f)
#define UE_FLOAT_NORMAL_THRESH (0.0001f)

// Double literals of their own: widening the float constants would keep their rounding error,
// about 9e-8 in the case of pi.
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_DOUBLE_INV_PI (0.31830988618379067154)
#define UE_DOUBLE_HALF_PI (1.57079632679489661923)
#define UE_DOUBLE_TWO_PI (6.28318530717958647692)
#define UE_DOUBLE_DELTA (0.00001)

// Tolerances of the geometry code.
#define UE_THRESH_POINT_ON_PLANE (0.10f)
#define UE_THRESH_POINT_ON_SIDE (0.20f)
#define UE_THRESH_POINTS_ARE_SAME (0.00002f)
#define UE_THRESH_POINTS_ARE_NEAR (0.015f)
#define UE_THRESH_NORMALS_ARE_SAME (0.00002f)
// Exactly 1/1024, a power of two, so the float holds it without rounding.
#define UE_THRESH_UVS_ARE_SAME (0.0009765625f)
#define UE_THRESH_VECTORS_ARE_NEAR (0.0004f)
#define UE_THRESH_SPLIT_POLY_WITH_PLANE (0.25f)
#define UE_THRESH_SPLIT_POLY_PRECISELY (0.01f)
#define UE_THRESH_ZERO_NORM_SQUARED (0.0001f)
#define UE_THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define UE_THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_QUAT_NORMALIZED (0.01f)

// The older unprefixed names, still used all over game code.
#define PI UE_PI
// Macros ignore scope, so short names such as PI or DELTA replace any identifier spelled the same
// in code that follows this include.
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER
#define EULERS_NUMBER UE_EULERS_NUMBER
#define MAX_FLT UE_MAX_FLT
#define INV_PI UE_INV_PI
#define HALF_PI UE_HALF_PI
#define TWO_PI UE_TWO_PI
// Pi in double precision, not twice pi; that is TWO_PI.
#define DOUBLE_PI UE_DOUBLE_PI
#define DOUBLE_SMALL_NUMBER UE_DOUBLE_SMALL_NUMBER
#define DOUBLE_KINDA_SMALL_NUMBER UE_DOUBLE_KINDA_SMALL_NUMBER
#define DELTA UE_DELTA
#define FLOAT_NORMAL_THRESH UE_FLOAT_NORMAL_THRESH
#define THRESH_POINT_ON_PLANE UE_THRESH_POINT_ON_PLANE
#define THRESH_POINTS_ARE_SAME UE_THRESH_POINTS_ARE_SAME
#define THRESH_POINTS_ARE_NEAR UE_THRESH_POINTS_ARE_NEAR
#define THRESH_NORMALS_ARE_SAME UE_THRESH_NORMALS_ARE_SAME
#define THRESH_VECTORS_ARE_NEAR UE_THRESH_VECTORS_ARE_NEAR
#define THRESH_ZERO_NORM_SQUARED UE_THRESH_ZERO_NORM_SQUARED
#define THRESH_NORMALS_ARE_PARALLEL UE_THRESH_NORMALS_ARE_PARALLEL
#define THRESH_NORMALS_ARE_ORTHOGONAL UE_THRESH_NORMALS_ARE_ORTHOGONAL
#define THRESH_VECTOR_NORMALIZED UE_THRESH_VECTOR_NORMALIZED
#define THRESH_QUAT_NORMALIZED UE_THRESH_QUAT_NORMALIZED

// A type opts into its own FMath::Lerp (rotators take the short way, quaternions slerp) by
// specialising this next to its definition.
template<typename T>
struct TCustomLerp
{
	// The default sends Lerp down its arithmetic path. A specialisation has to set Value to true
	// and also supply a static Lerp(A, B, Alpha), and it must be visible before the first Lerp on
	// that type is instantiated.
	enum { Value = false };
};

namespace UnrealMathUtilityPrivate
{
	// Arithmetic types whose common type holds both values: floats mix with anything; integers mix
	// when signedness agrees or the unsigned one is narrower.
	template<typename A, typename B>
	inline constexpr bool TIsCompatibleArithmetic = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
		(std::is_same_v<A, B> || std::is_floating_point_v<A> || std::is_floating_point_v<B> ||
			std::is_signed_v<A> == std::is_signed_v<B> ||
			(std::is_unsigned_v<A> && sizeof(A) < sizeof(B)) || (std::is_unsigned_v<B> && sizeof(B) < sizeof(A)));

	// Two different arithmetic types that may be mixed without surprises.
	template<typename A, typename B>
	inline constexpr bool TIsMixedArithmetic = !std::is_same_v<A, B> && TIsCompatibleArithmetic<A, B>;

	// The floating type a mixed call computes in; integers alone compute in double.
	template<typename... Ts>
	using TFloatResult = std::conditional_t<std::is_floating_point_v<std::common_type_t<Ts...>>, std::common_type_t<Ts...>, double>;

	// Gives the default tolerance in the type the comparison runs in. For an integer T the
	// conversion truncates to 0, which turns the zero-width test in GetRangePct into an exact one.
	template<typename T>
	constexpr T DefaultSmallNumber()
	{
		// Takes the float literal directly, so float code involves no narrowing from double.
		if constexpr (std::is_same_v<T, float>)
		{
			return UE_SMALL_NUMBER;
		}
		else
		{
			return T(UE_DOUBLE_SMALL_NUMBER);
		}
	}
}

// Float and double have separate overloads so that each keeps its own precision. Function bodies
// may use members declared further down, as Wrap does with WrapRemainder, because a class body is
// complete when they are compiled.
struct CORE_API FMath
{
	// ---- Comparison and basic arithmetic ----

	template<typename T>
	static constexpr T Min(const T A, const T B) { return (A <= B) ? A : B; }

	// Equal values return A, as in Min. If either argument is NaN the comparison fails and B comes
	// back, so the result depends on the argument order.
	template<typename T>
	static constexpr T Max(const T A, const T B) { return (B <= A) ? A : B; }

	// Takes over when the argument types differ, where the single-type template cannot deduce one
	// T. The result has the common type: Min(3, 2.5f) is the float 2.5.
	template<typename A, typename B>
		requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static constexpr std::common_type_t<A, B> Min(const A X, const B Y)
	{
		using T = std::common_type_t<A, B>;
		// Both arguments now have the same type, which the constraint on this overload rejects, so
		// the call reaches the single-type Min and cannot recurse.
		return Min(T(X), T(Y));
	}

	// Mixing int32 with uint32 fails to compile: in their common type -1 would become 4294967295
	// and win the comparison. uint8 with int32 is accepted because int32 holds every uint8.
	template<typename A, typename B>
		requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static constexpr std::common_type_t<A, B> Max(const A X, const B Y)
	{
		using T = std::common_type_t<A, B>;
		return Max(T(X), T(Y));
	}

	template<typename T>
	static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }

	template<typename T>
	static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }

	// Ties go to the later index: (5, 5, 1) gives 1, and three equal values give 2.
	template<typename T>
	static constexpr int32 Max3Index(const T A, const T B, const T C) { return (A > B) ? ((A > C) ? 0 : 2) : ((B > C) ? 1 : 2); }

	// Ties go to the later index here too: (1, 1, 5) gives 1.
	template<typename T>
	static constexpr int32 Min3Index(const T A, const T B, const T C) { return (A < B) ? ((A < C) ? 0 : 2) : ((B < C) ? 1 : 2); }

	template<typename T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// MinValue is tested first, so with reversed limits a value below MinValue gives MinValue
		// and the rest give MaxValue. NaN fails both comparisons and comes out as MaxValue.
		return (X < MinValue) ? MinValue : (X < MaxValue) ? X : MaxValue;
	}

	// Each pair of types has to be compatible, since all three values are converted to one type.
	// Three identical types are excluded so that the forwarded call reaches the single-type Clamp.
	template<typename T1, typename T2, typename T3>
		requires (!(std::is_same_v<T1, T2> && std::is_same_v<T2, T3>) &&
			UnrealMathUtilityPrivate::TIsCompatibleArithmetic<T1, T2> &&
			UnrealMathUtilityPrivate::TIsCompatibleArithmetic<T1, T3> &&
			UnrealMathUtilityPrivate::TIsCompatibleArithmetic<T2, T3>)
	static constexpr std::common_type_t<T1, T2, T3> Clamp(const T1 X, const T2 MinValue, const T3 MaxValue)
	{
		using T = std::common_type_t<T1, T2, T3>;
		return Clamp(T(X), T(MinValue), T(MaxValue));
	}

	// The lowest value of a signed type has no positive counterpart: negating the lowest int32
	// overflows, so callers must keep it out.
	template<typename T>
	static constexpr T Abs(const T A) { return (A < T(0)) ? -A : A; }

	// Zero gives 0, and so does NaN, because both comparisons fail for it.
	template<typename T>
	static constexpr T Sign(const T A) { return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0)); }

	template<typename T>
	static constexpr T Square(const T A) { return A * A; }

	template<typename T>
	static constexpr T Cube(const T A) { return A * A * A; }

	// ValueGEZero when Comparand >= 0, otherwise ValueLTZero.
	template<typename T>
	static constexpr T FloatSelect(T Comparand, T ValueGEZero, T ValueLTZero) { return Comparand >= T(0) ? ValueGEZero : ValueLTZero; }

	// ---- Powers, roots, logarithms ----

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static double Sqrt(double Value) { return std::sqrt(Value); }
	// Without this overload an integer argument would convert equally well to float and to double,
	// and the call would be ambiguous. Double also holds every int32 exactly.
	template<typename T> requires std::is_integral_v<T>
	static double Sqrt(T Value) { return std::sqrt(double(Value)); }

	// No guard for small input: zero gives infinity and a negative value gives NaN, so callers
	// test the length before normalising with it.
	static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	// Same result as InvSqrt; no cheaper approximation is used.
	static float InvSqrtEst(float Value) { return InvSqrt(Value); }
	static double InvSqrtEst(double Value) { return InvSqrt(Value); }

	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }
	// Resolves calls such as Pow(float, double), which fit the two overloads above equally well
	// and would be ambiguous. That one computes in double; two different integer types compute in
	// double as well.
	template<typename A, typename B> requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static UnrealMathUtilityPrivate::TFloatResult<A, B> Pow(A X, B Y)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<A, B>;
		return std::pow(T(X), T(Y));
	}

	static float Exp(float Value) { return std::exp(Value); }
	static double Exp(double Value) { return std::exp(Value); }
	static float Exp2(float Value) { return std::exp2(Value); }
	static double Exp2(double Value) { return std::exp2(Value); }
	static float Loge(float Value) { return std::log(Value); }
	static double Loge(double Value) { return std::log(Value); }
	static float Log2(float Value) { return std::log2(Value); }
	static double Log2(double Value) { return std::log2(Value); }
	// Change of base: LogX(2, 8) is ln 8 / ln 2, about 3. Rounding can leave the result just under
	// a whole number, so truncating it is risky. A Base of 1 divides by zero.
	static float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static double LogX(double Base, double Value) { return Loge(Value) / Loge(Base); }

	// Remainder of X / Y with the sign of X; a zero divisor gives 0 instead of NaN.
	static float Fmod(float X, float Y)
	{
		// Divisors of magnitude up to 1.e-8 count as zero, not just exact zero. The sign follows
		// X: Fmod(-7, 3) is -1, which is why ClampAxisDegrees has to correct negative remainders.
		return (std::fabs(Y) <= 1.e-8f) ? 0.0f : std::fmod(X, Y);
	}
	static double Fmod(double X, double Y)
	{
		return (std::fabs(Y) <= 1.e-8) ? 0.0 : std::fmod(X, Y);
	}
	template<typename A, typename B> requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static UnrealMathUtilityPrivate::TFloatResult<A, B> Fmod(A X, B Y)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<A, B>;
		return Fmod(T(X), T(Y));
	}

	// ---- Trigonometry (radians) ----

	static float Sin(float Value) { return std::sin(Value); }
	static double Sin(double Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static double Cos(double Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static double Tan(double Value) { return std::tan(Value); }
	// Inputs outside [-1, 1] (rounding noise on dot products) are clamped instead of giving NaN.
	static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	// A dot product of two unit vectors can come out as 1.0000001; the clamp turns that into an
	// angle of 0. NaN is not passed on either, as Clamp turns it into 1.
	static float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	// Same result as Asin; there is no faster approximation behind it.
	static float FastAsin(float Value) { return Asin(Value); }
	static double FastAsin(double Value) { return Asin(Value); }
	static float Atan(float Value) { return std::atan(Value); }
	static double Atan(double Value) { return std::atan(Value); }
	// Y comes first, as in the standard library. Using both signs gives the full circle from -pi
	// to pi, where Atan(Y / X) covers half of it and fails at X = 0.
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }
	template<typename A, typename B> requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static UnrealMathUtilityPrivate::TFloatResult<A, B> Atan2(A Y, B X)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<A, B>;
		return std::atan2(T(Y), T(X));
	}

	// Both pointers are written without a test, so neither may be null.
	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}
	static void SinCos(double* ScalarSin, double* ScalarCos, double Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static constexpr float DegreesToRadians(float Deg) { return Deg * (UE_PI / 180.0f); }
	static constexpr double DegreesToRadians(double Deg) { return Deg * (UE_DOUBLE_PI / 180.0); }
	static constexpr float RadiansToDegrees(float Rad) { return Rad * (180.0f / UE_PI); }
	static constexpr double RadiansToDegrees(double Rad) { return Rad * (180.0 / UE_DOUBLE_PI); }
	// Whole degrees go through double, since an integer would be ambiguous between the float and
	// double overloads.
	template<typename T> requires std::is_integral_v<T>
	static constexpr double DegreesToRadians(T Deg) { return DegreesToRadians(double(Deg)); }
	template<typename T> requires std::is_integral_v<T>
	static constexpr double RadiansToDegrees(T Rad) { return RadiansToDegrees(double(Rad)); }

	// ---- Rounding ----

	static int32 TruncToInt32(float F) { return int32(F); }
	// Truncation goes towards zero, so -1.7 becomes -1. In this and the other integer conversions,
	// a value outside the range of the target type, or NaN, is undefined behaviour; the caller has
	// to ensure the range.
	static int32 TruncToInt32(double F) { return int32(F); }
	static int64 TruncToInt64(double F) { return int64(F); }
	static int32 TruncToInt(float F) { return TruncToInt32(F); }
	// The unsuffixed integer names return int32 for float but int64 for double, so changing an
	// argument from float to double also widens the result.
	static int64 TruncToInt(double F) { return TruncToInt64(F); }
	static float TruncToFloat(float F) { return std::trunc(F); }
	static double TruncToDouble(double F) { return std::trunc(F); }
	// Returns double in spite of its name, so code written for float keeps full precision when its
	// values become double. FloorToFloat, RoundToFloat and CeilToFloat follow the same pattern.
	static double TruncToFloat(double F) { return std::trunc(F); }

	// Rounds towards minus infinity, so -1.5 becomes -2 where truncation gives -1. A plain cast
	// would therefore put coordinates on both sides of zero into the same cell.
	static int32 FloorToInt32(float F) { return int32(std::floor(F)); }
	static int32 FloorToInt32(double F) { return int32(std::floor(F)); }
	static int64 FloorToInt64(double F) { return int64(std::floor(F)); }
	static int32 FloorToInt(float F) { return FloorToInt32(F); }
	static int64 FloorToInt(double F) { return FloorToInt64(F); }
	static float FloorToFloat(float F) { return std::floor(F); }
	static double FloorToDouble(double F) { return std::floor(F); }
	static double FloorToFloat(double F) { return std::floor(F); }

	// Rounds halves up (towards +infinity), so -1.5 becomes -1.
	static int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	static int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	static int64 RoundToInt64(double F) { return FloorToInt64(F + 0.5); }
	static int32 RoundToInt(float F) { return RoundToInt32(F); }
	static int64 RoundToInt(double F) { return RoundToInt64(F); }
	static float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	static double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
	static double RoundToFloat(double F) { return FloorToDouble(F + 0.5); }
	// Halves move away from zero, so -1.5 becomes -2, whereas RoundToFloat gives -1. Positive
	// halves agree: 2.5 becomes 3 in both.
	static float RoundHalfFromZero(float F) { return std::round(F); }
	static double RoundHalfFromZero(double F) { return std::round(F); }

	static int32 CeilToInt32(float F) { return int32(std::ceil(F)); }
	static int32 CeilToInt32(double F) { return int32(std::ceil(F)); }
	static int64 CeilToInt64(double F) { return int64(std::ceil(F)); }
	static int32 CeilToInt(float F) { return CeilToInt32(F); }
	static int64 CeilToInt(double F) { return CeilToInt64(F); }
	static float CeilToFloat(float F) { return std::ceil(F); }
	static double CeilToDouble(double F) { return std::ceil(F); }
	static double CeilToFloat(double F) { return std::ceil(F); }

	// Frac is always in [0, 1) (Frac(-0.25) = 0.75); Fractional keeps the sign (-0.25).
	static float Frac(float Value) { return Value - FloorToFloat(Value); }
	static double Frac(double Value) { return Value - FloorToDouble(Value); }
	static float Fractional(float Value) { return Value - TruncToFloat(Value); }
	static double Fractional(double Value) { return Value - TruncToDouble(Value); }

	template<typename T> requires std::is_floating_point_v<T>
	static bool IsNaN(T A) { return std::isnan(A); }
	template<typename T> requires std::is_floating_point_v<T>
	static bool IsFinite(T A) { return std::isfinite(A); }
	// Reads the sign bit, so it is true for -0.0, which a test for less than zero misses.
	template<typename T> requires std::is_floating_point_v<T>
	static bool IsNegativeOrNegativeZero(T A) { return std::signbit(A); }

	// ---- Tolerant comparisons ----

	template<typename T1, typename T2, typename T3 = UnrealMathUtilityPrivate::TFloatResult<T1, T2>>
		requires (std::is_arithmetic_v<T1> && std::is_arithmetic_v<T2> && std::is_arithmetic_v<T3>)
	static bool IsNearlyEqual(T1 A, T2 B, T3 ErrorTolerance = UnrealMathUtilityPrivate::DefaultSmallNumber<T3>())
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2, T3>;
		// Converting before subtracting keeps unsigned arguments from wrapping. The tolerance is
		// absolute and inclusive: near 1000 floats are about 0.00006 apart, so the default of
		// 1.e-8 amounts to exact equality there and larger values need a larger tolerance. NaN is
		// never nearly equal to anything.
		return Abs(T(A) - T(B)) <= T(ErrorTolerance);
	}

	template<typename T1, typename T2 = UnrealMathUtilityPrivate::TFloatResult<T1>>
		requires (std::is_arithmetic_v<T1> && std::is_arithmetic_v<T2>)
	static bool IsNearlyZero(T1 Value, T2 ErrorTolerance = UnrealMathUtilityPrivate::DefaultSmallNumber<T2>())
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2>;
		// The tolerance type takes part in choosing T, so a float value with a double tolerance is
		// compared in double.
		return Abs(T(Value)) <= T(ErrorTolerance);
	}

	// MinValue <= TestValue < MaxValue.
	template<typename T, typename U>
	static constexpr bool IsWithin(const T& TestValue, const U& MinValue, const U& MaxValue)
	{
		return (TestValue >= MinValue) && (TestValue < MaxValue);
	}

	template<typename T, typename U>
	static constexpr bool IsWithinInclusive(const T& TestValue, const U& MinValue, const U& MaxValue)
	{
		return (TestValue >= MinValue) && (TestValue <= MaxValue);
	}

	// ---- Integers and powers of two ----

	template<typename T> requires std::is_integral_v<T>
	static constexpr bool IsPowerOfTwo(T Value) { return (Value & (Value - 1)) == T(0); }

	// Index of the highest set bit: 1000 has 22 leading zeros, and 31 - 22 = 9, as 2^9 = 512. Zero
	// has no logarithm and gives 0, the same answer as 1.
	static constexpr uint32 FloorLog2(uint32 Value) { return Value == 0 ? 0 : uint32(31 - std::countl_zero(Value)); }
	static constexpr uint64 FloorLog2_64(uint64 Value) { return Value == 0 ? 0 : uint64(63 - std::countl_zero(Value)); }
	// Subtracting 1 first keeps exact powers in place: 1024 becomes FloorLog2(1023) + 1 = 10,
	// while 1025 becomes FloorLog2(1024) + 1 = 11. Values 0 and 1 are taken out beforehand, since
	// 0 - 1 would wrap to the largest uint32.
	static constexpr uint32 CeilLogTwo(uint32 Value) { return Value <= 1 ? 0 : FloorLog2(Value - 1) + 1; }
	static constexpr uint64 CeilLogTwo64(uint64 Value) { return Value <= 1 ? 0 : FloorLog2_64(Value - 1) + 1; }
	// Zero has no set bit and gives 32, here and in CountTrailingZeros.
	static constexpr uint32 CountLeadingZeros(uint32 Value) { return uint32(std::countl_zero(Value)); }
	static constexpr uint32 CountTrailingZeros(uint32 Value) { return uint32(std::countr_zero(Value)); }
	// 0 and 1 give 1; values above 2^31 have no 32-bit answer and give 0.
	static constexpr uint32 RoundUpToPowerOfTwo(uint32 Value) { return Value > 0x80000000u ? 0u : uint32(1) << CeilLogTwo(Value); }
	// The limit is tested first because a larger Value would need a shift by 64, which is
	// undefined for a 64-bit type. Up to that limit, 5 gives 1 << 3 = 8.
	static constexpr uint64 RoundUpToPowerOfTwo64(uint64 Value) { return Value > (uint64(1) << 63) ? 0u : uint64(1) << CeilLogTwo64(Value); }

	// Meant for a non-negative Dividend and a positive Divisor: 7 by 4 is (7 + 3) / 4 = 2, and 8
	// by 4 is 11 / 4 = 2. The sum is formed before dividing, so it must not overflow.
	template<typename T> requires std::is_integral_v<T>
	static constexpr T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template<typename T> requires std::is_integral_v<T>
	static constexpr T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }
	template<typename T> requires std::is_integral_v<T>
	static constexpr T DivideAndRoundNearest(T Dividend, T Divisor)
	{
		return (Dividend >= 0) ? (Dividend + Divisor / 2) / Divisor : (Dividend - Divisor / 2 + 1) / Divisor;
	}

	// ---- Ranges ----

	// Wraps X into [Min, Max]; values already inside (both ends included) come back unchanged.
	template<typename T>
	static T Wrap(const T X, const T Min, const T Max)
	{
		// The period is Max - Min, so both ends stand for the same point. For integers this means
		// that 10 wrapped into [0, 9] becomes 1, not 0.
		const T Size = Max - Min;
		if (Size <= T(0))
		{
			// An empty or reversed range has no interior to wrap into.
			return Max;
		}
		if (X < Min)
		{
			// Measures how far X lies below the range and steps back from Max: -10 in [0, 360]
			// leaves 10 and gives 350.
			const T Rem = WrapRemainder(T(Min - X), Size);
			// A whole number of periods below stays at Min, so -360 in [0, 360] gives 0 and not
			// 360.
			return (Rem == T(0)) ? Min : T(Max - Rem);
		}
		if (X > Max)
		{
			// The mirror case: 370 in [0, 360] leaves 10 and gives 10, while 720 leaves nothing
			// and gives Max, 360.
			const T Rem = WrapRemainder(T(X - Max), Size);
			return (Rem == T(0)) ? Max : T(Min + Rem);
		}
		return X;
	}

	// Nearest multiple of Grid (halves round up); a zero grid leaves the value alone.
	template<typename T> requires std::is_floating_point_v<T>
	static T GridSnap(T Location, T Grid)
	{
		// Adding half a cell before the floor picks the nearest line: with Grid 5, 7 becomes
		// floor(1.9) * 5 = 5 and 7.5 becomes floor(2) * 5 = 10. The zero test prevents a division
		// by zero.
		return (Grid == T(0)) ? Location : (std::floor((Location + T(0.5) * Grid) / Grid) * Grid);
	}
	template<typename A, typename B> requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static UnrealMathUtilityPrivate::TFloatResult<A, B> GridSnap(A Location, B Grid)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<A, B>;
		return GridSnap(T(Location), T(Grid));
	}

	// Where Value lies in [MinValue, MaxValue] as 0..1 (unclamped); a zero-width range gives 0 or 1.
	template<typename T>
	static T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		// Without this branch a range of no width would divide by zero; instead the result jumps
		// from 0 to 1 at MaxValue.
		if (Abs(Divisor) <= UnrealMathUtilityPrivate::DefaultSmallNumber<T>())
		{
			return (Value >= MaxValue) ? T(1) : T(0);
		}
		// A reversed range works too, because both differences change sign: 2.5 between 10 and 0
		// gives -7.5 / -10 = 0.75.
		return (Value - MinValue) / Divisor;
	}
	static double GetRangePct(const FVector2D& Range, double Value);
	static double GetRangeValue(const FVector2D& Range, double Pct);
	// Maps Value from InputRange to OutputRange, clamped to OutputRange.
	static double GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value);
	static double GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, double Value);

	// ---- Interpolation ----

	template<typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// Has to be if constexpr: a type with its own Lerp may lack the arithmetic operators, and
		// an ordinary type has no TCustomLerp<T>::Lerp, so the unused branch must not be compiled.
		if constexpr (TCustomLerp<T>::Value)
		{
			return TCustomLerp<T>::Lerp(A, B, Alpha);
		}
		else
		{
			// Alpha is not clamped, so values outside 0..1 extrapolate. For an integer T the
			// result is truncated: Lerp(0, 3, 0.5f) is 1.
			return T(A + Alpha * (B - A));
		}
	}

	template<typename T1, typename T2, typename U>
		requires UnrealMathUtilityPrivate::TIsMixedArithmetic<T1, T2>
	static constexpr std::common_type_t<T1, T2> Lerp(const T1& A, const T2& B, const U& Alpha)
	{
		using T = std::common_type_t<T1, T2>;
		return Lerp(T(A), T(B), Alpha);
	}

	// Exact at both ends (Alpha 0 gives A, 1 gives B), at the cost of one more multiply.
	template<typename T, typename U>
	static constexpr T LerpStable(const T& A, const T& B, const U& Alpha)
	{
		// Weighting each end separately avoids the rounding of B - A. From 1.e8f to 1.f, the float
		// difference rounds to -1.e8f and Lerp at Alpha 1 gives 0, while this form gives 1.
		return T((A * (U(1) - Alpha)) + (B * Alpha));
	}

	template<typename T, typename U>
	static T BiLerp(const T& P00, const T& P10, const T& P01, const T& P11, const U& FracX, const U& FracY)
	{
		// Blends along X on both edges first, then between the two results along Y. With corners
		// 0, 10, 20, 30 and fractions 0.5 and 0.25, the edges give 5 and 25 and the result is 10.
		return Lerp(Lerp(P00, P10, FracX), Lerp(P01, P11, FracX), FracY);
	}

	// Hermite curve from P0 (tangent T0) to P1 (tangent T1).
	template<typename T, typename U>
	static T CubicInterp(const T& P0, const T& T0, const T& P1, const T& T1, const U& A)
	{
		const U A2 = A * A;
		const U A3 = A2 * A;
		// The weights of P0 and P1 always sum to 1, and the tangent weights vanish at both ends.
		// At A = 0.5 the result is the average of P0 and P1 plus an eighth of T0 - T1.
		return T((((2 * A3) - (3 * A2) + 1) * P0) + ((A3 - (2 * A2) + A) * T0) + ((A3 - A2) * T1) + (((-2 * A3) + (3 * A2)) * P1));
	}

	template<typename T, typename U>
	static T CubicInterpDerivative(const T& P0, const T& T0, const T& P1, const T& T1, const U& A)
	{
		// Coefficients of the derivative of CubicInterp with respect to A, so the two functions
		// must change together. At A = 0 the result is T0; at A = 1 the sum a + b + c reduces to
		// T1.
		const T a = 6.f * P0 + 3.f * T0 + 3.f * T1 - 6.f * P1;
		const T b = -6.f * P0 - 4.f * T0 - 2.f * T1 + 6.f * P1;
		const T c = T0;
		const U A2 = A * A;
		return T((a * A2) + (b * A) + c);
	}

	// 0 below A, 1 from B on, the smooth Hermite step between.
	template<typename T>
	static T SmoothStep(T A, T B, T X)
	{
		if (X < A)
		{
			return T(0);
		}
		// Together with the test above, this keeps the division below away from A == B: every X
		// then returns 0 or 1 first.
		if (X >= B)
		{
			return T(1);
		}
		const T InterpFraction = (X - A) / (B - A);
		// The slope is zero at both ends, which hides the joins. A quarter of the way gives 0.0625
		// * 2.5 = 0.15625.
		return InterpFraction * InterpFraction * (T(3) - T(2) * InterpFraction);
	}

	template<typename T>
	static T InterpEaseIn(const T& A, const T& B, float Alpha, float Exp)
	{
		// Exp above 1 starts slowly: Alpha 0.5 with Exp 2 gives 0.25, and Exp 1 is linear. Alpha
		// should be in 0..1; a negative one with a fractional Exp gives NaN.
		const float ModifiedAlpha = Pow(Alpha, Exp);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpEaseOut(const T& A, const T& B, float Alpha, float Exp)
	{
		// The ease-in curve turned end for end, fast at first and slow at the end: Alpha 0.5 with
		// Exp 2 gives 0.75.
		const float ModifiedAlpha = 1.f - Pow(1.f - Alpha, Exp);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exp)
	{
		// Each half of Alpha is stretched to 0..1, eased as a plain float and scaled back to half
		// height, and T is blended once at the end. Both halves meet at 0.5; Alpha 0.25 with Exp 2
		// gives 0.5^2 * 0.5 = 0.125. The other InOut functions are built the same way.
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpEaseIn(0.f, 1.f, Alpha * 2.f, Exp) * 0.5f
		                                    : InterpEaseOut(0.f, 1.f, Alpha * 2.f - 1.f, Exp) * 0.5f + 0.5f);
	}

	// Alpha quantised into Steps levels, A at the first and B at the last.
	template<typename T>
	static T InterpStep(const T& A, const T& B, float Alpha, int32 Steps)
	{
		// A single step would make NumIntervals zero and divide by it below.
		if (Steps <= 1 || Alpha <= 0.f)
		{
			return A;
		}
		// Without this return Alpha 1 would overshoot: with 4 steps it would give 4 / 3.
		if (Alpha >= 1.f)
		{
			return B;
		}
		const float StepsAsFloat = float(Steps);
		const float NumIntervals = StepsAsFloat - 1.f;
		// Alpha is cut into Steps equal parts, but the levels have one interval fewer. With 4
		// steps the levels are 0, 1/3, 2/3 and 1; Alpha 0.5 gives 2/3, and B is reached from 0.75
		// on.
		const float ModifiedAlpha = FloorToFloat(Alpha * StepsAsFloat) / NumIntervals;
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpSinIn(const T& A, const T& B, float Alpha)
	{
		// One minus a quarter cosine wave, level at the start: Alpha 0.5 gives about 0.293, where
		// InterpSinOut gives about 0.707.
		const float ModifiedAlpha = -1.f * Cos(Alpha * UE_HALF_PI) + 1.f;
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpSinOut(const T& A, const T& B, float Alpha)
	{
		const float ModifiedAlpha = Sin(Alpha * UE_HALF_PI);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpSinInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpSinIn(0.f, 1.f, Alpha * 2.f) * 0.5f
		                                    : InterpSinOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}

	template<typename T>
	static T InterpExpoIn(const T& A, const T& B, float Alpha)
	{
		// The power never reaches zero, being 2^-10 at Alpha 0, so that end is set by hand to
		// start exactly at A. Halfway gives 2^-5 = 0.03125.
		const float ModifiedAlpha = (Alpha == 0.f) ? 0.f : Pow(2.f, 10.f * (Alpha - 1.f));
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpExpoOut(const T& A, const T& B, float Alpha)
	{
		// Alpha 1 is set by hand for the same reason: the formula would stop at 1 - 2^-10, just
		// short of B.
		const float ModifiedAlpha = (Alpha == 1.f) ? 1.f : -Pow(2.f, -10.f * Alpha) + 1.f;
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpExpoInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpExpoIn(0.f, 1.f, Alpha * 2.f) * 0.5f
		                                    : InterpExpoOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}

	template<typename T>
	static T InterpCircularIn(const T& A, const T& B, float Alpha)
	{
		// Follows a quarter circle: Alpha 0.6 gives 1 - 0.8 = 0.2. Alpha beyond 1 makes the root
		// negative and the result NaN.
		const float ModifiedAlpha = -1.f * (Sqrt(1.f - Alpha * Alpha) - 1.f);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpCircularOut(const T& A, const T& B, float Alpha)
	{
		// Shifting Alpha to -1..0 uses the other quarter of the circle: 0.4 becomes -0.6 and gives
		// 0.8.
		Alpha -= 1.f;
		const float ModifiedAlpha = Sqrt(1.f - Alpha * Alpha);
		return Lerp<T>(A, B, ModifiedAlpha);
	}

	template<typename T>
	static T InterpCircularInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpCircularIn(0.f, 1.f, Alpha * 2.f) * 0.5f
		                                    : InterpCircularOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}

	// Eases Current towards Target, covering DeltaTime * InterpSpeed of the remaining distance per call.
	// Speed <= 0 jumps to Target; a remaining distance below the tolerance snaps to it.
	template<typename T1, typename T2, typename T3, typename T4>
	static auto FInterpTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2, T3, T4>;
		if (InterpSpeed <= T4(0))
		{
			return T(Target);
		}
		const T Dist = T(Target) - T(Current);
		// Compares the squared distance, so the snap happens within 0.0001 of Target. Without it
		// the value would creep closer by ever smaller steps.
		if (Square(Dist) < T(UE_SMALL_NUMBER))
		{
			return T(Target);
		}
		// The clamp lets a long frame land on Target instead of passing it. The path depends on
		// the step size: from 0 to 100 at speed 5, two steps of 0.1 give 50 and then 75, while one
		// step of 0.2 gives 100.
		const T DeltaMove = Dist * Clamp<T>(T(DeltaTime) * T(InterpSpeed), T(0), T(1));
		return T(Current) + DeltaMove;
	}

	// Moves Current towards Target by at most DeltaTime * InterpSpeed; never overshoots.
	template<typename T1, typename T2, typename T3, typename T4>
	static auto FInterpConstantTo(T1 Current, T2 Target, T3 DeltaTime, T4 InterpSpeed)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2, T3, T4>;
		const T Dist = T(Target) - T(Current);
		if (Square(Dist) < T(UE_SMALL_NUMBER))
		{
			return T(Target);
		}
		const T Step = T(InterpSpeed) * T(DeltaTime);
		// Moves by a fixed step and shortens the last one to land on Target: from 0 to 10 at speed
		// 4, a DeltaTime of 0.5 gives 2. Unlike in FInterpTo, a speed of 0 leaves Current in place
		// unless it is already within the snap distance.
		return T(Current) + Clamp<T>(Dist, -Step, Step);
	}

	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	static FVector2D Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	// Rotator interpolation takes the shortest way round on each axis; the result is normalised.
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FQuat QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	static FQuat QInterpConstantTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	static FLinearColor CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed);

	// ---- Angles ----

	// A into [-180, 180] degrees.
	template<typename T> requires std::is_floating_point_v<T>
	static T UnwindDegrees(T A)
	{
		// Leaves a remainder strictly between -360 and 360, so a single correction below is
		// enough. Both ends can come back: 540 gives 180 and -540 gives -180, whereas
		// NormalizeAxisDegrees gives 180 for both.
		A = Fmod(A, T(360));
		if (A > T(180))
		{
			A -= T(360);
		}
		else if (A < T(-180))
		{
			A += T(360);
		}
		return A;
	}

	// A into [-PI, PI] radians.
	template<typename T> requires std::is_floating_point_v<T>
	static T UnwindRadians(T A)
	{
		// Starts from the double constants so that a double angle keeps its precision; for float
		// they are rounded to float here.
		const T TwoPi = T(UE_DOUBLE_TWO_PI);
		const T Pi = T(UE_DOUBLE_PI);
		A = std::fmod(A, TwoPi);
		if (A > Pi)
		{
			A -= TwoPi;
		}
		else if (A < -Pi)
		{
			A += TwoPi;
		}
		return A;
	}

	// The signed turn from A1 to A2 the short way, in [-180, 180] degrees.
	template<typename T1, typename T2>
	static auto FindDeltaAngleDegrees(T1 A1, T2 A2)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2>;
		// From 350 to 10 the raw difference of -340 unwinds to 20, and from 10 to 350 it is -20.
		// For opposite angles the sign follows the order: 0 to 180 gives 180, 180 to 0 gives -180.
		return UnwindDegrees(T(A2) - T(A1));
	}

	template<typename T1, typename T2>
	static auto FindDeltaAngleRadians(T1 A1, T2 A2)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2>;
		return UnwindRadians(T(A2) - T(A1));
	}

	// Clamps an angle to the arc from Min to Max (degrees, going the positive way); the result
	// is normalised to (-180, 180], and an angle outside the arc goes to the nearer end.
	template<typename T1, typename T2, typename T3>
	static auto ClampAngle(T1 AngleDegrees, T2 MinAngleDegrees, T3 MaxAngleDegrees)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<T1, T2, T3>;
		// Half the width of the arc. Bringing the difference into [0, 360) first lets the arc
		// cross the wrap point: Min 170 and Max -170 differ by -340, which becomes 20, so the half
		// width is 10.
		const T MaxDelta = ClampAxisDegrees(T(MaxAngleDegrees) - T(MinAngleDegrees)) * T(0.5);
		const T RangeCenter = ClampAxisDegrees(T(MinAngleDegrees) + MaxDelta);
		// Signed distance from the middle of the arc the short way round, which shows the side the
		// angle lies on. With the arc from 170 to -170 the centre is 180, so 150 is at -30, beyond
		// -10, and is clamped to 170.
		const T DeltaFromCenter = NormalizeAxisDegrees(T(AngleDegrees) - RangeCenter);
		if (DeltaFromCenter > MaxDelta)
		{
			return NormalizeAxisDegrees(RangeCenter + MaxDelta);
		}
		if (DeltaFromCenter < -MaxDelta)
		{
			return NormalizeAxisDegrees(RangeCenter - MaxDelta);
		}
		return NormalizeAxisDegrees(T(AngleDegrees));
	}

	// Angle into [0, 360).
	template<typename T> requires std::is_floating_point_v<T>
	static T ClampAxisDegrees(T Angle)
	{
		// The remainder keeps the sign of the input, so -90 stays negative here and needs the full
		// turn added to become 270.
		Angle = Fmod(Angle, T(360));
		if (Angle < T(0))
		{
			Angle += T(360);
		}
		// A tiny negative remainder plus 360 can round to exactly 360.
		return (Angle >= T(360)) ? T(0) : Angle;
	}

	// Angle into (-180, 180].
	template<typename T> requires std::is_floating_point_v<T>
	static T NormalizeAxisDegrees(T Angle)
	{
		Angle = ClampAxisDegrees(Angle);
		// Strictly greater, so 180 stays 180, and -180, which arrives here as 180, gets the same
		// form. 270 becomes -90.
		if (Angle > T(180))
		{
			Angle -= T(360);
		}
		return Angle;
	}

	// ---- Random numbers ----
	// The global generator repeats the classic C runtime rand(): State = State * 214013 + 2531011,
	// result (State >> 16) & 0x7FFF; seeded by RandInit, first seed 1. SRand has its own seed.

	static constexpr int32 RandMax = 0x7fff;

	static void RandInit(int32 Seed);
	// 0..RandMax.
	static int32 Rand();
	// Rand() / RandMax: 0..1, both ends included.
	static float FRand();
	// 0..A-1 from FRand(); 0 when A <= 0.
	static int32 RandHelper(int32 A);
	static int64 RandHelper64(int64 A);
	// Min..Max, both included: Min + RandHelper(Max - Min + 1).
	static int32 RandRange(int32 Min, int32 Max);
	static int64 RandRange(int64 Min, int64 Max);
	// Min + (Max - Min) * FRand().
	static float FRandRange(float InMin, float InMax);
	static double FRandRange(double InMin, double InMax);
	// Float and double arguments draw from a continuous range, unlike the integer overloads, which
	// return whole numbers.
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static double RandRange(double InMin, double InMax) { return FRandRange(InMin, InMax); }
	template<typename A, typename B> requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static auto RandRange(A InMin, B InMax)
	{
		// Whether the draw is whole or continuous depends on the types: an int32 with an int64
		// gives a whole int64, while RandRange(0, 1.f) can give any fraction between, because one
		// float argument is enough to leave the integer path.
		if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
		{
			return RandRange(int64(InMin), int64(InMax));
		}
		else
		{
			using T = UnrealMathUtilityPrivate::TFloatResult<A, B>;
			// Both arguments now share one type, so this reaches the plain float or double
			// overload and not the mixed template.
			return FRandRange(T(InMin), T(InMax));
		}
	}
	template<typename A, typename B> requires UnrealMathUtilityPrivate::TIsMixedArithmetic<A, B>
	static auto FRandRange(A InMin, B InMax)
	{
		using T = UnrealMathUtilityPrivate::TFloatResult<A, B>;
		return FRandRange(T(InMin), T(InMax));
	}
	// RandRange(0, 1) == 1.
	static bool RandBool();

	// A second, float-only generator: Seed = Seed * 196314165 + 907633515, mantissa bits as [0, 1).
	static void SRandInit(int32 Seed);
	static int32 GetRandSeed();
	static float SRand();

	// Uniform unit vector: rejection-sampled point in the unit ball, normalised.
	static FVector VRand();
	// Uniform unit vector within ConeHalfAngleRad of Dir.
	static FVector VRandCone(const FVector& Dir, float ConeHalfAngleRad);
	// Unit vector within an elliptical cone around Dir (horizontal and vertical half-angles in radians).
	static FVector VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad);
	// Uniform point inside the box, per axis FRandRange(Min, Max).
	static FVector RandPointInBox(const FBox& Box);
	// Uniform point in the disc of the given radius (rejection sampling).
	static FVector2D RandPointInCircle(float CircleRadius);

	// ---- Geometry ----

	// Distance from Point to the infinite line through Origin along Direction.
	static double PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin, FVector& OutClosestPoint);
	static double PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin);
	static double PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static double PointDistToSegmentSquared(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static FVector ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	static FVector2D ClosestPointOnSegment2D(const FVector2D& Point, const FVector2D& StartPoint, const FVector2D& EndPoint);
	// Closest point to Point on the segment LineStart..LineEnd (the engine's name for it).
	static FVector ClosestPointOnLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);
	static FVector ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);
	// Where the line through Point1 and Point2 meets the plane (not limited to the segment).
	static FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal);
	static FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FPlane& Plane);
	static FVector RayPlaneIntersection(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane);
	static double RayPlaneIntersectionParam(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane);
	// Intersection of two segments in the XY plane; Z of the point follows segment A.
	static bool SegmentIntersection2D(const FVector& SegmentStartA, const FVector& SegmentEndA, const FVector& SegmentStartB,
		const FVector& SegmentEndB, FVector& OutIntersectionPoint);
	// Whether the segment Start..End touches the box; Direction is End - Start.
	static bool LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction);
	static bool LineBoxIntersection(const FBox& Box, const FVector& Start, const FVector& End, const FVector& Direction,
		const FVector& OneOverDirection);
	static bool SphereAABBIntersection(const FVector& SphereCenter, double RadiusSquared, const FBox& AABB);
	static bool SphereAABBIntersection(const FSphere& Sphere, const FBox& AABB);

private:
	// Serves Wrap, which passes a Value and a Size above zero, so the remainder lies in [0, Size).
	template<typename T>
	static T WrapRemainder(T Value, T Size)
	{
		// The choice is made at compile time because % does not compile for floating-point types,
		// and fmod on a large int64 would lose digits in double.
		if constexpr (std::is_integral_v<T>)
		{
			return Value % Size;
		}
		else
		{
			return std::fmod(Value, Size);
		}
	}
};
