/*
 * Checks the date, time span, clock and GUID types against fixed expected values, and against
 * themselves through round trips from value to text and back. Dates and spans count in ticks of
 * 100 nanoseconds, the unit behind the raw numbers here. The parsing tests reuse an output that
 * already holds a value, so a failed parse can be seen to leave it alone. Clock readings and new
 * GUIDs differ on each run, so they are checked by tolerance or by relation instead of by exact
 * value.
 */
#include "HAL/PlatformTime.h"
#include "Misc/DateTime.h"
#include "Misc/Guid.h"
#include "Misc/Timespan.h"

#include <gtest/gtest.h>

TEST(DateTime, TicksAndCalendarParts)
{
	EXPECT_EQ(FDateTime(1, 1, 1).GetTicks(), 0);
	// 719162 days lie between year 1 and 1970, and each has 864000000000 ticks.
	EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), 621355968000000000ll);
	// The last millisecond begins at 9990000 ticks into its second, so 9999 more reach 9999999,
	// the final tick before year 10000.
	EXPECT_EQ(FDateTime::MaxValue(), FDateTime(9999, 12, 31, 23, 59, 59, 999) + FTimespan(9999));

	const FDateTime Date(2024, 2, 29, 13, 5, 9, 42);
	EXPECT_EQ(Date.GetYear(), 2024);
	EXPECT_EQ(Date.GetMonth(), 2);
	EXPECT_EQ(Date.GetDay(), 29);
	EXPECT_EQ(Date.GetHour(), 13);
	EXPECT_EQ(Date.GetHour12(), 1);
	EXPECT_EQ(Date.GetMinute(), 5);
	EXPECT_EQ(Date.GetSecond(), 9);
	EXPECT_EQ(Date.GetMillisecond(), 42);
	// 31 days of January plus 29 give 60: the count starts at 1, not 0.
	EXPECT_EQ(Date.GetDayOfYear(), 60);
	EXPECT_EQ(Date.GetDayOfWeek(), EDayOfWeek::Thursday);
	EXPECT_TRUE(Date.IsAfternoon());
	EXPECT_EQ(Date.GetDate(), FDateTime(2024, 2, 29));
	// The last argument of this span constructor is in nanoseconds, so 42 milliseconds are written
	// as 42000000.
	EXPECT_EQ(Date.GetTimeOfDay(), FTimespan(0, 13, 5, 9, 42000000));

	struct FYear
	{
		int32 Year;
		bool bLeap;
	};
	// A century year is a leap year only when 400 divides it, which is why 1900 and 2000 differ.
	for (const FYear& Case : { FYear{ 1900, false }, FYear{ 2000, true }, FYear{ 2023, false }, FYear{ 2024, true } })
	{
		EXPECT_EQ(FDateTime::IsLeapYear(Case.Year), Case.bLeap) << Case.Year;
		EXPECT_EQ(FDateTime::DaysInYear(Case.Year), Case.bLeap ? 366 : 365);
		EXPECT_EQ(FDateTime::DaysInMonth(Case.Year, 2), Case.bLeap ? 29 : 28);
	}
	EXPECT_FALSE(FDateTime::Validate(2023, 2, 29, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(2023, 13, 1, 0, 0, 0, 0));
	EXPECT_FALSE(FDateTime::Validate(2023, 1, 1, 24, 0, 0, 0));
	// An impossible date does not fail loudly: the constructor falls back to the minimum value, so
	// callers with unchecked parts need Validate first.
	EXPECT_EQ(FDateTime(2023, 2, 29), FDateTime::MinValue());

	// Round trip of every day across a leap cycle.
	for (FDateTime Day(1999, 12, 1); Day < FDateTime(2005, 3, 1); Day += FTimespan::FromDays(1))
	{
		int32 Year, Month, DayOfMonth;
		Day.GetDate(Year, Month, DayOfMonth);
		// Stops at the first bad day, since one calendar error would otherwise repeat for the rest
		// of the range. The range holds two leap days, in 2000 and 2004.
		ASSERT_EQ(FDateTime(Year, Month, DayOfMonth), Day);
	}
}

TEST(DateTime, ArithmeticAndUnixTime)
{
	const FDateTime Start(2024, 12, 31, 23, 0, 0);
	const FDateTime Later = Start + FTimespan::FromHours(2);
	EXPECT_EQ(Later, FDateTime(2025, 1, 1, 1, 0, 0));
	EXPECT_EQ(Later - Start, FTimespan::FromMinutes(120));
	EXPECT_EQ(Later - FTimespan::FromHours(2), Start);
	EXPECT_LT(Start, Later);

	EXPECT_EQ(FDateTime::FromUnixTimestamp(0), FDateTime(1970, 1, 1));
	// 1700000000 is 19675 whole days plus 80000 seconds, and 80000 seconds are 22:13:20.
	EXPECT_EQ(FDateTime::FromUnixTimestamp(1700000000), FDateTime(2023, 11, 14, 22, 13, 20));
	EXPECT_EQ(FDateTime(2023, 11, 14, 22, 13, 20).ToUnixTimestamp(), 1700000000);

	const FDateTime Utc = FDateTime::UtcNow();
	EXPECT_GT(Utc, FDateTime(2020, 1, 1));
	// Now is local time, so the gap to UTC is the zone offset. Offsets reach 14 hours at most, and
	// GetDuration drops the sign for zones west of UTC.
	EXPECT_LT((FDateTime::Now() - Utc).GetDuration(), FTimespan::FromHours(15));
}

TEST(DateTime, FormatsAndParsing)
{
	const FDateTime Date(2024, 1, 7, 9, 30, 5, 7);
	EXPECT_EQ(Date.ToString(), TEXT("2024.01.07-09.30.05"));
	struct FCase
	{
		const TCHAR* Format;
		const TCHAR* Expected;
	};
	// The date has one-digit parts so that padded and unpadded forms differ: %d gives 07 but %e
	// gives 7, %h gives 09 but %l gives 9. An unknown letter such as %q loses its percent sign and
	// stays as plain text.
	const FCase Cases[] = {
		{ TEXT("%a %A %w"), TEXT("Sun Sunday 0") },
		{ TEXT("%y|%Y|%d|%e|%m|%b|%B|%j"), TEXT("24|2024|07|7|01|Jan|January|007") },
		{ TEXT("%H:%M:%S.%s %h %l %p"), TEXT("09:30:05.007 09 9 AM") },
		{ TEXT("100%% %q"), TEXT("100% q") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Date.ToString(Case.Format).Equals(Case.Expected, ESearchCase::CaseSensitive)) << *Date.ToString(Case.Format);
	}
	// Hour 0 and hour 12 both show as 12 on a 12-hour clock; only the AM or PM mark tells them
	// apart.
	EXPECT_EQ(FDateTime(2024, 1, 7, 0, 15).ToString(TEXT("%h %l %p")), TEXT("12 12 AM"));
	EXPECT_EQ(FDateTime(2024, 1, 7, 12, 15).ToString(TEXT("%h %p")), TEXT("12 PM"));
	EXPECT_EQ(Date.ToIso8601(), TEXT("2024-01-07T09:30:05.007Z"));
	EXPECT_EQ(FDateTime(1994, 11, 6, 8, 49, 37).ToHttpDate(), TEXT("Sun, 06 Nov 1994 08:49:37 GMT"));

	FDateTime Parsed;
	EXPECT_TRUE(FDateTime::Parse(Date.ToString(), Parsed));
	// The default text has no milliseconds, so the 7 in the source date is lost on the way back.
	EXPECT_EQ(Parsed, FDateTime(2024, 1, 7, 9, 30, 5));
	EXPECT_TRUE(FDateTime::Parse(TEXT("2024.01.31-12.30.05.250"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 1, 31, 12, 30, 5, 250));
	const FDateTime Before = Parsed;
	// In turn: a day February lacks, a missing time, trailing text, leading text and no text. The
	// whole string has to match.
	for (const TCHAR* Bad : { TEXT("2024.02.30-00.00.00"), TEXT("2024.01.31"), TEXT("2024.01.31-12.30.05x"), TEXT("x2024.01.31-12.30.05"), TEXT("") })
	{
		EXPECT_FALSE(FDateTime::Parse(Bad, Parsed)) << Bad;
	}
	EXPECT_EQ(Parsed, Before);

	EXPECT_TRUE(FDateTime::ParseIso8601(*Date.ToIso8601(), Parsed));
	EXPECT_EQ(Parsed, Date);
	// The offset is taken off to reach UTC: 10:30:05 at +01:00 is 09:30:05.
	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-01-07T10:30:05+01:00"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 1, 7, 9, 30, 5));
	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-01-07"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 1, 7));
	EXPECT_FALSE(FDateTime::ParseIso8601(TEXT("2024-1-07"), Parsed));
	EXPECT_FALSE(FDateTime::ParseIso8601(TEXT("2024-01-07T25:00:00Z"), Parsed));
}

TEST(Timespan, ConstructionTotalsAndComponents)
{
	const FTimespan Span = FTimespan(1, 2, 3, 4, 5000000);
	EXPECT_EQ(Span.GetDays(), 1);
	EXPECT_EQ(Span.GetHours(), 2);
	EXPECT_EQ(Span.GetMinutes(), 3);
	EXPECT_EQ(Span.GetSeconds(), 4);
	EXPECT_EQ(Span.GetFractionMilli(), 5);
	EXPECT_DOUBLE_EQ(FTimespan::FromHours(36).GetTotalDays(), 1.5);
	EXPECT_DOUBLE_EQ(FTimespan::FromSeconds(90).GetTotalMinutes(), 1.5);
	EXPECT_DOUBLE_EQ(FTimespan::FromMilliseconds(2500).GetTotalSeconds(), 2.5);
	EXPECT_DOUBLE_EQ(FTimespan::FromMinutes(3).GetTotalHours(), 0.05);
	EXPECT_DOUBLE_EQ(FTimespan::FromSeconds(1.5).GetTotalMilliseconds(), 1500.0);
	// A hundred-millionth of a second is a tenth of a tick and rounds to 0. Below, a quarter
	// microsecond is 2.5 ticks, and the half rounds away from zero on both sides, to 3 and -3.
	EXPECT_EQ(FTimespan::FromSeconds(1e-8).GetTicks(), 0);
	EXPECT_EQ(FTimespan::FromMicroseconds(0.25).GetTicks(), 3);
	EXPECT_EQ(FTimespan::FromMicroseconds(-0.25).GetTicks(), -3);
	// Far too large for a 64-bit tick count, so the result is clamped instead of overflowing.
	EXPECT_EQ(FTimespan::FromSeconds(1e300), FTimespan::MaxValue());
	EXPECT_EQ(FTimespan::Zero().GetTicks(), 0);

	EXPECT_EQ(FTimespan::FromSeconds(10) * 0.5, FTimespan::FromSeconds(5));
	EXPECT_EQ(FTimespan::FromSeconds(10) / 4.0, FTimespan::FromSeconds(2.5));
	EXPECT_EQ(-FTimespan::FromSeconds(3) + FTimespan::FromSeconds(5), FTimespan::FromSeconds(2));
	EXPECT_EQ(FTimespan::FromSeconds(-3).GetDuration(), FTimespan::FromSeconds(3));

	EXPECT_EQ(FTimespan(0, 1, 2, 3).ToString(), TEXT("01:02:03.000"));
	EXPECT_EQ((-FTimespan(2, 1, 2, 3)).ToString(), TEXT("-2.01:02:03.000"));
	// %f, %u and %n give the same fraction in milliseconds, microseconds and nanoseconds: 234,
	// 234000 and 234000000.
	EXPECT_EQ(FTimespan::FromMilliseconds(1234).ToString(TEXT("%+%s.%f|%u|%n")), TEXT("+01.234|234000|234000000"));
}

TEST(PlatformTime, MonotonicAndConsistent)
{
	const double StartSeconds = FPlatformTime::Seconds();
	const uint64 StartCycles = FPlatformTime::Cycles64();
	const uint32 StartCycles32 = FPlatformTime::Cycles();
	// Volatile keeps the compiler from removing the loop, which is there to let some time pass.
	volatile uint64 Sink = 0;
	for (int32 Index = 0; Index < 200000; ++Index)
	{
		Sink = Sink + uint64(Index);
	}
	const double Elapsed = FPlatformTime::Seconds() - StartSeconds;
	const double ElapsedCycles = FPlatformTime::ToSeconds64(FPlatformTime::Cycles64() - StartCycles);
	EXPECT_GE(Elapsed, 0.0);
	EXPECT_GE(ElapsedCycles, 0.0);
	EXPECT_NEAR(ElapsedCycles, Elapsed, 0.05);
	// The 32-bit counter may wrap between the readings; unsigned subtraction still gives the right
	// distance as long as it wraps less than once around.
	EXPECT_NEAR(FPlatformTime::ToMilliseconds(FPlatformTime::Cycles() - StartCycles32), Elapsed * 1000.0, 50.0);
	EXPECT_NEAR(FPlatformTime::ToSeconds64(FPlatformTime::Cycles64()), FPlatformTime::Seconds(), 0.05);
}

TEST(Guid, FormatsParseBackAndNewGuidsDiffer)
{
	const FGuid Guid(0x01234567, 0x89ABCDEF, 0x0011AABB, 0xCCDDEEFF);
	struct FCase
	{
		EGuidFormats Format;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ EGuidFormats::Digits, TEXT("0123456789ABCDEF0011AABBCCDDEEFF") },
		{ EGuidFormats::DigitsLower, TEXT("0123456789abcdef0011aabbccddeeff") },
		{ EGuidFormats::DigitsWithHyphens, TEXT("01234567-89AB-CDEF-0011-AABBCCDDEEFF") },
		{ EGuidFormats::DigitsWithHyphensLower, TEXT("01234567-89ab-cdef-0011-aabbccddeeff") },
		{ EGuidFormats::DigitsWithHyphensInBraces, TEXT("{01234567-89AB-CDEF-0011-AABBCCDDEEFF}") },
		{ EGuidFormats::DigitsWithHyphensInParentheses, TEXT("(01234567-89AB-CDEF-0011-AABBCCDDEEFF)") },
		{ EGuidFormats::HexValuesInBraces, TEXT("{0x01234567,0x89AB,0xCDEF,{0x00,0x11,0xAA,0xBB,0xCC,0xDD,0xEE,0xFF}}") },
		{ EGuidFormats::UniqueObjectGuid, TEXT("01234567-89ABCDEF-0011AABB-CCDDEEFF") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		const FString Text = Guid.ToString(Case.Format);
		// Case matters here, because the upper and lower case formats differ in nothing else.
		EXPECT_TRUE(Text.Equals(Case.Expected, ESearchCase::CaseSensitive)) << *Text;
		FGuid Parsed;
		EXPECT_TRUE(FGuid::Parse(Text, Parsed));
		EXPECT_EQ(Parsed, Guid);
		EXPECT_TRUE(FGuid::ParseExact(Text, Case.Format, Parsed));
		EXPECT_EQ(Parsed, Guid);
	}
	EXPECT_EQ(Guid.ToString(), Guid.ToString(EGuidFormats::Digits));

	FGuid Kept = Guid;
	// The last three are near misses: a G that is not a hex digit, an underscore for the final
	// hyphen, and a brace closed by a parenthesis.
	for (const TCHAR* Bad : { TEXT(""), TEXT("0123456789ABCDEF0011AABBCCDDEEFG"), TEXT("01234567-89AB-CDEF-0011_AABBCCDDEEFF"), TEXT("{01234567-89AB-CDEF-0011-AABBCCDDEEFF)") })
	{
		EXPECT_FALSE(FGuid::Parse(Bad, Kept)) << Bad;
	}
	EXPECT_EQ(Kept, Guid);
	// The text is a valid GUID, but ParseExact accepts only the format it is told to expect.
	EXPECT_FALSE(FGuid::ParseExact(Guid.ToString(EGuidFormats::Digits), EGuidFormats::DigitsWithHyphens, Kept));

	EXPECT_EQ(Guid[0], 0x01234567u);
	EXPECT_EQ(Guid[3], 0xCCDDEEFFu);
	const FGuid First = FGuid::NewGuid();
	const FGuid Second = FGuid::NewGuid();
	EXPECT_TRUE(First.IsValid());
	EXPECT_NE(First, Second);
	EXPECT_NE(GetTypeHash(First), GetTypeHash(Second));
	// For two different GUIDs exactly one order may hold, as sorting needs.
	EXPECT_TRUE((First < Second) != (Second < First));
	FGuid Cleared = First;
	Cleared.Invalidate();
	EXPECT_FALSE(Cleared.IsValid());
	EXPECT_EQ(Cleared, FGuid());
}
