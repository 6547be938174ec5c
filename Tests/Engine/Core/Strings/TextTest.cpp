/*
 * Checks localizable text: its identity and comparison, placeholder formatting, number and percent
 * output, and how existing texts react when the culture or a translation changes. The current
 * culture and the translation table are reached through global accessors and shared by the tests,
 * so expected strings assume English unless a scoped guard has switched it. That guard returns to
 * English when its scope ends, even if an assertion leaves the test early. Translations added
 * along the way are not removed, which is why they use a namespace of their own.
 */
#include "Internationalization/Internationalization.h"
#include "Internationalization/Text.h"
#include "Internationalization/TextLocalizationManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

// LOCTEXT takes its namespace from this macro, and the first test checks that it arrives in the
// text.
#define LOCTEXT_NAMESPACE "TextTest"

namespace
{
// Switches the current culture for one test and restores English afterwards.
struct FScopedCulture
{
	// A refused name is reported but does not stop the test, so later checks would run under
	// whichever culture was already current.
	explicit FScopedCulture(const TCHAR* Name) { EXPECT_TRUE(FInternationalization::Get().SetCurrentCulture(FString(Name))); }
	// Returns to English and not to the culture found at construction, so an inner guard would not
	// bring back an outer one's culture.
	~FScopedCulture() { FInternationalization::Get().SetCurrentCulture(FString(TEXT("en"))); }
};

// A no-break space (U+00A0) in UTF-8. It looks like a blank in output but does not compare equal
// to one.
constexpr const char* Nbsp = "\xC2\xA0";
}

TEST(Text, FromStringAndInspection)
{
	const FText Text = FText::FromString(FString(TEXT("Hello")));
	EXPECT_STREQ(*Text.ToString(), "Hello");
	EXPECT_STREQ(*Text.BuildSourceString(), "Hello");
	// Text made from a plain string has no key, so there is nothing to look up in a translation
	// table and it is not gathered for localization.
	EXPECT_FALSE(FTextInspector::GetKey(Text).IsSet());
	EXPECT_TRUE(Text.IsInitializedFromString());
	EXPECT_FALSE(Text.ShouldGatherForLocalization());

	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_STREQ(*FText().ToString(), "");
	EXPECT_TRUE(FText::FromString(FString(TEXT(" \t"))).IsEmptyOrWhitespace());
	EXPECT_FALSE(FText::FromString(FString(TEXT(" a"))).IsEmptyOrWhitespace());
	// The numeric suffix has to survive the trip through FName.
	EXPECT_STREQ(*FText::FromName(FName(TEXT("Door_2"))).ToString(), "Door_2");
	EXPECT_TRUE(INVTEXT("x").IsCultureInvariant());

	const FText Localized = NSLOCTEXT("Menu", "Play", "Play");
	EXPECT_STREQ(*FTextInspector::GetNamespace(Localized).GetValue(), "Menu");
	EXPECT_STREQ(*FTextInspector::GetKey(Localized).GetValue(), "Play");
	EXPECT_TRUE(Localized.ShouldGatherForLocalization());
	const FText FromMacro = LOCTEXT("Quit", "Quit");
	EXPECT_STREQ(*FTextInspector::GetNamespace(FromMacro).GetValue(), "TextTest");
}

TEST(Text, CompareAndIdentity)
{
	const FText A = FText::FromString(FString(TEXT("abc")));
	const FText B = FText::FromString(FString(TEXT("ABC")));
	// Text comparison is case-sensitive unless the method name says otherwise, the opposite of ==
	// on FString.
	EXPECT_FALSE(A.EqualTo(B));
	EXPECT_TRUE(A.EqualToCaseIgnored(B));
	EXPECT_TRUE(A.EqualTo(FText::FromString(FString(TEXT("abc")))));
	EXPECT_GT(A.CompareTo(B), 0);
	EXPECT_EQ(A.CompareToCaseIgnored(B), 0);

	const FText Copy = A;
	EXPECT_TRUE(Copy.IdenticalTo(A));
	// Identity is about shared origin, not content: a copy is identical to its source, but a
	// second text built from the same characters is not.
	EXPECT_FALSE(FText::FromString(FString(TEXT("abc"))).IdenticalTo(A));
	EXPECT_TRUE(FText().IdenticalTo(FText::GetEmpty()));
	EXPECT_TRUE(NSLOCTEXT("Ns", "K", "x").IdenticalTo(NSLOCTEXT("Ns", "K", "x"), ETextIdenticalModeFlags::DeepCompare));
	// This flag makes two separate invariant texts compare by their characters. Without it, as on
	// the next line, equal wording is not enough.
	EXPECT_TRUE(INVTEXT("same").IdenticalTo(INVTEXT("same"), ETextIdenticalModeFlags::LexicalCompareInvariants));
	EXPECT_FALSE(INVTEXT("same").IdenticalTo(INVTEXT("same")));

	EXPECT_STREQ(*A.ToUpper().ToString(), "ABC");
	EXPECT_STREQ(*B.ToLower().ToString(), "abc");
	EXPECT_STREQ(*FText::TrimPrecedingAndTrailing(FText::FromString(FString(TEXT("  x  ")))).ToString(), "x");
}

TEST(Text, FormatOrderedAndNamed)
{
	const FText Name = FText::FromString(FString(TEXT("Mara")));
	// Numeric arguments follow the culture's number rules, so 4.5f shows as 4.5, not with six
	// decimals as in FString::Format.
	EXPECT_STREQ(*FText::Format(INVTEXT("{0} found {1} of {2}"), Name, 3, 4.5f).ToString(), "Mara found 3 of 4.5");
	EXPECT_STREQ(*FText::Format(INVTEXT("{1}-{0}-{1}-{7}"), FString(TEXT("a")), TEXT("b")).ToString(), "b-a-b-{7}");
	// A backtick makes the following brace literal, so the first {0} is printed and only the
	// second is replaced.
	EXPECT_STREQ(*FText::Format(INVTEXT("Escaped `{0`} and {0}"), 1).ToString(), "Escaped {0} and 1");
	EXPECT_STREQ(*FText::Format(INVTEXT("{0}"), 1234567).ToString(), "1,234,567");

	FFormatOrderedArguments Ordered;
	Ordered.Add(FText::FromString(FString(TEXT("x"))));
	Ordered.Add(int64(-7));
	EXPECT_STREQ(*FText::Format(INVTEXT("{0}{1}"), Ordered).ToString(), "x-7");

	FFormatNamedArguments Named;
	Named.Add(FString(TEXT("Who")), Name);
	Named.Add(FString(TEXT("Count")), 2);
	EXPECT_STREQ(*FText::Format(INVTEXT("{Who} has {Count} keys, {Missing}"), Named).ToString(), "Mara has 2 keys, {Missing}");
	// The arguments alternate between a name and its value.
	EXPECT_STREQ(*FText::FormatNamed(INVTEXT("{A}+{B}"), TEXT("A"), 1, TEXT("B"), FText::FromString(FString(TEXT("two")))).ToString(), "1+two");
	// Blanks inside the braces are ignored, and an opening brace that is never closed stays as
	// text.
	EXPECT_STREQ(*FText::Format(INVTEXT("{ 0 } {"), 5).ToString(), "5 {");

	// Placeholders after multi-byte characters are found where they are and their names read whole.
	FFormatNamedArguments Polish;
	Polish.Add(FString(TEXT("Miasto")), FText::FromString(FString(TEXT("Łódź"))));
	Polish.Add(FString(TEXT("Ilość")), 3);
	// The arguments are named and none is called 0, so the {0} behind the emoji must come through
	// unchanged.
	EXPECT_STREQ(*FText::Format(INVTEXT("Zażółć gęślą jaźń: {Miasto}, {Ilość} `{x`} 😀{0}"), Polish).ToString(),
		"Zażółć gęślą jaźń: Łódź, 3 {x} 😀{0}");
	EXPECT_STREQ(*FText::Format(INVTEXT("Größe {0} – {1}"), FString(TEXT("ß")), 2).ToString(), "Größe ß – 2");
}

TEST(Text, AsNumberPerCulture)
{
	struct FCase
	{
		const TCHAR* Culture;
		double Value;
		const char* Expected;
	};
	const FString GermanGroup = FString(TEXT("1")) + TEXT(".") + TEXT("234,5");
	// By default at most three fractional digits are kept: 2/3 becomes 0.667, and 0.0005, halfway
	// between 0 and 0.001, goes to the even 0. Spanish groups only from five digits on, so 1234
	// stays whole while 12345 becomes 12.345.
	const FCase Cases[] = {
		{ "en", 1234.5, "1,234.5" },
		{ "de", 1234.5, "1.234,5" },
		{ "en", -1234567.125, "-1,234,567.125" },
		{ "en", 0.0005, "0" },
		{ "en", 2.0 / 3.0, "0.667" },
		{ "es", 1234.0, "1234" },
		{ "es", 12345.0, "12.345" },
	};
	for (const FCase& Case : Cases)
	{
		// The guard lives for one iteration, so each row starts again from English.
		FScopedCulture Culture(Case.Culture);
		EXPECT_STREQ(*FText::AsNumber(Case.Value).ToString(), Case.Expected) << Case.Culture << " " << Case.Value;
	}
	EXPECT_STREQ(*GermanGroup, "1.234,5");

	FScopedCulture Polish(TEXT("pl"));
	EXPECT_EQ(FText::AsNumber(123456).ToString(), FString(TEXT("123")) + Nbsp + TEXT("456"));
}

TEST(Text, NumberFormattingOptions)
{
	struct FCase
	{
		double Value;
		FNumberFormattingOptions Options;
		const char* Expected;
	};
	// Ties go to the even neighbour by default, so 2.5 gives 2 and 3.5 gives 4; HalfFromZero turns
	// 2.5 into 3. Rounding 9.999 to two digits carries over to 10.00, whose zeros are then
	// dropped. A negative value that rounds to zero loses its sign.
	const FCase Cases[] = {
		{ 1234.5, FNumberFormattingOptions::DefaultNoGrouping(), "1234.5" },
		{ 1.5, FNumberFormattingOptions().SetMinimumFractionalDigits(2), "1.50" },
		{ 1.23456, FNumberFormattingOptions().SetMaximumFractionalDigits(2), "1.23" },
		{ 7.0, FNumberFormattingOptions().SetMinimumIntegralDigits(3), "007" },
		{ 2.5, FNumberFormattingOptions().SetMaximumFractionalDigits(0), "2" },
		{ 3.5, FNumberFormattingOptions().SetMaximumFractionalDigits(0), "4" },
		{ 2.5, FNumberFormattingOptions().SetMaximumFractionalDigits(0).SetRoundingMode(ERoundingMode::HalfFromZero), "3" },
		{ 2.9, FNumberFormattingOptions().SetMaximumFractionalDigits(0).SetRoundingMode(ERoundingMode::ToZero), "2" },
		{ -2.1, FNumberFormattingOptions().SetMaximumFractionalDigits(0).SetRoundingMode(ERoundingMode::ToNegativeInfinity), "-3" },
		{ 9.999, FNumberFormattingOptions().SetMaximumFractionalDigits(2), "10" },
		{ 5.0, FNumberFormattingOptions().SetAlwaysSign(true), "+5" },
		{ -0.0001, FNumberFormattingOptions(), "0" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*FText::AsNumber(Case.Value, &Case.Options).ToString(), Case.Expected) << Case.Value;
	}
	EXPECT_STREQ(*FText::AsNumber(0.1f).ToString(), "0.1");
	// Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal.
	// These two extremes also need integer formatting, as a double cannot hold all their digits.
	EXPECT_STREQ(*FText::AsNumber(int64(-9223372036854775807ll - 1)).ToString(), "-9,223,372,036,854,775,808");
	EXPECT_STREQ(*FText::AsNumber(uint64(18446744073709551615ull), &FNumberFormattingOptions::DefaultNoGrouping()).ToString(), "18446744073709551615");

	// A fixed culture ignores the current one.
	const FCulturePtr German = FInternationalization::Get().GetCulture(FString(TEXT("de")));
	// Stops here if the lookup fails, so the next line does not format with a null culture.
	ASSERT_TRUE(German.IsValid());
	EXPECT_STREQ(*FText::AsNumber(1.5, nullptr, German).ToString(), "1,5");
}

TEST(Text, AsPercent)
{
	const FNumberFormattingOptions TowardZero = FNumberFormattingOptions().SetRoundingMode(ERoundingMode::ToZero).SetMaximumFractionalDigits(0);
	EXPECT_STREQ(*FText::AsPercent(0.5f).ToString(), "50%");
	// 0.29f is stored slightly below 0.29, so truncating the widened product would give 28. The
	// correction must stay small, though: 0.999f still has to truncate to 99 and not reach 100.
	EXPECT_STREQ(*FText::AsPercent(0.29f, &TowardZero).ToString(), "29%");
	EXPECT_STREQ(*FText::AsPercent(0.999f, &TowardZero).ToString(), "99%");
	// This is 1234.5 percent. No fractional digits are shown by default, and the half goes to the
	// even 1,234.
	EXPECT_STREQ(*FText::AsPercent(12.345).ToString(), "1,234%");

	FScopedCulture German(TEXT("de"));
	EXPECT_EQ(FText::AsPercent(0.25).ToString(), FString(TEXT("25")) + Nbsp + TEXT("%"));
}

TEST(Text, CultureSwitchKeepsSourceInvariant)
{
	FTextLocalizationManager& Manager = FTextLocalizationManager::Get();
	ASSERT_TRUE(Manager.AddLocalizedString(FString(TEXT("de")), FString(TEXT("TextTestMenu")), FString(TEXT("Start")), FString(TEXT("Spiel starten"))));
	ASSERT_TRUE(Manager.AddLocalizedString(FString(TEXT("de")), FString(TEXT("TextTestMenu")), FString(TEXT("Score")), FString(TEXT("{0} Punkte"))));
	// An entry without a culture name is refused.
	EXPECT_FALSE(Manager.AddLocalizedString(FString(), FString(TEXT("TextTestMenu")), FString(TEXT("Start")), FString(TEXT("x"))));

	const FText Start = NSLOCTEXT("TextTestMenu", "Start", "Start game");
	// Keeps the pattern and the argument rather than a finished string, which is what lets both
	// the wording and the number change with the culture below.
	const FText Score = FText::Format(NSLOCTEXT("TextTestMenu", "Score", "{0} points"), 1500.5);
	const FText Upper = Start.ToUpper();
	EXPECT_STREQ(*Start.ToString(), "Start game");
	EXPECT_STREQ(*Score.ToString(), "1,500.5 points");
	// A failed switch reports false and leaves the current culture in place.
	EXPECT_FALSE(FInternationalization::Get().SetCurrentCulture(FString(TEXT("xx-Nowhere"))));
	EXPECT_STREQ(*FInternationalization::Get().GetCurrentCulture()->GetName(), "en");

	{
		// Texts built before the switch follow it.
		FScopedCulture German(TEXT("de"));
		EXPECT_STREQ(*FInternationalization::Get().GetCurrentCulture()->GetName(), "de");
		EXPECT_STREQ(*Start.ToString(), "Spiel starten");
		EXPECT_STREQ(*Score.ToString(), "1.500,5 Punkte");
		// The upper-case text is derived anew from the translation, not from the English it was
		// created with.
		EXPECT_STREQ(*Upper.ToString(), "SPIEL STARTEN");
		// The source string stays in the original language whatever the culture, even for the
		// formatted text and for a number created while German is current.
		EXPECT_STREQ(*Start.BuildSourceString(), "Start game");
		EXPECT_STREQ(*Score.BuildSourceString(), "1,500.5 points");
		EXPECT_STREQ(*FTextInspector::GetSourceString(FText::AsNumber(1234.5)), "1,234.5");
	}
	{
		// A regional culture uses its language's translations and rules.
		FScopedCulture Austrian(TEXT("de-AT"));
		EXPECT_STREQ(*FInternationalization::Get().GetCurrentCulture()->GetName(), "de-AT");
		// Nothing was registered for de-AT, so the lookup has to fall back to the entry for de.
		EXPECT_STREQ(*Start.ToString(), "Spiel starten");
	}
	EXPECT_STREQ(*Start.ToString(), "Start game");

	// Changing a translation refreshes existing texts too.
	FScopedCulture German(TEXT("de"));
	// Adding the same culture, namespace and key again replaces the earlier wording, and Start,
	// built long before, shows it at once.
	Manager.AddLocalizedString(FString(TEXT("de")), FString(TEXT("TextTestMenu")), FString(TEXT("Start")), FString(TEXT("Los")));
	EXPECT_STREQ(*Start.ToString(), "Los");

	bool bHasGerman = false;
	for (const FString& Culture : Manager.GetLocalizedCultureNames())
	{
		bHasGerman |= Culture.Equals(FString(TEXT("de")));
	}
	EXPECT_TRUE(bHasGerman);
	TArray<FString> Known;
	FInternationalization::Get().GetCultureNames(Known);
	// A lower bound only, so adding cultures does not break the test.
	EXPECT_GE(Known.Num(), 10);
}

#undef LOCTEXT_NAMESPACE

// Every culture the shipped game configuration gives a language is one the engine can switch to,
// under the name configured (a regional name stays regional).
TEST(Text, ShippedLanguageCulturesAreKnown)
{
	FConfigFile Shipped;
	// Reads the project's real configuration file, so the test depends on that file being present
	// at run time.
	ASSERT_TRUE(Shipped.Read(FPaths::ProjectConfigDir() + TEXT("DefaultGame.ini")));
	FString LanguageMap;
	ASSERT_TRUE(Shipped.GetString(TEXT("/Script/Game.LanguageSettings"), TEXT("LanguageMap"), LanguageMap));

	// The culture names are the quoted halves of the map's pairs.
	TArray<FString> Cultures;
	int32 Open = LanguageMap.Find(TEXT("\""));
	while (Open != INDEX_NONE)
	{
		// Starts one past the opening quote, or the search would find that same quote again. For
		// x="de" the quotes are at 2 and 5, so Mid(3, 2) yields de.
		const int32 Close = LanguageMap.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromStart, Open + 1);
		// Must end the test when a quote has no partner: with Close at -1 the next search would
		// restart at 0 and the loop would not finish.
		ASSERT_NE(Close, INDEX_NONE) << *LanguageMap;
		Cultures.Add(LanguageMap.Mid(Open + 1, Close - Open - 1));
		// Continues behind the closing quote so that it is not mistaken for the next opening one.
		Open = LanguageMap.Find(TEXT("\""), ESearchCase::CaseSensitive, ESearchDir::FromStart, Close + 1);
	}
	// One culture for each of the game's thirteen languages.
	ASSERT_EQ(Cultures.Num(), 13) << *LanguageMap;
	for (const FString& Culture : Cultures)
	{
		FScopedCulture Switched(*Culture);
		// If the switch was refused, the name reported is still that of the earlier culture and
		// differs here. The comparison ignores case, as == on FString does.
		EXPECT_EQ(FInternationalization::Get().GetCurrentCulture()->GetName(), Culture);
	}
}
