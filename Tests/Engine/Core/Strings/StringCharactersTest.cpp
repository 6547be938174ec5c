// FString counts and cuts by characters: Polish, German, CJK and emoji text, and bytes that are
// not valid UTF-8, through every operation that takes or returns an index or a count.
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Misc/CString.h"

#include <gtest/gtest.h>

#include <string>

namespace StringCharactersTest
{
// Texts with one-, two-, three- and four-byte characters, and broken ones: a lone lead byte, a
// sequence cut short, stray continuation bytes, an overlong form and bytes that never start one.
const char* const Corpus[] = {
	"",
	"plain ascii",
	"Łódź",
	"Größe",
	"€uro",
	"日本語",
	"a😀b",
	"zażółć gęślą jaźń",
	"x\xC3",
	"\xE2\x82",
	"\xA9\xA9" "a",
	"\xC0\xAF",
	"a\xFF" "b\xFE",
	"\xF0\x9F\x98",
	"ok\xC3(é)\x80",
};

// What the characters of Text are when counted from scratch: the count must match the string's.
int32 FreshCount(const FString& Text)
{
	return FString(Text.View()).Len();
}
}

TEST(StringCharacters, LengthCountsCharactersNotBytes)
{
	struct FCase
	{
		const char* Text;
		int32 Chars;
		int32 Bytes;
	};
	const FCase Cases[] = {
		{ "", 0, 0 },
		{ "abc", 3, 3 },
		{ "Łódź", 4, 7 },
		{ "Größe", 5, 7 },
		{ "€uro", 4, 6 },
		{ "日本語", 3, 9 },
		{ "😀", 1, 4 },
		{ "a😀b", 3, 6 },
		// Each byte that is not part of a valid sequence is a character of its own.
		{ "x\xC3", 2, 2 },
		{ "\xE2\x82", 2, 2 },
		{ "\xA9", 1, 1 },
		{ "\xC0\xAF", 2, 2 },
		{ "\xF0\x9F\x98", 3, 3 },
		{ "\xED\xA0\x80", 3, 3 }, // an encoded surrogate is not a character
	};
	for (const FCase& Case : Cases)
	{
		const FString Text(Case.Text);
		EXPECT_EQ(Text.Len(), Case.Chars) << Case.Text;
		EXPECT_EQ(Text.NumBytes(), Case.Bytes) << Case.Text;
		EXPECT_EQ(StringConv::CountCharacters(Case.Text, Case.Text + Case.Bytes), Case.Chars) << Case.Text;
		EXPECT_TRUE(Text.IsValidIndex(Case.Chars - 1) || Case.Chars == 0);
		EXPECT_FALSE(Text.IsValidIndex(Case.Chars));
		// The character array and the bytes stay the stored UTF-8.
		EXPECT_EQ(Text.GetCharArray().Num(), Case.Bytes + 1);
		EXPECT_EQ(FString(Case.Bytes, Case.Text).Len(), Case.Chars);
	}
}

TEST(StringCharacters, CutsKeepWholeCharacters)
{
	struct FCase
	{
		const char* Source;
		int32 Count;
		const char* Left;
		const char* LeftChop;
		const char* Right;
		const char* RightChop;
	};
	const FCase Cases[] = {
		{ "Łódź", 3, "Łód", "Ł", "ódź", "ź" },
		{ "Łódź", 0, "", "Łódź", "", "Łódź" },
		{ "Łódź", 9, "Łódź", "", "Łódź", "" },
		{ "Größe", 2, "Gr", "Grö", "ße", "öße" },
		{ "日本語", 1, "日", "日本", "語", "本語" },
		{ "a😀b", 2, "a😀", "a", "😀b", "b" },
		{ "€uro", 1, "€", "€ur", "o", "uro" },
		{ "x\xC3" "é", 2, "x\xC3", "x", "\xC3" "é", "é" },
	};
	for (const FCase& Case : Cases)
	{
		const FString Source(Case.Source);
		EXPECT_STREQ(*Source.Left(Case.Count), Case.Left) << Case.Source << " " << Case.Count;
		EXPECT_STREQ(*Source.LeftChop(Case.Count), Case.LeftChop) << Case.Source << " " << Case.Count;
		EXPECT_STREQ(*Source.Right(Case.Count), Case.Right) << Case.Source << " " << Case.Count;
		EXPECT_STREQ(*Source.RightChop(Case.Count), Case.RightChop) << Case.Source << " " << Case.Count;

		// The in-place forms cut the same characters and keep the count right.
		const auto Inline = [&Source](void (FString::*Edit)(int32, bool), int32 Count)
		{
			FString Copy(Source);
			(Copy.*Edit)(Count, true);
			EXPECT_EQ(Copy.Len(), StringCharactersTest::FreshCount(Copy));
			return Copy;
		};
		EXPECT_STREQ(*Inline(&FString::LeftInline, Case.Count), Case.Left);
		EXPECT_STREQ(*Inline(&FString::LeftChopInline, Case.Count), Case.LeftChop);
		EXPECT_STREQ(*Inline(&FString::RightInline, Case.Count), Case.Right);
		EXPECT_STREQ(*Inline(&FString::RightChopInline, Case.Count), Case.RightChop);
	}

	struct FMidCase
	{
		const char* Source;
		int32 Start;
		int32 Count;
		const char* Expected;
	};
	const FMidCase MidCases[] = {
		{ "Łódź", 1, 2, "ód" },
		{ "Łódź", -1, 2, "Ł" },
		{ "Łódź", 4, 1, "" },
		{ "Größe", 3, INT32_MAX, "ße" },
		{ "a😀b€", 1, 3, "😀b€" },
		{ "zażółć gęślą", 7, 3, "gęś" },
	};
	for (const FMidCase& Case : MidCases)
	{
		EXPECT_STREQ(*FString(Case.Source).Mid(Case.Start, Case.Count), Case.Expected) << Case.Source;
		FString Inline(Case.Source);
		Inline.MidInline(Case.Start, Case.Count);
		EXPECT_STREQ(*Inline, Case.Expected) << Case.Source;
	}
}

// Over texts good and broken, every character index cuts cleanly: the halves join back into the
// same bytes, counts add up, and indexing reads the first byte of the character there.
TEST(StringCharacters, EveryIndexOfEveryTextCutsCleanly)
{
	for (const char* Text : StringCharactersTest::Corpus)
	{
		const FString Source(Text);
		ASSERT_EQ(Source.Len(), StringCharactersTest::FreshCount(Source)) << Text;
		for (int32 Index = 0; Index <= Source.Len(); ++Index)
		{
			const FString Head = Source.Left(Index);
			const FString Tail = Source.RightChop(Index);
			EXPECT_EQ(Head.Len(), Index) << Text << " at " << Index;
			EXPECT_EQ(Tail.Len(), Source.Len() - Index) << Text << " at " << Index;
			EXPECT_EQ(Head.View().size() + Tail.View().size(), Source.View().size()) << Text << " at " << Index;
			EXPECT_TRUE((Head + Tail).Equals(Source, ESearchCase::CaseSensitive)) << Text << " at " << Index;
			if (Index < Source.Len())
			{
				const FString One = Source.Mid(Index, 1);
				EXPECT_EQ(One.Len(), 1) << Text << " at " << Index;
				EXPECT_EQ(Source[Index], (*One)[0]) << Text << " at " << Index;

				FString Removed(Source);
				Removed.RemoveAt(Index);
				EXPECT_EQ(Removed.Len(), StringCharactersTest::FreshCount(Removed)) << Text << " at " << Index;
				FString Restored(Removed);
				Restored.InsertAt(Index, One);
				EXPECT_TRUE(Restored.Equals(Source, ESearchCase::CaseSensitive)) << Text << " at " << Index;
				EXPECT_EQ(Restored.Len(), StringCharactersTest::FreshCount(Restored)) << Text << " at " << Index;
			}
		}
		// Whole-text operations end and keep the count true to the bytes.
		const FString Reversed = Source.Reverse();
		EXPECT_EQ(Reversed.Len(), StringCharactersTest::FreshCount(Reversed)) << Text;
		EXPECT_EQ(Reversed.View().size(), Source.View().size()) << Text;
		TArray<FString> Parts;
		Source.ParseIntoArray(Parts, TEXT("\xC3"), false);
		for (const FString& Part : Parts)
		{
			EXPECT_EQ(Part.Len(), StringCharactersTest::FreshCount(Part)) << Text;
		}
		const FString Upper = Source.ToUpper();
		EXPECT_EQ(Upper.Len(), Source.Len()) << Text;
	}
}

TEST(StringCharacters, IndexingAndCharacterSearches)
{
	const FString Name(TEXT("Łódź.txt"));
	ASSERT_EQ(Name.Len(), 8);
	EXPECT_EQ(Name[4], '.');
	EXPECT_EQ(Name[7], 't');
	// A multi-byte character reads as its first byte, which no ASCII character equals.
	EXPECT_EQ(uint8(Name[0]), 0xC5);
	EXPECT_EQ(uint8(Name[1]), 0xC3);
	EXPECT_FALSE(FChar::IsAlpha(Name[3]));

	struct FCharCase
	{
		const char* Text;
		TCHAR Char;
		int32 First;
		int32 Last;
	};
	const FCharCase Cases[] = {
		{ "Łódź.txt", '.', 4, 4 },
		{ "Łódź.txt", 't', 5, 7 },
		{ "Größe/Größe", '/', 5, 5 },
		{ "a😀b😀b", 'b', 2, 4 },
		{ "日本語", 'x', INDEX_NONE, INDEX_NONE },
		// Searching for a lead byte finds the characters that start with it, as indexing reads them.
		{ "żółw ó", '\xC3', 1, 5 },
		{ "\xA9" "é\xA9", '\xA9', 0, 2 },
	};
	for (const FCharCase& Case : Cases)
	{
		const FString Text(Case.Text);
		int32 Index = -7;
		EXPECT_EQ(Text.FindChar(Case.Char, Index), Case.First != INDEX_NONE) << Case.Text;
		EXPECT_EQ(Index, Case.First) << Case.Text;
		EXPECT_EQ(Text.FindLastChar(Case.Char, Index), Case.Last != INDEX_NONE) << Case.Text;
		EXPECT_EQ(Index, Case.Last) << Case.Text;
		const auto Is = [&Case](TCHAR C) { return C == Case.Char; };
		EXPECT_EQ(Text.FindCharByPredicate(Is), Case.First) << Case.Text;
		EXPECT_EQ(Text.FindLastCharByPredicate(Is), Case.Last) << Case.Text;
	}

	const FString Digits(TEXT("ąę1ść2"));
	EXPECT_EQ(Digits.FindCharByPredicate(FChar::IsDigit), 2);
	EXPECT_EQ(Digits.FindLastCharByPredicate(FChar::IsDigit), 5);
	EXPECT_EQ(Digits.FindLastCharByPredicate(FChar::IsDigit, 5), 2);
	EXPECT_EQ(Digits.FindLastCharByPredicate(FChar::IsDigit, 2), INDEX_NONE);
}

TEST(StringCharacters, FindMatchesWholeCharactersAtCharacterPositions)
{
	struct FCase
	{
		const char* Text;
		const char* Find;
		ESearchCase::Type Case;
		ESearchDir::Type Dir;
		int32 Start;
		int32 Expected;
	};
	const FCase Cases[] = {
		{ "Größe Größe", "ß", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 3 },
		{ "Größe Größe", "ß", ESearchCase::CaseSensitive, ESearchDir::FromStart, 4, 9 },
		{ "Größe Größe", "ß", ESearchCase::CaseSensitive, ESearchDir::FromEnd, INDEX_NONE, 9 },
		{ "Größe Größe", "ß", ESearchCase::CaseSensitive, ESearchDir::FromEnd, 9, 3 },
		{ "Größe Größe", "e G", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 4 },
		{ "ŁÓDŹ łódź", "łódź", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 0 },
		{ "ŁÓDŹ łódź", "łódź", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 5 },
		{ "a😀b", "b", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 2 },
		{ "日本語", "語", ESearchCase::IgnoreCase, ESearchDir::FromStart, INDEX_NONE, 2 },
		{ "日本語", "日", ESearchCase::IgnoreCase, ESearchDir::FromEnd, INDEX_NONE, 0 },
		// Bytes of a character are not a match on their own: neither its first nor its last byte.
		{ "é", "\xC3", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE },
		{ "é", "\xA9", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE },
		{ "aé\xC3", "\xC3", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, 2 },
		{ "😀😀", "\x9F\x98\x80\xF0", ESearchCase::CaseSensitive, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE },
	};
	for (const FCase& Case : Cases)
	{
		const FString Text(Case.Text);
		EXPECT_EQ(Text.Find(Case.Find, Case.Case, Case.Dir, Case.Start), Case.Expected) << Case.Text << " / " << Case.Find;
		if (Case.Start == INDEX_NONE)
		{
			EXPECT_EQ(Text.Contains(Case.Find, Case.Case, Case.Dir), Case.Expected != INDEX_NONE) << Case.Text << " / " << Case.Find;
		}
	}

	// Prefixes and suffixes are whole characters too, so removing one never leaves half of one.
	FString City(TEXT("Łódź"));
	EXPECT_FALSE(City.StartsWith(TEXT("\xC5")));
	EXPECT_FALSE(City.EndsWith(TEXT("\xBA")));
	EXPECT_FALSE(City.RemoveFromStart(TEXT("\xC5")));
	EXPECT_FALSE(City.RemoveFromEnd(TEXT("\xBA")));
	EXPECT_TRUE(City.StartsWith(TEXT("łó")));
	EXPECT_TRUE(City.RemoveFromStart(TEXT("łó")));
	EXPECT_STREQ(*City, "dź");
	EXPECT_EQ(City.Len(), 2);
	EXPECT_TRUE(City.RemoveFromEnd(TEXT("Ź")));
	EXPECT_STREQ(*City, "d");
	EXPECT_EQ(City.Len(), 1);
}

TEST(StringCharacters, SplitParseAndReplaceByCharacters)
{
	FString Key;
	FString Value;
	ASSERT_TRUE(FString(TEXT("Miasto=Łódź=Polska")).Split(TEXT("="), &Key, &Value));
	EXPECT_STREQ(*Key, "Miasto");
	EXPECT_STREQ(*Value, "Łódź=Polska");
	EXPECT_EQ(Value.Len(), 11);
	ASSERT_TRUE(FString(TEXT("Miasto=Łódź=Polska")).Split(TEXT("="), &Key, &Value, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_STREQ(*Key, "Miasto=Łódź");
	EXPECT_EQ(Key.Len(), 11);
	ASSERT_TRUE(FString(TEXT("żółw→kot")).Split(TEXT("→"), &Key, &Value));
	EXPECT_STREQ(*Key, "żółw");
	EXPECT_STREQ(*Value, "kot");
	EXPECT_FALSE(FString(TEXT("é")).Split(TEXT("\xA9"), &Key, &Value));

	struct FParseCase
	{
		const char* Text;
		const char* Delim;
		bool bCullEmpty;
		TArray<FString> Expected;
	};
	const FParseCase ParseCases[] = {
		{ "Łódź,Kraków,,Gdańsk", ",", true, { TEXT("Łódź"), TEXT("Kraków"), TEXT("Gdańsk") } },
		{ "Łódź,Kraków,,Gdańsk", ",", false, { TEXT("Łódź"), TEXT("Kraków"), TEXT(""), TEXT("Gdańsk") } },
		{ "a·bß·c", "·", true, { TEXT("a"), TEXT("bß"), TEXT("c") } },
		// A delimiter that is only part of a character splits nothing.
		{ "éé", "\xA9", true, { TEXT("éé") } },
	};
	for (const FParseCase& Case : ParseCases)
	{
		TArray<FString> Parts;
		EXPECT_EQ(FString(Case.Text).ParseIntoArray(Parts, Case.Delim, Case.bCullEmpty), Case.Expected.Num()) << Case.Text;
		ASSERT_EQ(Parts.Num(), Case.Expected.Num()) << Case.Text;
		for (int32 Index = 0; Index < Parts.Num(); ++Index)
		{
			EXPECT_TRUE(Parts[Index].Equals(Case.Expected[Index], ESearchCase::CaseSensitive)) << Case.Text << " part " << Index;
			EXPECT_EQ(Parts[Index].Len(), Case.Expected[Index].Len());
		}
	}
	TArray<FString> Words;
	EXPECT_EQ(FString(TEXT("zażółć  gęślą\tjaźń\r\nwięcej")).ParseIntoArrayWS(Words), 4);
	EXPECT_STREQ(*Words[2], "jaźń");
	TArray<FString> Lines;
	EXPECT_EQ(FString(TEXT("Größe\r\nÜbung\nEnde")).ParseIntoArrayLines(Lines), 3);
	EXPECT_STREQ(*Lines[1], "Übung");

	FString Text(TEXT("żółć żółw ŻÓŁW"));
	EXPECT_EQ(Text.ReplaceInline(TEXT("żół"), TEXT("zol"), ESearchCase::CaseSensitive), 2);
	EXPECT_STREQ(*Text, "zolć zolw ŻÓŁW");
	EXPECT_EQ(Text.Len(), 14);
	EXPECT_EQ(Text.ReplaceInline(TEXT("żółw"), TEXT("🐢")), 1);
	EXPECT_STREQ(*Text, "zolć zolw 🐢");
	EXPECT_EQ(Text.Len(), 11);
	// Half of a character is not replaced, and removing bytes around stray ones keeps the count.
	EXPECT_EQ(Text.ReplaceInline(TEXT("\xF0"), TEXT("x")), 0);
	FString Stray(TEXT("\xC3-\xA9"));
	EXPECT_EQ(Stray.ReplaceInline(TEXT("-"), TEXT("")), 1);
	EXPECT_STREQ(*Stray, "é");
	EXPECT_EQ(Stray.Len(), 1);

	FString Path(TEXT("Zdjęcia\\Łódź\\plik"));
	Path.ReplaceCharInline('\\', '/');
	EXPECT_STREQ(*Path, "Zdjęcia/Łódź/plik");
	EXPECT_EQ(Path.Len(), 17);
}

TEST(StringCharacters, EditsPadsAndTrimsCountCharacters)
{
	struct FCase
	{
		FString Result;
		const char* Expected;
		int32 Chars;
	};
	FString Inserted(TEXT("Łdź"));
	Inserted.InsertAt(1, FString(TEXT("ó")));
	FString InsertedChar(TEXT("Łdź"));
	InsertedChar.InsertAt(1, 'o');
	FString Removed(TEXT("Łódź"));
	Removed.RemoveAt(1, 2);
	FString RemovedTail(TEXT("a😀b😀"));
	RemovedTail.RemoveAt(3, 100);
	const FCase Cases[] = {
		{ Inserted, "Łódź", 4 },
		{ InsertedChar, "Łodź", 4 },
		{ Removed, "Łź", 2 },
		{ RemovedTail, "a😀b", 3 },
		{ FString(TEXT("Łódź")).Reverse(), "źdóŁ", 4 },
		{ FString(TEXT("a😀b€")).Reverse(), "€b😀a", 4 },
		{ FString(TEXT("Łódź")).LeftPad(6), "  Łódź", 6 },
		{ FString(TEXT("Łódź")).RightPad(5), "Łódź ", 5 },
		{ FString(TEXT("Łódź")).LeftPad(4), "Łódź", 4 },
		{ FString(TEXT(" \tŁódź \r\n")).TrimStartAndEnd(), "Łódź", 4 },
		{ FString(TEXT("\"Größe\"")).TrimQuotes(), "Größe", 5 },
		{ FString(TEXT("łódź")).ToUpper(), "ŁÓDŹ", 4 },
		{ FString(TEXT("GRÖSSE Ärger")).ToLower(), "grösse ärger", 12 },
		{ FString::Printf(TEXT("%s: %d"), "Łódź", 3), "Łódź: 3", 7 },
		{ FString::Format(TEXT("{0} – {Miasto}"), FStringFormatOrderedArguments{ FStringFormatArg(TEXT("Łódź")) }), "Łódź – {Miasto}", 15 },
		{ FString(TEXT("Łódź")) / TEXT("Żółw"), "Łódź/Żółw", 9 },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*Case.Result, Case.Expected);
		EXPECT_EQ(Case.Result.Len(), Case.Chars) << Case.Expected;
		EXPECT_EQ(Case.Result.Len(), StringCharactersTest::FreshCount(Case.Result)) << Case.Expected;
	}

	// Trimming a character only removes it whole: the last byte of "é" is not a quote-like byte to drop.
	bool bRemoved = true;
	FString Accent(TEXT("é"));
	Accent.TrimCharInline('\xA9', &bRemoved);
	EXPECT_FALSE(bRemoved);
	EXPECT_STREQ(*Accent, "é");
}

TEST(StringCharacters, BytesAppendedOneByOneJoinIntoCharacters)
{
	// Building text a byte at a time (as decoders and key input do) counts each finished sequence once.
	const std::string Bytes = "Łódź😀";
	FString Built;
	for (const char Byte : Bytes)
	{
		Built.AppendChar(Byte);
		EXPECT_EQ(Built.Len(), StringCharactersTest::FreshCount(Built)) << Built.NumBytes();
	}
	EXPECT_EQ(Built.Len(), 5);
	EXPECT_STREQ(*Built, "Łódź😀");

	// The same across every kind of append and concatenation.
	FString Joined(TEXT("\xF0\x9F"));
	EXPECT_EQ(Joined.Len(), 2);
	Joined += FString(TEXT("\x98"));
	EXPECT_EQ(Joined.Len(), 3);
	Joined.Append(TEXT("\x80" "a"), 2);
	EXPECT_EQ(Joined.Len(), 2);
	EXPECT_STREQ(*Joined, "😀a");
	EXPECT_EQ((FString(TEXT("x\xC5")) + TEXT("\x81y")).Len(), 3);
	EXPECT_EQ((FString(TEXT("x\xC5")) + FString(TEXT("\x81y"))).Len(), 3);
	// A complete character followed by a stray continuation byte stays two characters.
	EXPECT_EQ((FString(TEXT("é")) + TEXT("\xA9")).Len(), 2);

	// Moved-from strings are empty, with nothing left of the count.
	FString Source(TEXT("Łódź"));
	FString Moved(MoveTemp(Source));
	EXPECT_EQ(Moved.Len(), 4);
	EXPECT_EQ(Source.Len(), 0);
	Source = MoveTemp(Moved);
	EXPECT_EQ(Moved.Len(), 0);
	EXPECT_TRUE(Moved.IsEmpty());
	Moved += TEXT("ab");
	EXPECT_EQ(Moved.Len(), 2);
}
