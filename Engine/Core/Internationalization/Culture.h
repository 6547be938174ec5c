#pragma once

// FCulture: a named culture and the rules it formats numbers and percentages with.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

// How one culture writes a number: symbols, grouping and the sign and percent affixes.
struct CORE_API FDecimalNumberFormattingRules
{
	FString DecimalSeparator = TEXT(".");
	FString GroupingSeparator = TEXT(",");
	FString NegativePrefix = TEXT("-");
	FString NegativeSuffix;
	FString PositivePrefix;
	FString PositiveSuffix;
	FString PlusString = TEXT("+");
	// Digits per group next to the decimal separator, then further left.
	int32 PrimaryGroupingSize = 3;
	int32 SecondaryGroupingSize = 3;
	// Grouping starts only once the integral part has PrimaryGroupingSize + this many digits
	// (2 in cultures that write "1234" but "12 345").
	int32 MinimumGroupingDigits = 1;
};

class CORE_API FCulture
{
public:
	FCulture(FString InName, FString InEnglishName, FString InNativeName, FDecimalNumberFormattingRules InNumberRules,
		FDecimalNumberFormattingRules InPercentRules);

	// The culture code, e.g. "en" or "de-DE"; empty for the invariant culture.
	const FString& GetName() const { return Name; }
	const FString& GetEnglishName() const { return EnglishName; }
	const FString& GetNativeName() const { return NativeName; }
	const FString& GetDisplayName() const { return EnglishName; }
	// The language part of the name ("de" for "de-DE").
	FString GetTwoLetterISOLanguageName() const;

	const FDecimalNumberFormattingRules& GetDecimalNumberFormattingRules() const { return NumberRules; }
	// Percent rules: the affixes carry the percent sign, e.g. PositiveSuffix " %" in German.
	const FDecimalNumberFormattingRules& GetPercentFormattingRules() const { return PercentRules; }

private:
	FString Name;
	FString EnglishName;
	FString NativeName;
	FDecimalNumberFormattingRules NumberRules;
	FDecimalNumberFormattingRules PercentRules;
};

using FCultureRef = TSharedRef<FCulture>;
using FCulturePtr = TSharedPtr<FCulture>;
