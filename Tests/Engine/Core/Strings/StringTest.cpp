/*
 * Checks the string classes, the C-string helpers and the Unicode conversions through independent
 * gtest cases. Characters are narrow and hold UTF-8, so a non-ASCII letter takes several elements
 * and is written as raw byte escapes. Cases with many inputs put them in a local table and run one
 * loop over it, while the rest assert step by step on values they build themselves. Two themes
 * recur: whether an operation folds case by default, and what it returns for empty, null, negative
 * or oversized input. No state passes from one case to the next.
 */
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "Containers/Map.h"
#include "Misc/CString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(String, EqualityAndHashIgnoreCase)
{
	const FString Upper(TEXT("Hello World"));
	const FString Lower(TEXT("hello world"));
	EXPECT_TRUE(Upper == Lower);
	EXPECT_TRUE(Upper == TEXT("HELLO WORLD"));
	EXPECT_TRUE(TEXT("hello WORLD") == Upper);
	EXPECT_FALSE(Upper != Lower);
	// Equals is case-sensitive unless told otherwise, while == folds case, so swapping one for the
	// other changes the result for these two strings.
	EXPECT_FALSE(Upper.Equals(Lower));
	EXPECT_TRUE(Upper.Equals(Lower, ESearchCase::IgnoreCase));
	// Strings that compare equal must hash alike, or the map lookup at the end of this test would
	// search the wrong bucket.
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
	EXPECT_FALSE(FString(TEXT("abc")) == FString(TEXT("abcd")));

	// Non-ASCII letters fold too, and keep == and the hash in step.
	const FString Umlaut(TEXT("\xC3\x84rger"));     // "Ärger"
	const FString UmlautLow(TEXT("\xC3\xA4rger"));  // "ärger"
	// The two letters are C3 84 and C3 A4 in UTF-8, so an ASCII-only fold would leave them
	// different.
	EXPECT_TRUE(Umlaut == UmlautLow);
	EXPECT_EQ(GetTypeHash(Umlaut), GetTypeHash(UmlautLow));
	EXPECT_STREQ(*Umlaut.ToLower(), "\xC3\xA4rger");
	EXPECT_STREQ(*FString(TEXT("\xC5\x82\xC3\xB3\xC5\xBC")).ToUpper(), "\xC5\x81\xC3\x93\xC5\xBB"); // "łóż" -> "ŁÓŻ"

	// Ordering with < folds case as well. By raw bytes 'a' (0x61) comes after 'B' (0x42) and this
	// would be false.
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	// Compare is case-sensitive by default: 'B' is 0x42 and 'a' is 0x61, giving -1. Folded, b
	// follows a and the sign flips to 1.
	EXPECT_EQ(FString(TEXT("B")).Compare(FString(TEXT("a"))), -1);
	EXPECT_EQ(FString(TEXT("B")).Compare(FString(TEXT("a")), ESearchCase::IgnoreCase), 1);

	TMap<FString, int32> Map;
	Map.Add(FString(TEXT("Key")), 7);
	// Checked for null first because the next line dereferences the result of a lookup that also
	// differs from the key only in case.
	ASSERT_NE(Map.Find(FString(TEXT("KEY"))), nullptr);
	EXPECT_EQ(*Map.Find(FString(TEXT("kEy"))), 7);
}

TEST(String, BasicsNeverNull)
{
	const FString Empty;
	// Dereferencing an empty string yields a terminated "" rather than null, so the result can go
	// straight to C-style functions. A string built from nullptr behaves the same.
	EXPECT_STREQ(*Empty, "");
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_STREQ(*FString(nullptr), "");
	EXPECT_STREQ(*FString(3, TEXT("abcdef")), "abc");
	EXPECT_STREQ(*FString::ChrN(3, 'x'), "xxx");
	// A negative count is treated as zero.
	EXPECT_STREQ(*FString::ChrN(-2, 'x'), "");

	FString S(TEXT("ab"));
	S += TEXT("cd");
	S += 'e';
	S.AppendInt(-12);
	EXPECT_STREQ(*S, "abcde-12");
	EXPECT_STREQ(*(FString(TEXT("a")) + TEXT("b") + FString(TEXT("c")) + 'd'), "abcd");
	EXPECT_STREQ(*(TEXT("x") + FString(TEXT("y"))), "xy");
	// The / operator leaves exactly one separator at the joint, whether both sides bring one, as
	// here, or neither does, as on the next line.
	EXPECT_STREQ(*(FString(TEXT("Saved/")) / TEXT("/Slot")), "Saved/Slot");
	EXPECT_STREQ(*(FString(TEXT("Saved")) / TEXT("Slot")), "Saved/Slot");

	const TArray<TCHAR> Chars = FString(TEXT("hi")).GetCharArray();
	// The character array includes the terminator, so "hi" gives three elements and the last is
	// '\0'.
	ASSERT_EQ(Chars.Num(), 3);
	EXPECT_EQ(Chars[2], '\0');

	TArray<FString> Parts = { FString(TEXT("a")), FString(TEXT("b")), FString(TEXT("c")) };
	EXPECT_STREQ(*FString::Join(Parts, TEXT(", ")), "a, b, c");
}

TEST(String, SearchDefaultsIgnoreCase)
{
	// Offsets used below: "Quick" starts at 4, "quick" at 10, and the spaces sit at 3, 9 and 15.
	const FString S(TEXT("The Quick quick Fox"));
	EXPECT_TRUE(S.StartsWith(TEXT("the")));
	EXPECT_FALSE(S.StartsWith(TEXT("the"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(S.EndsWith(TEXT("FOX")));
	EXPECT_TRUE(S.Contains(TEXT("QUICK")));
	EXPECT_EQ(S.Find(TEXT("quick")), 4);
	// Folding case finds the capitalised word at 4 first; an exact search skips it and lands on
	// 10.
	EXPECT_EQ(S.Find(TEXT("quick"), ESearchCase::CaseSensitive), 10);
	EXPECT_EQ(S.Find(TEXT("quick"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 10);
	EXPECT_EQ(S.Find(TEXT("quick"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 5), 10);
	// Searching from the end, the start position limits where a match may end. The word at 10 ends
	// at 15, past 14, so the one at 4 is returned.
	EXPECT_EQ(S.Find(TEXT("quick"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 14), 4);
	EXPECT_EQ(S.Find(TEXT("wolf")), INDEX_NONE);
	// An empty search text counts as not found rather than as a match at 0, and a start beyond the
	// end finds nothing either.
	EXPECT_EQ(S.Find(TEXT("")), INDEX_NONE);
	EXPECT_EQ(S.Find(TEXT("Fox"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1000), INDEX_NONE);

	int32 Index = 0;
	EXPECT_TRUE(S.FindChar('Q', Index));
	EXPECT_EQ(Index, 4);
	EXPECT_TRUE(S.FindLastChar('q', Index));
	EXPECT_EQ(Index, 10);
	EXPECT_FALSE(S.FindChar('z', Index));
	// A failed search overwrites the output with INDEX_NONE, so the 10 from the previous call does
	// not linger.
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_EQ(S.FindLastCharByPredicate([](TCHAR C) { return C == ' '; }), 15);
	// The second argument is a count of leading characters to look at. With 9, only indices 0 to 8
	// are examined, so the space at 9 is excluded and 3 is found.
	EXPECT_EQ(S.FindLastCharByPredicate([](TCHAR C) { return C == ' '; }, 9), 3);
}

TEST(String, Split)
{
	const FString Path(TEXT("Dir/Sub/File.ext"));
	FString Left;
	FString Right;
	ASSERT_TRUE(Path.Split(TEXT("/"), &Left, &Right));
	EXPECT_STREQ(*Left, "Dir");
	EXPECT_STREQ(*Right, "Sub/File.ext");
	// Searching from the end cuts at the last slash instead of the first. The separator itself
	// lands in neither half.
	ASSERT_TRUE(Path.Split(TEXT("/"), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_STREQ(*Left, "Dir/Sub");
	EXPECT_STREQ(*Right, "File.ext");

	FString Untouched(TEXT("keep"));
	// When the separator is missing, Split returns false and leaves the output as it was.
	EXPECT_FALSE(Path.Split(TEXT("|"), &Untouched, nullptr));
	EXPECT_STREQ(*Untouched, "keep");

	// An output may be the string itself.
	FString Self(TEXT("key=value"));
	// Both halves have to be taken from the source before Self is overwritten; otherwise Right
	// would be cut from "key" and not from "key=value".
	ASSERT_TRUE(Self.Split(TEXT("="), &Self, &Right));
	EXPECT_STREQ(*Self, "key");
	EXPECT_STREQ(*Right, "value");
}

TEST(String, ParseIntoArray)
{
	struct FCase
	{
		const TCHAR* Input;
		// Drops empty pieces when true. When false, each separator produces a boundary, even at
		// the start or end.
		bool bCullEmpty;
		std::vector<const char*> Expected;
	};
	// "a,,b," has three separators and therefore four pieces, two of them empty; culling leaves a
	// and b. An empty input without culling still gives one empty piece, but with culling gives
	// none.
	const FCase Cases[] = {
		{ "a,,b,", true, { "a", "b" } },
		{ "a,,b,", false, { "a", "", "b", "" } },
		{ ",a", false, { "", "a" } },
		{ "", true, {} },
		{ "", false, { "" } },
		{ "abc", true, { "abc" } },
		{ ",,,", true, {} },
	};
	for (const FCase& Case : Cases)
	{
		TArray<FString> Out;
		// The leftover element shows that parsing replaces the array's contents instead of
		// appending: the exact count below would otherwise be one too high.
		Out.Add(FString(TEXT("stale")));
		const int32 Count = FString(Case.Input).ParseIntoArray(Out, TEXT(","), Case.bCullEmpty);
		// This has to stop the test on a mismatch, because the loop below indexes Expected with
		// Count as its limit.
		ASSERT_EQ(Count, int32(Case.Expected.size())) << Case.Input << " cull=" << Case.bCullEmpty;
		ASSERT_EQ(Out.Num(), Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			EXPECT_STREQ(*Out[Index], Case.Expected[SIZE_T(Index)]) << Case.Input;
		}
	}

	TArray<FString> Multi;
	EXPECT_EQ(FString(TEXT("a::b::c")).ParseIntoArray(Multi, TEXT("::")), 3);
	EXPECT_STREQ(*Multi[2], "c");

	TArray<FString> Lines;
	// "\r\n" counts as one line break, and a lone "\n" or "\r" counts too. The "\r\r" encloses an
	// empty line, which is culled by default, leaving four.
	EXPECT_EQ(FString(TEXT("one\r\ntwo\nthree\r\rfour")).ParseIntoArrayLines(Lines), 4);
	EXPECT_STREQ(*Lines[1], "two");
	EXPECT_STREQ(*Lines[3], "four");
	// With culling off, the empty line between the two "\r\n" pairs is kept, making three.
	EXPECT_EQ(FString(TEXT("one\r\n\r\ntwo")).ParseIntoArrayLines(Lines, false), 3);

	TArray<FString> Words;
	// Whitespace always separates here, and the extra delimiter joins it. Runs such as " \n " and
	// the outer blanks leave no empty pieces.
	EXPECT_EQ(FString(TEXT("  a\tb \n c;d ")).ParseIntoArrayWS(Words, TEXT(";")), 4);
	EXPECT_STREQ(*Words[3], "d");
}

TEST(String, SubstringsClampOutOfRange)
{
	const FString S(TEXT("abcdef"));
	struct FCase
	{
		FString Result;
		const char* Expected;
	};
	// Counts are clamped to the text at both ends. Mid measures its count from the requested
	// start, so Mid(-2, 4) covers -2 up to 2 and keeps only "ab". Mid(1, INT32_MAX) requires the
	// end to be worked out without overflowing, since 1 + INT32_MAX does not fit an int32.
	const FCase Cases[] = {
		{ S.Left(2), "ab" },
		{ S.Left(-1), "" },
		{ S.Left(100), "abcdef" },
		{ S.LeftChop(2), "abcd" },
		{ S.LeftChop(100), "" },
		{ S.LeftChop(-3), "abcdef" },
		{ S.Right(2), "ef" },
		{ S.Right(100), "abcdef" },
		{ S.Right(-5), "" },
		{ S.RightChop(2), "cdef" },
		{ S.RightChop(100), "" },
		{ S.Mid(2, 3), "cde" },
		{ S.Mid(2), "cdef" },
		{ S.Mid(4, 100), "ef" },
		{ S.Mid(-2, 4), "ab" },
		{ S.Mid(10, 2), "" },
		{ S.Mid(2, -1), "" },
		{ S.Mid(1, INT32_MAX), "bcdef" },
		{ FString().Mid(3, 3), "" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*Case.Result, Case.Expected);
	}

	FString Inline(TEXT("abcdef"));
	// The in-place variants are chained on one string, each working on the previous result: "bcd",
	// "cd", "c", and then empty, as chopping 5 exceeds the length.
	Inline.MidInline(1, 3);
	EXPECT_STREQ(*Inline, "bcd");
	Inline.RightInline(2);
	EXPECT_STREQ(*Inline, "cd");
	Inline.LeftInline(1);
	EXPECT_STREQ(*Inline, "c");
	Inline.RightChopInline(5);
	EXPECT_STREQ(*Inline, "");

	FString Edit(TEXT("ace"));
	Edit.InsertAt(1, 'b');
	// After the first insertion the text is "abce", so index 3 puts the d in front of the e.
	Edit.InsertAt(3, FString(TEXT("d")));
	EXPECT_STREQ(*Edit, "abcde");
	// Only four characters follow index 1, so the count of 100 is cut down to them.
	Edit.RemoveAt(1, 100);
	EXPECT_STREQ(*Edit, "a");
}

TEST(String, TrimAndPad)
{
	struct FCase
	{
		FString Result;
		const char* Expected;
	};
	const FString Padded(TEXT(" \t x y \r\n"));
	// TrimQuotes and TrimChar take at most one character from each end, so "--x--" keeps a dash on
	// both sides. The ends are handled separately: an unmatched quote still goes, and a lone quote
	// must not be removed twice. Pad counts are total widths, so "ab" padded to 4 gains two blanks
	// and "abcd" padded to 2 is not shortened.
	const FCase Cases[] = {
		{ Padded.TrimStart(), "x y \r\n" },
		{ Padded.TrimEnd(), " \t x y" },
		{ Padded.TrimStartAndEnd(), "x y" },
		{ FString(TEXT("   ")).TrimStartAndEnd(), "" },
		{ FString(TEXT("\"quoted\"")).TrimQuotes(), "quoted" },
		{ FString(TEXT("\"open")).TrimQuotes(), "open" },
		{ FString(TEXT("\"")).TrimQuotes(), "" },
		{ FString(TEXT("--x--")).TrimChar('-'), "-x-" },
		{ FString(TEXT("ab")).LeftPad(4), "  ab" },
		{ FString(TEXT("ab")).RightPad(4), "ab  " },
		{ FString(TEXT("abcd")).LeftPad(2), "abcd" },
		{ FString(TEXT("abc")).Reverse(), "cba" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*Case.Result, Case.Expected);
	}

	bool bRemoved = false;
	FString NoQuotes(TEXT("plain"));
	NoQuotes.TrimQuotesInline(&bRemoved);
	EXPECT_FALSE(bRemoved);

	FString Name(TEXT("BP_Door_C"));
	// The prefix is matched without regard to case, so "bp_" strips "BP_". The following calls
	// work on what remains: "Door_C", then "Door".
	EXPECT_TRUE(Name.RemoveFromStart(TEXT("bp_")));
	EXPECT_TRUE(Name.RemoveFromEnd(TEXT("_C"), ESearchCase::CaseSensitive));
	EXPECT_FALSE(Name.RemoveFromEnd(TEXT("x")));
	// An empty prefix reports false, since nothing was removed.
	EXPECT_FALSE(Name.RemoveFromStart(TEXT("")));
	EXPECT_STREQ(*Name, "Door");
}

TEST(String, Replace)
{
	EXPECT_STREQ(*FString(TEXT("aXbxc")).Replace(TEXT("x"), TEXT("--")), "a--b--c");
	EXPECT_STREQ(*FString(TEXT("aXbxc")).Replace(TEXT("x"), TEXT("-"), ESearchCase::CaseSensitive), "aXb-c");
	// Matches are taken from left to right without overlapping: the first two letters become b and
	// the third has no partner.
	EXPECT_STREQ(*FString(TEXT("aaa")).Replace(TEXT("aa"), TEXT("b")), "ba");
	// An empty search text must change nothing, as it would otherwise match at every position.
	EXPECT_STREQ(*FString(TEXT("abc")).Replace(TEXT(""), TEXT("z")), "abc");
	// A null replacement acts as an empty one, which deletes the match.
	EXPECT_STREQ(*FString(TEXT("abc")).Replace(TEXT("b"), nullptr), "ac");

	FString S(TEXT("one two one"));
	// The return value is the number of replacements, and matching ignores case by default.
	EXPECT_EQ(S.ReplaceInline(TEXT("ONE"), TEXT("1")), 2);
	EXPECT_STREQ(*S, "1 two 1");
	EXPECT_EQ(S.ReplaceInline(TEXT("zzz"), TEXT("1")), 0);

	FString Path(TEXT("a\\b\\C"));
	Path.ReplaceCharInline('\\', '/');
	EXPECT_STREQ(*Path, "a/b/C");
	// The capital C matches because case is ignored, and the replacement is written exactly as
	// given, in lower case.
	Path.ReplaceCharInline('c', 'd', ESearchCase::IgnoreCase);
	EXPECT_STREQ(*Path, "a/b/d");
}

TEST(String, PrintfFormats)
{
	const FString Name(TEXT("Mara"));
	struct FCase
	{
		FString Result;
		const char* Expected;
	};
	// Covers the printf rules the formatter has to honour. A precision on an integer is a minimum
	// digit count, so %.2d turns 5 into 05. In %05.1f the width of 5 includes the point, so
	// 3.14159 becomes 003.1. A 64-bit value needs %lld.
	const FCase Cases[] = {
		{ FString::Printf(TEXT("%d:%.2d:%.2d"), 1, 5, 9), "1:05:09" },
		{ FString::Printf(TEXT("Hi %s!"), *Name), "Hi Mara!" },
		{ FString::Printf(TEXT("%f"), 1.5), "1.500000" },
		{ FString::Printf(TEXT("%.2f"), 2.0f / 3.0f), "0.67" },
		{ FString::Printf(TEXT("%.17g"), 0.1), "0.10000000000000001" },
		{ FString::Printf(TEXT("%i|%u"), -3, 7u), "-3|7" },
		{ FString::Printf(TEXT("%lld"), int64(-9000000000)), "-9000000000" },
		{ FString::Printf(TEXT("%x %X"), 255, 255), "ff FF" },
		{ FString::Printf(TEXT("%c%c"), 'o', 'k'), "ok" },
		{ FString::Printf(TEXT("100%%")), "100%" },
		{ FString::Printf(TEXT("[%5d][%-5d][%05.1f]"), 42, 42, 3.14159), "[   42][42   ][003.1]" },
		{ FString::Printf(TEXT("%s"), TEXT("")), "" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*Case.Result, Case.Expected);
	}

	// Longer than the first formatting buffer.
	const FString Long = FString::Printf(TEXT("%s|%s"), *FString::ChrN(600, 'a'), *FString::ChrN(600, 'b'));
	// 600 + 1 + 600 characters. Finding the bar at index 600 as well shows that neither argument
	// was cut short.
	EXPECT_EQ(Long.Len(), 1201);
	EXPECT_EQ(Long[600], '|');

	FString Appended(TEXT("x="));
	Appended.Appendf(TEXT("%d"), 3);
	EXPECT_STREQ(*Appended, "x=3");
}

TEST(String, FormatPlaceholders)
{
	// A floating-point argument is written with six decimals here, so 4.5 appears as 4.500000.
	EXPECT_STREQ(*FString::Format(TEXT("{0} has {1} of {2}"), { FString(TEXT("Mara")), 3, 4.5 }), "Mara has 3 of 4.500000");
	// Arguments can be used in any order, and a placeholder with no matching argument stays in the
	// output as written. Unknown names in the named form are treated likewise.
	EXPECT_STREQ(*FString::Format(TEXT("{1}{0}{5}"), { TEXT("a"), TEXT("b") }), "ba{5}");

	FStringFormatNamedArguments Named;
	Named.Add(FString(TEXT("Who")), FStringFormatArg(TEXT("you")));
	EXPECT_STREQ(*FString::Format(TEXT("Hello {Who}, {Unknown}"), Named), "Hello you, {Unknown}");
}

TEST(String, NumberConversions)
{
	EXPECT_STREQ(*FString::FromInt(-42), "-42");
	struct FSanitizeCase
	{
		double Value;
		const char* Expected;
	};
	// Trailing zeros are dropped, but one fractional digit stays by default. double(0.1f) is about
	// 0.1000000015 and must print without that tail; 1.0e-7 is too small for the digits kept and
	// becomes 0.0. Negative zero loses its sign.
	const FSanitizeCase SanitizeCases[] = {
		{ 1.0, "1.0" }, { 0.5, "0.5" }, { -2.25, "-2.25" }, { 100.0, "100.0" }, { -0.0, "0.0" }, { double(0.1f), "0.1" }, { 1.0e-7, "0.0" },
	};
	for (const FSanitizeCase& Case : SanitizeCases)
	{
		EXPECT_STREQ(*FString::SanitizeFloat(Case.Value), Case.Expected) << Case.Value;
	}
	// The second argument is the minimum number of fractional digits: 0 removes the point
	// altogether, and 3 pads 2.5 to 2.500.
	EXPECT_STREQ(*FString::SanitizeFloat(2.0, 0), "2");
	EXPECT_STREQ(*FString::SanitizeFloat(2.5, 3), "2.500");

	EXPECT_STREQ(*LexToString(true), "true");
	EXPECT_STREQ(*LexToString(false), "false");
	EXPECT_STREQ(*LexToString(int64(-5)), "-5");
	EXPECT_STREQ(*LexToString(uint8(200)), "200");
	// Plain conversion keeps six decimals, while the sanitized one on the next line trims them.
	EXPECT_STREQ(*LexToString(1.5f), "1.500000");
	EXPECT_STREQ(*LexToSanitizedString(1.5f), "1.5");
}

TEST(String, AtoiAtofEdgeInputs)
{
	struct FCase
	{
		const TCHAR* Input;
		int32 Int;
		double Double;
	};
	// Both parsers skip leading whitespace and read the longest valid prefix, giving zero when
	// there is none. "1e" has no exponent digits, so only the 1 counts. The C library's strtod
	// would accept "0x1A", "inf" and "nan", but here all three must give 0. Integers that do not
	// fit saturate at the int32 limits.
	const FCase Cases[] = {
		{ "42", 42, 42.0 },
		{ "  -17xyz", -17, -17.0 },
		{ "+8", 8, 8.0 },
		{ "abc", 0, 0.0 },
		{ "", 0, 0.0 },
		{ "-", 0, 0.0 },
		{ "3.75", 3, 3.75 },
		{ ".5", 0, 0.5 },
		{ "1e3", 1, 1000.0 },
		{ "1e", 1, 1.0 },
		{ "0x1A", 0, 0.0 },
		{ "inf", 0, 0.0 },
		{ "nan", 0, 0.0 },
		{ "99999999999", INT32_MAX, 99999999999.0 },
		{ "-99999999999", INT32_MIN, -99999999999.0 },
		{ "\t\n12", 12, 12.0 },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FCString::Atoi(Case.Input), Case.Int) << '"' << Case.Input << '"';
		EXPECT_DOUBLE_EQ(FCString::Atod(Case.Input), Case.Double) << '"' << Case.Input << '"';
	}
	EXPECT_EQ(FCString::Atoi(nullptr), 0);
	EXPECT_EQ(FCString::Atoi64("-9000000000"), -9000000000ll);
	EXPECT_FLOAT_EQ(FCString::Atof("2.5"), 2.5f);
	// Values too large for the type stop at its largest finite value instead of becoming infinity.
	EXPECT_FLOAT_EQ(FCString::Atof("1e300"), std::numeric_limits<float>::max());
	EXPECT_DOUBLE_EQ(FCString::Atod("1e999"), std::numeric_limits<double>::max());
	EXPECT_EQ(FCString::Strtoi("ff", nullptr, 16), 255);
	EXPECT_EQ(FCString::Strtoui64("18446744073709551615", nullptr, 10), UINT64_MAX);

	TCHAR* End = nullptr;
	const TCHAR* Text = "12abc";
	EXPECT_EQ(FCString::Strtoi(Text, &End, 10), 12);
	// End is set to the first character not consumed, two past the start, so a caller can continue
	// parsing there.
	EXPECT_EQ(End, Text + 2);

	// A numeric text is an optional sign and digits with at most one point. Exponents do not
	// qualify, so "1e5" is rejected even though Atod reads such a form.
	EXPECT_TRUE(FCString::IsNumeric("-1.5"));
	EXPECT_TRUE(FCString::IsNumeric("7"));
	EXPECT_FALSE(FCString::IsNumeric("1.2.3"));
	EXPECT_FALSE(FCString::IsNumeric("-"));
	EXPECT_FALSE(FCString::IsNumeric(""));
	EXPECT_FALSE(FCString::IsNumeric("1e5"));
	EXPECT_TRUE(FCString::ToBool("Yes"));
	// Besides words, a non-zero number counts as true.
	EXPECT_TRUE(FCString::ToBool("2"));
	EXPECT_FALSE(FCString::ToBool("off"));
}

TEST(String, LexTryParseIsStrict)
{
	int32 Int = 5;
	// Surrounding blanks are tolerated, but the rest must be a complete number that fits the type.
	EXPECT_TRUE(LexTryParseString(Int, " 12 "));
	EXPECT_EQ(Int, 12);
	EXPECT_FALSE(LexTryParseString(Int, "12abc"));
	EXPECT_FALSE(LexTryParseString(Int, "3000000000"));
	EXPECT_FALSE(LexTryParseString(Int, ""));
	// The three failed parses above left the earlier value untouched.
	EXPECT_EQ(Int, 12);

	uint8 Byte = 1;
	// Out-of-range values are refused rather than wrapped; a plain cast would turn 256 into 0 and
	// -1 into 255.
	EXPECT_FALSE(LexTryParseString(Byte, "256"));
	EXPECT_FALSE(LexTryParseString(Byte, "-1"));
	EXPECT_TRUE(LexTryParseString(Byte, "255"));
	EXPECT_EQ(Byte, 255);

	double Double = 0.0;
	EXPECT_TRUE(LexTryParseString(Double, "-1.25e2"));
	EXPECT_DOUBLE_EQ(Double, -125.0);
	EXPECT_FALSE(LexTryParseString(Double, "nan"));
	EXPECT_FALSE(LexTryParseString(Double, "1.0.0"));
	float Float = 0.0f;
	// 1e40 is a valid double but lies above the float maximum of about 3.4e38.
	EXPECT_FALSE(LexTryParseString(Float, "1e40"));

	bool bValue = false;
	EXPECT_TRUE(LexTryParseString(bValue, "True"));
	EXPECT_TRUE(bValue);
	EXPECT_TRUE(LexTryParseString(bValue, "0"));
	EXPECT_FALSE(bValue);
	EXPECT_FALSE(LexTryParseString(bValue, "maybe"));

	int32 Lenient = 9;
	// Unlike the strict form, LexFromString overwrites its target even for junk, replacing the 9
	// with 0.
	LexFromString(Lenient, "junk");
	EXPECT_EQ(Lenient, 0);
}

TEST(String, CStringHelpers)
{
	EXPECT_EQ(FCString::Stricmp("abc", "ABC"), 0);
	EXPECT_LT(FCString::Stricmp("abc", "ABD"), 0);
	EXPECT_GT(FCString::Stricmp("abcd", "ABC"), 0);
	EXPECT_EQ(FCString::Strnicmp("abcX", "ABCy", 3), 0);
	// The count exceeds both texts, so the comparison has to stop at the terminator; the shorter
	// text sorts first.
	EXPECT_LT(FCString::Strnicmp("ab", "abc", 5), 0);
	// The result points into the searched text, so it shows that text's capitals and not those of
	// the search term.
	EXPECT_STREQ(FCString::Stristr("Hello World", "WORLD"), "World");
	EXPECT_EQ(FCString::Stristr("Hello", "xyz"), nullptr);

	TCHAR Buffer[4];
	// No size is passed, so the limit comes from the array type: three characters plus the
	// terminator. A bare pointer would not carry that information.
	FCString::Strcpy(Buffer, "truncated");
	EXPECT_STREQ(Buffer, "tru");
	FCString::Strncpy(Buffer, "a", 4);
	// Appending respects the same limit. One character is already there, so only "bc" fits before
	// the terminator.
	FCString::Strcat(Buffer, "bcdef");
	EXPECT_STREQ(Buffer, "abc");

	EXPECT_EQ(FChar::ConvertCharDigitToInt('7'), 7);
	EXPECT_EQ(FChar::ConvertCharDigitToInt('b'), 11);
	EXPECT_TRUE(FChar::IsPunct('!'));
	// 0xC3 is only the first byte of a two-byte UTF-8 letter, so on its own it is not alphabetic.
	EXPECT_FALSE(FChar::IsAlpha(TCHAR(0xC3)));
	EXPECT_EQ(FChar::ToUpper('q'), 'Q');
	EXPECT_STREQ(FCString::Spc(3), "   ");
}

// The byte-count helpers fold a word at a time: check texts whose case differences, non-ASCII
// letters and mismatches fall before, on and after the eight-byte word boundaries.
TEST(String, CaseInsensitiveBytesEqualityAndHash)
{
	struct FCase
	{
		// std::string holds its own length, so rows may contain zero bytes and the helpers can be
		// given an explicit count.
		std::string A;
		std::string B;
		// Also decides whether the two hashes must match or differ.
		bool bEqual;
	};
	// The punctuation rows sit just outside the letter ranges: '@' and '`' differ only by 0x20, as
	// do '[' and '{', so a fold that blindly sets that bit would merge them. Eight letters fill
	// one word exactly and nine leave a tail. In "NameTes" plus a Polish letter, the letter's two
	// bytes are the eighth and ninth, so it straddles two words.
	const FCase Cases[] = {
		{ "", "", true },
		{ "a", "A", true },
		{ "Weapon_Rifle", "wEAPON_rIFLE", true },
		{ "ABCDEFGH", "abcdefgh", true },
		{ "ABCDEFGHI", "abcdefghi", true },
		{ "@[`{", "@[`{", true },
		{ "@[`{", "`{@[", false },
		{ "Ab@", "Ab`", false },
		{ "AbZ[", "Abz{", false },
		{ "abcdefgh", "abcdefgi", false },
		{ "abcdefghX", "abcdefghY", false },
		{ "BenchmarkName_Object7919", "BENCHMARKNAME_OBJECT7919", true },
		{ "BenchmarkName_Object7919", "BenchmarkName_Object7918", false },
		{ std::string("a\0b", 3), std::string("A\0B", 3), true },
		{ std::string("a\0b", 3), std::string("a\0c", 3), false },
		{ "\xC3\x84rger", "\xC3\xA4" "RGER", true },                 // "Ärger", "äRGER"
		{ "NameTest\xC5\x81\xC3\xB3" "d\xC5\xBA", "nametest\xC5\x82\xC3\x93" "D\xC5\xB9", true }, // "Łódź" after a whole word
		{ "NameTes\xC5\x81", "NAMETES\xC5\x82", true },            // a letter across the word boundary
		{ "NameTes\xC5\x81", "NameTes\xC5\x83", false },
		{ std::string("\xC3\x84\0x", 4), std::string("\xC3\xA4\0y", 4), false },     // after a terminator, beyond ASCII too
		{ "\xFF\xFE", "\xFF\xFE", true },                          // invalid bytes match themselves
		{ "\xFF\xFE", "\xFE\xFF", false },
	};
	for (const FCase& Case : Cases)
	{
		// One count is used for both texts, so a row with unequal byte lengths would read past the
		// shorter one.
		ASSERT_EQ(Case.A.size(), Case.B.size()) << Case.A;
		const SIZE_T Count = Case.A.size();
		EXPECT_EQ(FCString::StrnieqBytes(Case.A.data(), Case.B.data(), Count), Case.bEqual) << Case.A << " / " << Case.B;
		EXPECT_TRUE(FCString::StrnieqBytes(Case.A.data(), Case.A.data(), Count)) << Case.A;
		if (Case.bEqual)
		{
			EXPECT_EQ(FCString::StrihashBytes(Case.A.data(), Count), FCString::StrihashBytes(Case.B.data(), Count)) << Case.A;
		}
		else
		{
			// Unequal texts may in principle share a hash. These rows do not, but a new row that
			// happened to collide would fail here.
			EXPECT_NE(FCString::StrihashBytes(Case.A.data(), Count), FCString::StrihashBytes(Case.B.data(), Count)) << Case.A;
		}
	}

	// Every letter of every length up to three words counts towards the hash, in any case.
	const std::string Text = "TheQuickBrownFoxJumpsOverLazy";
	// Starts at 1 because the body uses Len - 1 both as a shorter count and as the index of the
	// last character.
	for (SIZE_T Len = 1; Len <= Text.size(); ++Len)
	{
		std::string Lower = Text.substr(0, Len);
		for (char& Char : Lower)
		{
			Char = FChar::ToLower(Char);
		}
		EXPECT_EQ(FCString::StrihashBytes(Text.data(), Len), FCString::StrihashBytes(Lower.data(), Len)) << Len;
		EXPECT_NE(FCString::StrihashBytes(Text.data(), Len), FCString::StrihashBytes(Text.data(), Len - 1)) << Len;
		std::string Changed = Lower;
		// Picks a replacement sure to differ: x normally, y when the last letter is already x, as
		// at length 16.
		Changed[Len - 1] = Changed[Len - 1] == 'x' ? 'y' : 'x';
		EXPECT_FALSE(FCString::StrnieqBytes(Lower.data(), Changed.data(), Len)) << Len;
		EXPECT_NE(FCString::StrihashBytes(Lower.data(), Len), FCString::StrihashBytes(Changed.data(), Len)) << Len;
	}
}

TEST(String, Utf16RoundTripAndInvalidInput)
{
	// "Zoë 😀": a two-byte letter and a character outside the basic plane.
	const FString Source(TEXT("Zo\xC3\xAB \xF0\x9F\x98\x80"));
	const TArray<UTF16CHAR> Units = StringToUtf16(Source);
	// Z, o, ë and the space take one unit each, and the emoji takes two. For U+1F600, subtracting
	// 0x10000 leaves 0xF600, whose upper and lower ten bits give D83D and DE00.
	ASSERT_EQ(Units.Num(), 6);
	EXPECT_EQ(Units[2], u'\u00EB');
	EXPECT_EQ(Units[4], 0xD83D);
	EXPECT_EQ(Units[5], 0xDE00);
	EXPECT_TRUE(Utf16ToString(Units.GetData(), Units.Num()).Equals(Source));

	// A high surrogate followed by a letter and a low one with nothing before it: neither forms a
	// pair, so each becomes U+FFFD, which is EF BF BD in UTF-8.
	const UTF16CHAR Lonely[] = { u'a', 0xD800, u'b', 0xDC00 };
	EXPECT_STREQ(*Utf16ToString(Lonely, 4), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
	EXPECT_STREQ(*Utf16ToString(nullptr, 5), "");

	// Truncated and stray bytes become replacement characters, one per bad byte.
	const FString Broken(TEXT("x\xC3"));
	EXPECT_EQ(StringToUtf16(Broken).Num(), 2);
	// The literals are split before b because it is a hex digit and would otherwise be read as
	// part of the escape.
	EXPECT_STREQ(*SanitizeUtf8("a\xFF" "b", 3), "a\xEF\xBF\xBD" "b");
	// These are two bytes of a three-byte sequence, so two replacement characters result, not one
	// for the whole fragment.
	EXPECT_STREQ(*SanitizeUtf8("\xE2\x82", 2), "\xEF\xBF\xBD\xEF\xBF\xBD");

	EXPECT_TRUE(IsPureAnsi(FString(TEXT("plain ascii"))));
	EXPECT_FALSE(IsPureAnsi(Source));
	EXPECT_STREQ(UTF8_TO_TCHAR(TCHAR_TO_UTF8(*Source)), *Source);
}
