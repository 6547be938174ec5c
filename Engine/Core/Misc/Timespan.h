/*
 * Holds an interval as one signed 64-bit tick count, from which every component, total and
 * comparison is derived on demand. Integer ticks keep addition and comparison exact, while
 * factories, totals and scaling go through double. The component getters split the interval into
 * parts that add up, whereas the GetTotal getters express the whole of it in one unit.
 */
#pragma once

// A signed time interval in 100-nanosecond ticks.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

namespace ETimespan
{
	inline constexpr int64 NanosecondsPerTick = 100;
	inline constexpr int64 TicksPerMicrosecond = 10;
	inline constexpr int64 TicksPerMillisecond = 10000;
	inline constexpr int64 TicksPerSecond = 10000000;
	inline constexpr int64 TicksPerMinute = 600000000;
	inline constexpr int64 TicksPerHour = 36000000000;
	inline constexpr int64 TicksPerDay = 864000000000;
	inline constexpr int64 TicksPerWeek = 6048000000000;
	// A year is a flat 365 days, with no leap days.
	inline constexpr int64 TicksPerYear = 365 * TicksPerDay;
	inline constexpr int64 MaxTicks = 9223372036854775807;
	// Written as a subtraction because 9223372036854775808 doesn't fit in int64, so the minimum
	// can't be spelled as a negated literal.
	inline constexpr int64 MinTicks = -9223372036854775807 - 1;
}

struct CORE_API FTimespan
{
	FTimespan() = default;
	// Explicit, so a bare integer can't silently become a span; the caller has to mean ticks.
	explicit constexpr FTimespan(int64 InTicks) : Ticks(InTicks) {}
	FTimespan(int32 Hours, int32 Minutes, int32 Seconds);
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds);
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano);

	static FTimespan FromDays(double Days);
	static FTimespan FromHours(double Hours);
	static FTimespan FromMinutes(double Minutes);
	static FTimespan FromSeconds(double Seconds);
	static FTimespan FromMilliseconds(double Milliseconds);
	static FTimespan FromMicroseconds(double Microseconds);

	static constexpr FTimespan Zero() { return FTimespan(int64(0)); }
	static constexpr FTimespan MaxValue() { return FTimespan(ETimespan::MaxTicks); }
	static constexpr FTimespan MinValue() { return FTimespan(ETimespan::MinTicks); }

	constexpr int64 GetTicks() const { return Ticks; }
	bool IsZero() const { return Ticks == 0; }

	/** Components: the interval split into days, hours (0-23), minutes, seconds; negative intervals give negative parts. */
	int32 GetDays() const { return int32(Ticks / ETimespan::TicksPerDay); }
	// Divides down to whole hours, then drops full days: 25.5 hours is 918000000000 ticks, which
	// gives 25 and then 25 % 24 = 1. Division truncates towards zero, so -90 minutes gives -1 hour
	// here and -30 from GetMinutes.
	int32 GetHours() const { return int32((Ticks / ETimespan::TicksPerHour) % 24); }
	int32 GetMinutes() const { return int32((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSeconds() const { return int32((Ticks / ETimespan::TicksPerSecond) % 60); }
	// The four fraction getters each return the whole part below one second in their own unit, not
	// what the coarser one leaves over. For 12345678 ticks the remainder is 2345678, giving 234
	// milliseconds, 234567 microseconds or 234567800 nanoseconds. The largest nanosecond value,
	// 999999900, still fits in int32.
	int32 GetFractionMilli() const { return int32((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond); }
	int32 GetFractionMicro() const { return int32((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMicrosecond); }
	int32 GetFractionNano() const { return int32((Ticks % ETimespan::TicksPerSecond) * ETimespan::NanosecondsPerTick); }
	int32 GetFractionTicks() const { return int32(Ticks % ETimespan::TicksPerSecond); }

	// Totals keep the fraction, so 36 hours is 1.5 days. A double is exact for integers only up to
	// 2^53, so spans beyond about 28 years can lose single ticks.
	double GetTotalDays() const { return double(Ticks) / double(ETimespan::TicksPerDay); }
	double GetTotalHours() const { return double(Ticks) / double(ETimespan::TicksPerHour); }
	double GetTotalMinutes() const { return double(Ticks) / double(ETimespan::TicksPerMinute); }
	double GetTotalSeconds() const { return double(Ticks) / double(ETimespan::TicksPerSecond); }
	double GetTotalMilliseconds() const { return double(Ticks) / double(ETimespan::TicksPerMillisecond); }
	double GetTotalMicroseconds() const { return double(Ticks) / double(ETimespan::TicksPerMicrosecond); }

	/** Absolute value of the interval. */
	FTimespan GetDuration() const;

	/** "[-][d.]hh:mm:ss.fff" */
	FString ToString() const;

	/**
	 * Formats with: %d days, %D days (8 digits), %h hours, %m minutes, %s seconds (2 digits each),
	 * %f milliseconds (3), %u microseconds (6), %n nanoseconds (9), %+ sign ('+' or '-'),
	 * %- sign ('-' only), %% a percent sign.
	 */
	FString ToString(const TCHAR* Format) const;

	// Plain integer arithmetic that doesn't saturate, unlike scaling by a double; the result must
	// fit in int64. For the same reason MinValue can't be negated.
	constexpr FTimespan operator+(const FTimespan& Other) const { return FTimespan(Ticks + Other.Ticks); }
	constexpr FTimespan operator-(const FTimespan& Other) const { return FTimespan(Ticks - Other.Ticks); }
	constexpr FTimespan operator-() const { return FTimespan(-Ticks); }
	// Scaling converts the ticks to double and rounds back, so a very long span may change
	// slightly even when multiplied by 1.0.
	FTimespan operator*(double Scalar) const;
	FTimespan operator/(double Scalar) const;
	// A zero divisor yields a zero span instead of an integer division by zero. Otherwise the sign
	// follows the left side: -7 ticks % 3 ticks is -1 tick.
	constexpr FTimespan operator%(const FTimespan& Other) const { return FTimespan(Other.Ticks != 0 ? Ticks % Other.Ticks : 0); }
	FTimespan& operator+=(const FTimespan& Other) { Ticks += Other.Ticks; return *this; }
	FTimespan& operator-=(const FTimespan& Other) { Ticks -= Other.Ticks; return *this; }
	// Built on the binary operator, so rounding, saturation and the zero-divisor rule of /= stay
	// the same in both forms.
	FTimespan& operator*=(double Scalar) { *this = *this * Scalar; return *this; }
	FTimespan& operator/=(double Scalar) { *this = *this / Scalar; return *this; }

	constexpr bool operator==(const FTimespan& Other) const { return Ticks == Other.Ticks; }
	constexpr bool operator!=(const FTimespan& Other) const { return Ticks != Other.Ticks; }
	constexpr bool operator<(const FTimespan& Other) const { return Ticks < Other.Ticks; }
	constexpr bool operator<=(const FTimespan& Other) const { return Ticks <= Other.Ticks; }
	constexpr bool operator>(const FTimespan& Other) const { return Ticks > Other.Ticks; }
	constexpr bool operator>=(const FTimespan& Other) const { return Ticks >= Other.Ticks; }

	// Folds the upper half into the lower one, so spans that differ only above bit 31 still tend
	// to hash apart.
	friend uint32 GetTypeHash(const FTimespan& Span) { return uint32(Span.Ticks) ^ uint32(Span.Ticks >> 32); }

private:
	// The only state; a default-constructed span is zero.
	int64 Ticks = 0;
};

inline FTimespan operator*(double Scalar, const FTimespan& Span) { return Span * Scalar; }
