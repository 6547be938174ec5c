/*
 * Builds spans from calendar-like parts or from doubles, scales them, and renders them as text.
 * The double-based factories and operators all pass through TicksFromDouble, which settles
 * rounding, NaN and overflow in one place. The constructors from parts use plain integer
 * arithmetic instead. Text output splits the absolute value into components and handles the sign
 * separately.
 */
#include "Misc/Timespan.h"

#include <cmath>
#include <cstdio>

namespace TimespanPrivate
{
	// Rounds half away from zero and saturates, so huge doubles give the extreme spans, not UB.
	int64 TicksFromDouble(double Value)
	{
		// NaN fails both range comparisons below and would reach the integer cast, which is
		// undefined for it, so it becomes zero ticks.
		if (std::isnan(Value))
		{
			return 0;
		}
		// 2.5 gives floor(3.0) = 3 and -2.5 gives ceil(-3.0) = -3.
		const double Rounded = Value < 0.0 ? std::ceil(Value - 0.5) : std::floor(Value + 0.5);
		// The bound is 2^63, one more than MaxTicks, because a double can't hold MaxTicks exactly.
		// Equality must saturate too, since 2^63 doesn't fit in int64.
		if (Rounded >= 9.2233720368547758e18)
		{
			return ETimespan::MaxTicks;
		}
		if (Rounded <= -9.2233720368547758e18)
		{
			return ETimespan::MinTicks;
		}
		return int64(Rounded);
	}

	void AppendNumber(FString& Out, const char* Format, long long Value)
	{
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), Format, Value);
		Out += Buffer;
	}
}

// The tick constants are int64, so each product is computed in 64 bits; one hour alone exceeds
// int32. Parts needn't be normalised: (0, 90, 0) equals (1, 30, 0), both 54000000000 ticks.
FTimespan::FTimespan(int32 Hours, int32 Minutes, int32 Seconds)
	: Ticks(Hours * ETimespan::TicksPerHour + Minutes * ETimespan::TicksPerMinute + Seconds * ETimespan::TicksPerSecond)
{
}

FTimespan::FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds)
	: Ticks(Days * ETimespan::TicksPerDay + Hours * ETimespan::TicksPerHour + Minutes * ETimespan::TicksPerMinute + Seconds * ETimespan::TicksPerSecond)
{
}

// Nanoseconds below one tick are dropped towards zero: 250 adds 2 ticks and -250 subtracts 2.
FTimespan::FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano)
	: Ticks(Days * ETimespan::TicksPerDay + Hours * ETimespan::TicksPerHour + Minutes * ETimespan::TicksPerMinute + Seconds * ETimespan::TicksPerSecond
		+ FractionNano / ETimespan::NanosecondsPerTick)
{
}

FTimespan FTimespan::FromDays(double Days)
{
	return FTimespan(TimespanPrivate::TicksFromDouble(Days * double(ETimespan::TicksPerDay)));
}

FTimespan FTimespan::FromHours(double Hours)
{
	return FTimespan(TimespanPrivate::TicksFromDouble(Hours * double(ETimespan::TicksPerHour)));
}

FTimespan FTimespan::FromMinutes(double Minutes)
{
	return FTimespan(TimespanPrivate::TicksFromDouble(Minutes * double(ETimespan::TicksPerMinute)));
}

FTimespan FTimespan::FromSeconds(double Seconds)
{
	return FTimespan(TimespanPrivate::TicksFromDouble(Seconds * double(ETimespan::TicksPerSecond)));
}

FTimespan FTimespan::FromMilliseconds(double Milliseconds)
{
	return FTimespan(TimespanPrivate::TicksFromDouble(Milliseconds * double(ETimespan::TicksPerMillisecond)));
}

FTimespan FTimespan::FromMicroseconds(double Microseconds)
{
	return FTimespan(TimespanPrivate::TicksFromDouble(Microseconds * double(ETimespan::TicksPerMicrosecond)));
}

FTimespan FTimespan::GetDuration() const
{
	// MinTicks has no positive counterpart in int64, so negating it would overflow; the result is
	// one tick short of the true size.
	if (Ticks == ETimespan::MinTicks)
	{
		return MaxValue();
	}
	return FTimespan(Ticks < 0 ? -Ticks : Ticks);
}

FTimespan FTimespan::operator*(double Scalar) const
{
	return FTimespan(TimespanPrivate::TicksFromDouble(double(Ticks) * Scalar));
}

FTimespan FTimespan::operator/(double Scalar) const
{
	// Dividing by zero gives the extreme span with the sign of this one, and zero stays zero. A
	// scalar of -0.0 lands here too.
	if (Scalar == 0.0)
	{
		return Ticks < 0 ? MinValue() : (Ticks > 0 ? MaxValue() : Zero());
	}
	return FTimespan(TimespanPrivate::TicksFromDouble(double(Ticks) / Scalar));
}

// Days appear only when at least one whole day has passed in either direction: -90.5 seconds gives
// "-00:01:30.500", and 25 hours gives "1.01:00:00.000".
FString FTimespan::ToString() const
{
	return GetDays() == 0 ? ToString(TEXT("%-%h:%m:%s.%f")) : ToString(TEXT("%-%d.%h:%m:%s.%f"));
}

// Renders the format letters on the absolute value; the sign only appears through %+ or %-.
FString FTimespan::ToString(const TCHAR* Format) const
{
	FString Result;
	if (Format == nullptr)
	{
		return Result;
	}
	const FTimespan Duration = GetDuration();
	const bool bNegative = Ticks < 0;
	for (const TCHAR* Char = Format; *Char != 0; ++Char)
	{
		// A lone percent sign at the end of the format is copied as text; stepping past it would
		// move the loop beyond the terminator.
		if (*Char != TEXT('%') || Char[1] == 0)
		{
			const TCHAR Literal[2] = { *Char, 0 };
			Result += Literal;
			continue;
		}
		++Char;
		switch (*Char)
		{
			case TEXT('d'): TimespanPrivate::AppendNumber(Result, "%lld", Duration.GetDays()); break;
			case TEXT('D'): TimespanPrivate::AppendNumber(Result, "%08lld", Duration.GetDays()); break;
			case TEXT('h'): TimespanPrivate::AppendNumber(Result, "%02lld", Duration.GetHours()); break;
			case TEXT('m'): TimespanPrivate::AppendNumber(Result, "%02lld", Duration.GetMinutes()); break;
			case TEXT('s'): TimespanPrivate::AppendNumber(Result, "%02lld", Duration.GetSeconds()); break;
			case TEXT('f'): TimespanPrivate::AppendNumber(Result, "%03lld", Duration.GetFractionMilli()); break;
			case TEXT('u'): TimespanPrivate::AppendNumber(Result, "%06lld", Duration.GetFractionMicro()); break;
			case TEXT('n'): TimespanPrivate::AppendNumber(Result, "%09lld", Duration.GetFractionNano()); break;
			case TEXT('+'): Result += bNegative ? TEXT("-") : TEXT("+"); break;
			case TEXT('-'): if (bNegative) { Result += TEXT("-"); } break;
			// An unknown letter is written without its percent sign, which is also how %% yields a
			// single one.
			default:
			{
				const TCHAR Literal[2] = { *Char, 0 };
				Result += Literal;
				break;
			}
		}
	}
	return Result;
}
