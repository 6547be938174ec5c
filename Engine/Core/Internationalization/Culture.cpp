/*
 * Stores a culture's names and number rules, moved in from the constructor arguments, and derives
 * the language code from the name on demand.
 */
#include "Internationalization/Culture.h"

#include <utility>

FCulture::FCulture(FString InName, FString InEnglishName, FString InNativeName, FDecimalNumberFormattingRules InNumberRules,
	FDecimalNumberFormattingRules InPercentRules)
	: Name(std::move(InName))
	, EnglishName(std::move(InEnglishName))
	, NativeName(std::move(InNativeName))
	, NumberRules(std::move(InNumberRules))
	, PercentRules(std::move(InPercentRules))
{
}

FString FCulture::GetTwoLetterISOLanguageName() const
{
	// "de-DE" gives "de"; a name without '-' comes back whole.
	int32 Separator = INDEX_NONE;
	return Name.FindChar('-', Separator) ? Name.Left(Separator) : Name;
}
