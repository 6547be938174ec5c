/*
 * Converts between a single tick count and calendar fields, and reads and writes dates as text.
 * Building a date goes through Validate and a day count from 0001-01-01; reading fields goes back
 * through SplitDayNumber, which the year, month, day and formatting code share. The fixed text
 * forms are format strings handed to the general ToString. Both parsers collect numbers first,
 * validate them, and write the output only on success.
 */
#include "Misc/DateTime.h"

#include "HAL/PlatformTime.h"

#include <cstdio>

namespace DateTimePrivate
{
	// Days before each month in a common year: entry Month - 1 is where the month starts, entry
	// Month where it ends. Code that uses the table adds the leap day itself.
	const int32 DaysToMonth[13] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	// Monday comes first because day 0, 0001-01-01, is a Monday, so the day number modulo 7
	// indexes these names directly.
	const TCHAR* const ShortDayNames[7] = { TEXT("Mon"), TEXT("Tue"), TEXT("Wed"), TEXT("Thu"), TEXT("Fri"), TEXT("Sat"), TEXT("Sun") };
	const TCHAR* const LongDayNames[7] = { TEXT("Monday"), TEXT("Tuesday"), TEXT("Wednesday"), TEXT("Thursday"), TEXT("Friday"), TEXT("Saturday"), TEXT("Sunday") };
	const TCHAR* const ShortMonthNames[12] = { TEXT("Jan"), TEXT("Feb"), TEXT("Mar"), TEXT("Apr"), TEXT("May"), TEXT("Jun"),
		TEXT("Jul"), TEXT("Aug"), TEXT("Sep"), TEXT("Oct"), TEXT("Nov"), TEXT("Dec") };
	const TCHAR* const LongMonthNames[12] = { TEXT("January"), TEXT("February"), TEXT("March"), TEXT("April"), TEXT("May"), TEXT("June"),
		TEXT("July"), TEXT("August"), TEXT("September"), TEXT("October"), TEXT("November"), TEXT("December") };

	// Days from 0001-01-01 to the first day of Year.
	int64 DaysBeforeYear(int32 Year)
	{
		// Counts the full years before Year and their leap days. For 1970, Y is 1969: 718685 + 492
		// - 19 + 4 = 719162 days.
		const int64 Y = int64(Year) - 1;
		return Y * 365 + Y / 4 - Y / 100 + Y / 400;
	}

	// Splits a day number (0 = 0001-01-01) into year, month and day; ticks below zero clamp to the first day.
	void SplitDayNumber(int64 DayNumber, int32& OutYear, int32& OutMonth, int32& OutDay, int32& OutDayOfYear)
	{
		if (DayNumber < 0)
		{
			DayNumber = 0;
		}
		// Peels off blocks of 400, 100, 4 and 1 years, which hold 146097, 36524, 1461 and 365
		// days. The longer blocks contain leap days that the shorter ones do not multiply up to,
		// hence the two clamps below.
		const int64 N400 = DayNumber / 146097;
		int64 Rest = DayNumber % 146097;
		int64 N100 = Rest / 36524;
		// The last day of a 400-year block would otherwise count as a fifth century. Day 146096
		// divides to 4; clamped here and again for N1, it ends up as day 366 of year 400.
		if (N100 == 4)
		{
			N100 = 3;
		}
		Rest -= N100 * 36524;
		const int64 N4 = Rest / 1461;
		Rest %= 1461;
		int64 N1 = Rest / 365;
		// Same clamp for 31 December of a leap year, the 1461st day of its four-year block.
		if (N1 == 4)
		{
			N1 = 3;
		}
		Rest -= N1 * 365;

		OutYear = int32(N400 * 400 + N100 * 100 + N4 * 4 + N1 + 1);
		OutDayOfYear = int32(Rest) + 1;
		const bool bLeap = FDateTime::IsLeapYear(OutYear);
		int32 Month = 1;
		while (Month < 12)
		{
			// The leap day moves the end of February and of later months, but not the end of
			// January, hence Month >= 2 here and Month > 2 for the start below. With Rest 59, a
			// leap year gives 29 February (59 - 31 + 1) and a common year gives 1 March.
			const int32 DaysBeforeNext = DaysToMonth[Month] + ((bLeap && Month >= 2) ? 1 : 0);
			if (Rest < DaysBeforeNext)
			{
				break;
			}
			++Month;
		}
		const int32 DaysBeforeThis = DaysToMonth[Month - 1] + ((bLeap && Month > 2) ? 1 : 0);
		OutMonth = Month;
		OutDay = int32(Rest) - DaysBeforeThis + 1;
	}

	void AppendFormatted(FString& Out, const char* Format, int32 Value)
	{
		char Buffer[16];
		std::snprintf(Buffer, sizeof(Buffer), Format, Value);
		Out += Buffer;
	}

	// Reads a run of decimal digits; MaxDigits 0 means any length (capped to keep int32 safe).
	bool ReadDigits(const TCHAR*& Cursor, int32 MinDigits, int32 MaxDigits, int32& OutValue)
	{
		int32 Count = 0;
		int64 Value = 0;
		// Nine digits is the longest run that fits an int32 whatever the digits are. A tenth stays
		// unread at Cursor, and Parse then rejects it because it is not a separator.
		const int32 Limit = MaxDigits > 0 ? MaxDigits : 9;
		while (*Cursor >= TEXT('0') && *Cursor <= TEXT('9') && Count < Limit)
		{
			Value = Value * 10 + (*Cursor - TEXT('0'));
			++Cursor;
			++Count;
		}
		// On failure OutValue is untouched, but Cursor has already moved past the digits that were
		// read.
		if (Count < MinDigits)
		{
			return false;
		}
		OutValue = int32(Value);
		return true;
	}

	FDateTime FromParts(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
	{
		return FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
	}
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// Invalid parts become tick 0, which cannot be told apart from a real 0001-01-01 00:00, so
	// both parsers call Validate themselves first.
	if (!Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		Ticks = 0;
		return;
	}
	int64 Days = DateTimePrivate::DaysBeforeYear(Year) + DateTimePrivate::DaysToMonth[Month - 1] + (Day - 1);
	// The month table is for a common year, so dates from March on in a leap year need one more
	// day. 29 February needs none, as Day already counts it.
	if (Month > 2 && IsLeapYear(Year))
	{
		++Days;
	}
	Ticks = Days * ETimespan::TicksPerDay
		+ Hour * ETimespan::TicksPerHour
		+ Minute * ETimespan::TicksPerMinute
		+ Second * ETimespan::TicksPerSecond
		+ Millisecond * ETimespan::TicksPerMillisecond;
}

FDateTime FDateTime::Now()
{
	int32 Year, Month, DayOfWeek, Day, Hour, Minute, Second, Millisecond;
	// The weekday is fetched only because the call returns it; GetDayOfWeek derives it from the
	// ticks.
	FPlatformTime::SystemTime(Year, Month, DayOfWeek, Day, Hour, Minute, Second, Millisecond);
	return FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
}

FDateTime FDateTime::UtcNow()
{
	int32 Year, Month, DayOfWeek, Day, Hour, Minute, Second, Millisecond;
	FPlatformTime::UtcTime(Year, Month, DayOfWeek, Day, Hour, Minute, Second, Millisecond);
	return FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
}

FDateTime FDateTime::Today()
{
	return Now().GetDate();
}

bool FDateTime::IsLeapYear(int32 Year)
{
	// 2000 is a leap year, 1900 is not.
	return (Year % 4 == 0) && ((Year % 100 != 0) || (Year % 400 == 0));
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	// Zero days for an impossible month means that no day number can be valid in it.
	if (Month < 1 || Month > 12)
	{
		return 0;
	}
	if (Month == 2 && IsLeapYear(Year))
	{
		return 29;
	}
	return DateTimePrivate::DaysToMonth[Month] - DateTimePrivate::DaysToMonth[Month - 1];
}

int32 FDateTime::DaysInYear(int32 Year)
{
	return IsLeapYear(Year) ? 366 : 365;
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// The month is checked before DaysInMonth uses it. Seconds stop at 59, so a leap second
	// written as 60 is rejected.
	return (Year >= 1) && (Year <= 9999)
		&& (Month >= 1) && (Month <= 12)
		&& (Day >= 1) && (Day <= DaysInMonth(Year, Month))
		&& (Hour >= 0) && (Hour <= 23)
		&& (Minute >= 0) && (Minute <= 59)
		&& (Second >= 0) && (Second <= 59)
		&& (Millisecond >= 0) && (Millisecond <= 999);
}

FDateTime FDateTime::FromUnixTimestamp(int64 UnixTime)
{
	return FDateTime(1970, 1, 1) + FTimespan(UnixTime * ETimespan::TicksPerSecond);
}

int64 FDateTime::ToUnixTimestamp() const
{
	// Integer division drops the fraction towards zero, so half a second before 1970 and half a
	// second after it both give 0.
	return (Ticks - FDateTime(1970, 1, 1).Ticks) / ETimespan::TicksPerSecond;
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	int32 DayOfYear;
	DateTimePrivate::SplitDayNumber(Ticks / ETimespan::TicksPerDay, OutYear, OutMonth, OutDay, DayOfYear);
}

int32 FDateTime::GetYear() const
{
	// Each single-field getter repeats the whole split; code that needs several fields does the
	// work once by calling GetDate with three outputs.
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Year;
}

int32 FDateTime::GetMonth() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Month;
}

int32 FDateTime::GetDay() const
{
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	return Day;
}

int32 FDateTime::GetDayOfYear() const
{
	int32 Year, Month, Day, DayOfYear;
	DateTimePrivate::SplitDayNumber(Ticks / ETimespan::TicksPerDay, Year, Month, Day, DayOfYear);
	return DayOfYear;
}

int32 FDateTime::GetHour12() const
{
	// Hour 0 and hour 12 both show as 12, and 13 shows as 1.
	const int32 Hour = GetHour() % 12;
	return Hour == 0 ? 12 : Hour;
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	if (Format == nullptr)
	{
		return Result;
	}
	int32 Year, Month, Day, DayOfYear;
	DateTimePrivate::SplitDayNumber(Ticks / ETimespan::TicksPerDay, Year, Month, Day, DayOfYear);
	const int32 DayOfWeek = int32(GetDayOfWeek());

	for (const TCHAR* Char = Format; *Char != 0; ++Char)
	{
		// A percent sign at the very end has no letter after it and is copied as it is; stepping
		// over it would take the loop past the terminator.
		if (*Char != TEXT('%') || Char[1] == 0)
		{
			const TCHAR Literal[2] = { *Char, 0 };
			Result += Literal;
			continue;
		}
		++Char;
		switch (*Char)
		{
			case TEXT('a'): Result += DateTimePrivate::ShortDayNames[DayOfWeek]; break;
			case TEXT('A'): Result += DateTimePrivate::LongDayNames[DayOfWeek]; break;
			// Shifts from Monday = 0 to Sunday = 0: Monday gives 1 and Sunday (6) gives 0.
			case TEXT('w'): DateTimePrivate::AppendFormatted(Result, "%d", (DayOfWeek + 1) % 7); break;
			case TEXT('y'): DateTimePrivate::AppendFormatted(Result, "%02d", Year % 100); break;
			case TEXT('Y'): DateTimePrivate::AppendFormatted(Result, "%04d", Year); break;
			case TEXT('d'): DateTimePrivate::AppendFormatted(Result, "%02d", Day); break;
			case TEXT('e'): DateTimePrivate::AppendFormatted(Result, "%d", Day); break;
			case TEXT('m'): DateTimePrivate::AppendFormatted(Result, "%02d", Month); break;
			case TEXT('b'): Result += DateTimePrivate::ShortMonthNames[Month - 1]; break;
			case TEXT('B'): Result += DateTimePrivate::LongMonthNames[Month - 1]; break;
			case TEXT('j'): DateTimePrivate::AppendFormatted(Result, "%03d", DayOfYear); break;
			case TEXT('H'): DateTimePrivate::AppendFormatted(Result, "%02d", GetHour()); break;
			case TEXT('h'): DateTimePrivate::AppendFormatted(Result, "%02d", GetHour12()); break;
			case TEXT('l'): DateTimePrivate::AppendFormatted(Result, "%d", GetHour12()); break;
			case TEXT('M'): DateTimePrivate::AppendFormatted(Result, "%02d", GetMinute()); break;
			case TEXT('S'): DateTimePrivate::AppendFormatted(Result, "%02d", GetSecond()); break;
			case TEXT('s'): DateTimePrivate::AppendFormatted(Result, "%03d", GetMillisecond()); break;
			case TEXT('p'): Result += IsMorning() ? TEXT("AM") : TEXT("PM"); break;
			// Handles "%%" as well as unknown letters: the percent sign is dropped and the
			// character kept, so "%q" prints "q".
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

FString FDateTime::ToIso8601() const
{
	// T and Z are literal text and nothing is converted here, so the result is right only when the
	// date already holds UTC.
	return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}

FString FDateTime::ToHttpDate() const
{
	// The names come from the tables above, so they stay English whatever the locale.
	return ToString(TEXT("%a, %d %b %Y %H:%M:%S GMT"));
}

bool FDateTime::Parse(const FString& DateTimeString, FDateTime& OutDateTime)
{
	// Starts at zero so that text with only six parts gets 0 milliseconds. A seventh part is a
	// whole number of milliseconds: ".5" means 5 here, while ParseIso8601 takes it as a fraction,
	// 500.
	int32 Parts[7] = { 0, 0, 0, 0, 0, 0, 0 };
	int32 NumParts = 0;
	const TCHAR* Cursor = *DateTimeString;
	while (*Cursor == TEXT(' '))
	{
		++Cursor;
	}
	while (*Cursor != 0)
	{
		// The count is tested first, so an eighth number fails before it could be written past the
		// end of Parts. At least one digit is required, which also rejects two separators in a
		// row.
		if (NumParts == 7 || !DateTimePrivate::ReadDigits(Cursor, 1, 0, Parts[NumParts]))
		{
			return false;
		}
		++NumParts;
		if (*Cursor == TEXT('.') || *Cursor == TEXT('-') || *Cursor == TEXT(':') || *Cursor == TEXT(' '))
		{
			++Cursor;
			// Text must end in a number, so a trailing separator fails, even a trailing space;
			// only leading spaces are skipped.
			if (*Cursor == 0)
			{
				return false;
			}
		}
		else if (*Cursor != 0)
		{
			return false;
		}
	}
	if (NumParts != 6 && NumParts != 7)
	{
		return false;
	}
	if (!Validate(Parts[0], Parts[1], Parts[2], Parts[3], Parts[4], Parts[5], Parts[6]))
	{
		return false;
	}
	OutDateTime = DateTimePrivate::FromParts(Parts[0], Parts[1], Parts[2], Parts[3], Parts[4], Parts[5], Parts[6]);
	return true;
}

bool FDateTime::ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime)
{
	if (DateTimeString == nullptr)
	{
		return false;
	}
	const TCHAR* Cursor = DateTimeString;
	int32 Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
	int32 ZoneMinutes = 0;

	// The chain stops at the first mismatch. Cursor++ may step past the terminator, but then the
	// comparison has failed and nothing is read from there.
	if (!DateTimePrivate::ReadDigits(Cursor, 4, 4, Year) || *Cursor++ != TEXT('-')
		|| !DateTimePrivate::ReadDigits(Cursor, 2, 2, Month) || *Cursor++ != TEXT('-')
		|| !DateTimePrivate::ReadDigits(Cursor, 2, 2, Day))
	{
		return false;
	}

	// A date alone is accepted and means midnight UTC, as the time and the zone keep their zeros.
	if (*Cursor == TEXT('T') || *Cursor == TEXT('t') || *Cursor == TEXT(' '))
	{
		++Cursor;
		if (!DateTimePrivate::ReadDigits(Cursor, 2, 2, Hour) || *Cursor++ != TEXT(':')
			|| !DateTimePrivate::ReadDigits(Cursor, 2, 2, Minute))
		{
			return false;
		}
		if (*Cursor == TEXT(':'))
		{
			++Cursor;
			if (!DateTimePrivate::ReadDigits(Cursor, 2, 2, Second))
			{
				return false;
			}
		}
		if (*Cursor == TEXT('.') || *Cursor == TEXT(','))
		{
			++Cursor;
			// Keep milliseconds; finer digits are read and dropped.
			int32 Digits = 0;
			int32 Fraction = 0;
			while (*Cursor >= TEXT('0') && *Cursor <= TEXT('9'))
			{
				if (Digits < 3)
				{
					Fraction = Fraction * 10 + (*Cursor - TEXT('0'));
				}
				++Digits;
				++Cursor;
			}
			if (Digits == 0)
			{
				return false;
			}
			// Scales short fractions up to milliseconds: ".5" reads 5 and becomes 500, while
			// ".123456" has already kept only 123.
			for (int32 Pad = Digits; Pad < 3; ++Pad)
			{
				Fraction *= 10;
			}
			Millisecond = Fraction;
		}

		if (*Cursor == TEXT('Z') || *Cursor == TEXT('z'))
		{
			++Cursor;
		}
		else if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
		{
			const int32 Sign = (*Cursor == TEXT('-')) ? -1 : 1;
			++Cursor;
			int32 ZoneHours = 0;
			int32 ZoneMins = 0;
			if (!DateTimePrivate::ReadDigits(Cursor, 2, 2, ZoneHours))
			{
				return false;
			}
			if (*Cursor == TEXT(':'))
			{
				++Cursor;
			}
			// Zone minutes may be left out, so "+02" is two hours.
			if (*Cursor != 0 && !DateTimePrivate::ReadDigits(Cursor, 2, 2, ZoneMins))
			{
				return false;
			}
			if (ZoneHours > 23 || ZoneMins > 59)
			{
				return false;
			}
			// Signed distance from UTC in minutes: "-0530" gives -330.
			ZoneMinutes = Sign * (ZoneHours * 60 + ZoneMins);
		}
	}

	// Anything left after the zone is an error. Validate has to run before the constructor, which
	// would turn bad parts into the minimum date without a sign of failure.
	if (*Cursor != 0 || !Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return false;
	}
	const FDateTime Local(Year, Month, Day, Hour, Minute, Second, Millisecond);
	// Local time is ahead of UTC for a positive zone, so the offset is subtracted: 10:00+02:00
	// becomes 08:00.
	const FDateTime Utc = Local - FTimespan(int64(ZoneMinutes) * ETimespan::TicksPerMinute);
	// Valid local parts can still leave the range once shifted: 0001-01-01T00:00+01:00 would fall
	// an hour below tick 0.
	if (Utc < MinValue() || Utc > MaxValue())
	{
		return false;
	}
	OutDateTime = Utc;
	return true;
}
