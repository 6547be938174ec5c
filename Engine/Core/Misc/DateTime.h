#pragma once

// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian).

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Timespan.h"

enum class EDayOfWeek : uint8
{
	Monday = 0,
	Tuesday,
	Wednesday,
	Thursday,
	Friday,
	Saturday,
	Sunday
};

enum class EMonthOfYear : uint8
{
	January = 1,
	February,
	March,
	April,
	May,
	June,
	July,
	August,
	September,
	October,
	November,
	December
};

struct CORE_API FDateTime
{
	FDateTime() = default;
	explicit constexpr FDateTime(int64 InTicks) : Ticks(InTicks) {}

	/** Out-of-range parts give MinValue(); check with Validate() first when the parts come from outside. */
	FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	static FDateTime Now();
	static FDateTime UtcNow();
	static FDateTime Today();
	static constexpr FDateTime MinValue() { return FDateTime(int64(0)); }
	static constexpr FDateTime MaxValue() { return FDateTime(int64(3652059) * ETimespan::TicksPerDay - 1); }

	static int32 DaysInMonth(int32 Year, int32 Month);
	static int32 DaysInYear(int32 Year);
	static bool IsLeapYear(int32 Year);
	static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);

	static FDateTime FromUnixTimestamp(int64 UnixTime);

	/** Reads "yyyy.mm.dd-hh.mm.ss" with an optional ".ms" (the ToString() form); '-', ':' and '.' all separate. */
	static bool Parse(const FString& DateTimeString, FDateTime& OutDateTime);

	/** Reads "yyyy-mm-dd", optionally with "Thh:mm:ss[.fff]" and a zone ("Z", "+hh:mm", "-hhmm"); the result is UTC. */
	static bool ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime);

	constexpr int64 GetTicks() const { return Ticks; }

	FDateTime GetDate() const { return FDateTime(Ticks - Ticks % ETimespan::TicksPerDay); }
	void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;
	int32 GetYear() const;
	int32 GetMonth() const;
	EMonthOfYear GetMonthOfYear() const { return EMonthOfYear(GetMonth()); }
	int32 GetDay() const;
	EDayOfWeek GetDayOfWeek() const { return EDayOfWeek((Ticks / ETimespan::TicksPerDay) % 7); }
	int32 GetDayOfYear() const;
	int32 GetHour() const { return int32((Ticks / ETimespan::TicksPerHour) % 24); }
	int32 GetHour12() const;
	int32 GetMinute() const { return int32((Ticks / ETimespan::TicksPerMinute) % 60); }
	int32 GetSecond() const { return int32((Ticks / ETimespan::TicksPerSecond) % 60); }
	int32 GetMillisecond() const { return int32((Ticks / ETimespan::TicksPerMillisecond) % 1000); }
	FTimespan GetTimeOfDay() const { return FTimespan(Ticks % ETimespan::TicksPerDay); }
	bool IsAfternoon() const { return GetHour() >= 12; }
	bool IsMorning() const { return GetHour() < 12; }

	int64 ToUnixTimestamp() const;

	/** "yyyy.mm.dd-hh.mm.ss" */
	FString ToString() const;

	/**
	 * Formats with: %a weekday (Sun), %A weekday (Sunday), %w weekday number (0-6, Sunday = 0),
	 * %y year (YY), %Y year (YYYY), %d day (01-31), %e day (1-31), %m month (01-12), %b month (Jan),
	 * %B month (January), %j day of year (001-366), %H hour (00-23), %h hour (01-12), %l hour (1-12),
	 * %M minute, %S second, %s millisecond (000-999), %p AM or PM, %% a percent sign.
	 */
	FString ToString(const TCHAR* Format) const;

	/** "yyyy-mm-ddThh:mm:ss.sssZ" */
	FString ToIso8601() const;

	/** "Sun, 06 Nov 1994 08:49:37 GMT" (meaningful for UTC times). */
	FString ToHttpDate() const;

	FDateTime operator+(const FTimespan& Span) const { return FDateTime(Ticks + Span.GetTicks()); }
	FDateTime operator-(const FTimespan& Span) const { return FDateTime(Ticks - Span.GetTicks()); }
	FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
	FDateTime& operator+=(const FTimespan& Span) { Ticks += Span.GetTicks(); return *this; }
	FDateTime& operator-=(const FTimespan& Span) { Ticks -= Span.GetTicks(); return *this; }

	constexpr bool operator==(const FDateTime& Other) const { return Ticks == Other.Ticks; }
	constexpr bool operator!=(const FDateTime& Other) const { return Ticks != Other.Ticks; }
	constexpr bool operator<(const FDateTime& Other) const { return Ticks < Other.Ticks; }
	constexpr bool operator<=(const FDateTime& Other) const { return Ticks <= Other.Ticks; }
	constexpr bool operator>(const FDateTime& Other) const { return Ticks > Other.Ticks; }
	constexpr bool operator>=(const FDateTime& Other) const { return Ticks >= Other.Ticks; }

	friend uint32 GetTypeHash(const FDateTime& Date) { return uint32(Date.Ticks) ^ uint32(Date.Ticks >> 32); }

private:
	int64 Ticks = 0;
};
