// What the ini writer writes, the ini reader reads back to the same sections, keys and values.

#include "HAL/FileManager.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include "NastyTextGenerator.h"
#include "PlatformTestHelpers.h"

#include <gtest/gtest.h>

namespace ConfigRoundTripTestPrivate
{
// Reads Text as a fresh file; ADD_FAILURE for every bad line it reports.
FConfigFile ReadBack(const FString& Text)
{
	FScopedLogCapture Log;
	FConfigFile File;
	// The expected 0 is the number of bad lines. The checks here are non-fatal because gtest's
	// ASSERT macros need a function returning void, and this one returns the file.
	EXPECT_EQ(File.ProcessInputFileContents(Text, TEXT("RoundTrip.ini")), 0) << *Text;
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0) << *Text;
	return File;
}

// Compares by position, so the order of the sections must survive as well. A fatal failure leaves
// only this function, and callers that loop have to check for it themselves.
void ExpectSameContent(const FConfigFile& Written, const FConfigFile& Read, const FString& Text)
{
	TArray<FString> WrittenNames;
	Written.GetSectionNames(WrittenNames);
	TArray<FString> ReadNames;
	Read.GetSectionNames(ReadNames);
	// The loop indexes both arrays with one counter, so unequal lengths must stop here.
	ASSERT_EQ(ReadNames.Num(), WrittenNames.Num()) << *Text;
	for (int32 Index = 0; Index < WrittenNames.Num(); ++Index)
	{
		// Compared with case, so a name that comes back in different capitals fails.
		EXPECT_TRUE(ReadNames[Index].Equals(WrittenNames[Index], ESearchCase::CaseSensitive)) << *ReadNames[Index] << " vs " << *WrittenNames[Index];
		const FConfigSection* WrittenSection = Written.FindSection(WrittenNames[Index]);
		const FConfigSection* ReadSection = Read.FindSection(WrittenNames[Index]);
		ASSERT_NE(ReadSection, nullptr) << *WrittenNames[Index];
		EXPECT_TRUE(*ReadSection == *WrittenSection) << "[" << *WrittenNames[Index] << "] in\n" << *Text;
	}
}
}

TEST(ConfigRoundTrip, KeysThatLookLikeSyntaxAreQuoted)
{
	struct FCase
	{
		const TCHAR* Key;
		const TCHAR* Value;
	};
	// Each key but the last holds something the reader could take for syntax: a leading operator,
	// a comment mark, an equals sign, outer spaces, a bracket, quotes, a line break or a
	// backslash. Plain is the counterexample that must stay unquoted, and it also covers an empty
	// value.
	const FCase Cases[] = {
		{ TEXT("+Add"), TEXT("1") }, { TEXT("-Remove"), TEXT("2") }, { TEXT(".Append"), TEXT("3") }, { TEXT("!Clear"), TEXT("ClearArray") },
		{ TEXT("@Struct"), TEXT("4") }, { TEXT("*Star"), TEXT("5") }, { TEXT(";Comment"), TEXT("6") }, { TEXT("#Hash"), TEXT("7") },
		{ TEXT("Semi;Colon"), TEXT("8") }, { TEXT("Hash#Mid"), TEXT("9") }, { TEXT("Equals=Sign"), TEXT("a=b") },
		{ TEXT(" Padded "), TEXT(" padded ") }, { TEXT("[Bracket"), TEXT("]") }, { TEXT("\"Quoted\""), TEXT("\"q\"") },
		{ TEXT("Line\nBreak"), TEXT("two\nlines") }, { TEXT("Back\\slash"), TEXT("C:\\Temp\\") }, { TEXT("Plain"), TEXT("") },
	};
	FConfigFile Written;
	FConfigSection& Section = Written.FindOrAddSection(TEXT("/Script/Game.Odd"));
	for (const FCase& Case : Cases)
	{
		Section.Add(FName(Case.Key), Case.Value);
	}
	const FString Text = Written.ToIniText();
	// Only a few lines are pinned to their exact text; the other keys are covered by reading the
	// whole text back.
	EXPECT_TRUE(Text.Contains(TEXT("\"+Add\"=1\n"))) << *Text;
	EXPECT_TRUE(Text.Contains(TEXT("\";Comment\"=6\n"))) << *Text;
	EXPECT_TRUE(Text.Contains(TEXT("\nPlain=\n"))) << *Text;
	ConfigRoundTripTestPrivate::ExpectSameContent(Written, ConfigRoundTripTestPrivate::ReadBack(Text), Text);

	// A quoted key takes an operator in front of it like a bare one.
	const FConfigFile Read = ConfigRoundTripTestPrivate::ReadBack(TEXT("[S]\n\"+K\"=1\n+\"+K\"=2\n+ \"+K\"=2\n-\"+K\"=1\n"));
	TArray<FString> Values;
	// The first line stores 1 under the key +K, the second adds 2, the third is an exact duplicate
	// and is skipped despite the space after its operator, and the last removes 1. Only 2 is left.
	EXPECT_EQ(Read.GetArray(TEXT("S"), TEXT("+K"), Values), 1);
	EXPECT_EQ(Values, TArray<FString>{ TEXT("2") });
}

TEST(ConfigRoundTrip, GeneratedFilesReadBackTheSame)
{
	for (int32 Seed = 1; Seed <= 300; ++Seed)
	{
		// Puts the seed into every failure message, so that a failing file can be generated again.
		SCOPED_TRACE(Seed);
		const FNastyTextGenerator Gen(Seed);
		FConfigFile Written;
		const int32 NumSections = Gen.Range(1, 4);
		for (int32 SectionIndex = 0; SectionIndex < NumSections; ++SectionIndex)
		{
			const FString SectionName = Gen.Make(1, 10);
			// Unwritable names are passed over, so a file may end up with fewer sections than
			// NumSections.
			if (!FConfigFile::IsWritableSectionName(SectionName))
			{
				continue;
			}
			FConfigSection& Section = Written.FindOrAddSection(SectionName);
			const int32 NumKeys = Gen.Range(0, 6);
			TArray<FName> Keys;
			for (int32 KeyIndex = 0; KeyIndex < NumKeys; ++KeyIndex)
			{
				Keys.Add(FName(*Gen.Make(1, 10)));
			}
			// Values of one key spread over the section, as arrays are.
			const int32 NumValues = Keys.IsEmpty() ? 0 : Gen.Range(1, 10);
			for (int32 ValueIndex = 0; ValueIndex < NumValues; ++ValueIndex)
			{
				// Needs at least one key to pick from, which is why a section without keys gets no
				// values.
				Section.Add(Keys[Gen.Range(0, Keys.Num() - 1)], Gen.Make(0, 12));
			}
		}
		const FString Text = Written.ToIniText();
		ConfigRoundTripTestPrivate::ExpectSameContent(Written, ConfigRoundTripTestPrivate::ReadBack(Text), Text);
		// Stops at the first seed that fails, since failures inside the helpers do not end this
		// loop.
		if (HasFailure())
		{
			return;
		}
	}
}

// Through GConfig: generated values set over the Default layer, flushed to the saved layer, reloaded.
TEST(ConfigRoundTrip, GeneratedValuesSurviveTheSavedLayer)
{
	const FString OriginalProjectDir = FPaths::ProjectDir();
	FScopedTempSavedDir Temp;
	// The Default layer comes from the fixtures while the saved layer goes to the temporary
	// folder, so the flush below leaves the fixtures alone.
	FPaths::SetProjectDir(FixturePath(TEXT("")));
	FConfigCacheIni::InitializeConfigSystem();

	struct FSet
	{
		FString Section;
		FString Key;
		TArray<FString> Values;
	};
	// What the files must hold at the end, with one entry for each section and key.
	TArray<FSet> Sets;
	const FNastyTextGenerator Gen(77);
	const FString DefaultSection(TEXT("/Script/Game.MyGameMode"));
	for (int32 Index = 0; Index < 150; ++Index)
	{
		FSet Set;
		// Some sets go to a section the Default layer already has and the others to generated
		// names, so merging and adding are both covered.
		Set.Section = Gen.Range(0, 2) == 0 ? DefaultSection : Gen.Make(1, 8);
		Set.Key = Gen.Make(1, 8);
		const int32 NumValues = Gen.Range(1, 3);
		for (int32 ValueIndex = 0; ValueIndex < NumValues; ++ValueIndex)
		{
			Set.Values.Add(Gen.Make(0, 10));
		}
		if (!FConfigFile::IsWritableSectionName(Set.Section))
		{
			// Refused rather than written under a name that would read back as another.
			FScopedLogCapture Log;
			GConfig->SetArray(*Set.Section, *Set.Key, Set.Values, GGameIni);
			EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("section name"))) << *Set.Section;
			// The refusal must not leave an empty section behind either.
			EXPECT_FALSE(GConfig->DoesSectionExist(*Set.Section, GGameIni));
			continue;
		}
		// A later set of the same key replaces the earlier one.
		Sets.RemoveAll([&Set](const FSet& Earlier) { return Earlier.Section == Set.Section && FName(*Earlier.Key) == FName(*Set.Key); });
		// Earlier entries were matched by FName and not by text, because the config stores keys as
		// names. Two spellings of one name would otherwise leave an expectation that this call has
		// just overwritten.
		GConfig->SetArray(*Set.Section, *Set.Key, Set.Values, GGameIni);
		Sets.Add(Set);
	}
	GConfig->Flush(false, GGameIni);

	{
		FScopedLogCapture Log;
		// Loads everything from disk again, so the values checked below come from the written file
		// and not from memory. No warning means every written line could be parsed.
		FConfigCacheIni::InitializeConfigSystem();
		EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 0);
	}
	for (const FSet& Set : Sets)
	{
		TArray<FString> Values;
		GConfig->GetArray(*Set.Section, *Set.Key, Values, GGameIni);
		EXPECT_EQ(Values, Set.Values) << "[" << *Set.Section << "] " << *Set.Key;
	}

	// The project folder and GConfig are shared by the whole process, so both go back to what
	// later tests expect.
	FPaths::SetProjectDir(OriginalProjectDir);
	FConfigCacheIni::InitializeConfigSystem();
}

TEST(ConfigRoundTrip, NamesTheWriterCannotGiveBackAreRefusedWithFileAndLine)
{
	struct FCase
	{
		const TCHAR* Line;
		const TCHAR* Problem;
	};
	const FCase Cases[] = {
		{ TEXT("[Tab\tInside]"), TEXT("control character") },
		{ TEXT("[Bell\aInside]"), TEXT("control character") },
		{ TEXT("\"Open=1"), TEXT("unterminated quoted key") },
		{ TEXT("\"Key\" trailing=1"), TEXT("must be followed by '='") },
		{ TEXT("\"\"=1"), TEXT("missing key name") },
		{ TEXT("+\"Key\"=\"open"), TEXT("unterminated quoted value") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Line);
		FScopedLogCapture Log;
		FConfigFile File;
		// The line under test always comes second, after a valid header, hence the 2 in the
		// expected position.
		const FString Text = FString(TEXT("[Good]\n")) + Case.Line + TEXT("\nAfter=1\n");
		// At least one, as only the report for the bad line itself is fixed here.
		EXPECT_GE(File.ProcessInputFileContents(Text, TEXT("Names.ini")), 1);
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("Names.ini(2): "))) << *Text;
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, Case.Problem)) << *Text;
	}
}
