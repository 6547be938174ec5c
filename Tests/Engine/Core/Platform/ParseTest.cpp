/*
 * Checks FParse and FCommandLine against small literal lines: keyed values, standalone switches,
 * tokens, commands, lines and quoted strings. The reading calls either fill an out parameter or
 * advance a text pointer, so the tests look at the result and at what a failed or finished call
 * leaves behind. The last test changes the process-wide command line, then parses a line built
 * from program arguments with FParse::Value.
 */
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

TEST(Parse, ValueReadsWholeWordMatches)
{
	// XGamepadDebug stands before GamepadDebug on purpose: a plain substring search for
	// "GamepadDebug=" would stop inside the longer key and give 9 instead of 3.
	const TCHAR* Line = TEXT("-Map=MAP_Combat -XGamepadDebug=9 -GamepadDebug=3 Name=\"Player One\" -List=a,b -Ratio=0.25 -Neg=-7 -Flag=Yes -Bad=12x");
	struct FCase
	{
		const TCHAR* Match;
		bool bFound;
		const TCHAR* Value;
	};
	const FCase Cases[] = {
		{ TEXT("Map="), true, TEXT("MAP_Combat") },
		{ TEXT("map="), true, TEXT("MAP_Combat") },
		{ TEXT("GamepadDebug="), true, TEXT("3") },
		{ TEXT("Name="), true, TEXT("Player One") },
		{ TEXT("List="), true, TEXT("a") },
		{ TEXT("-Neg="), true, TEXT("-7") },
		{ TEXT("Missing="), false, TEXT("unchanged") },
		{ TEXT("One="), false, TEXT("unchanged") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Match);
		// Seeded so that a miss shows the out parameter was left alone, not emptied.
		FString Value(TEXT("unchanged"));
		EXPECT_EQ(FParse::Value(Line, Case.Match, Value), Case.bFound);
		EXPECT_TRUE(Value.Equals(Case.Value, ESearchCase::CaseSensitive)) << *Value;
	}

	FString Rest;
	// With the last argument false the value no longer stops at a space or comma and runs to the
	// end of the text; by default "List=" above yields just "a".
	EXPECT_TRUE(FParse::Value(TEXT("Say=hello there, friend"), TEXT("Say="), Rest, false));
	EXPECT_EQ(Rest, TEXT("hello there, friend"));

	int32 Int = 0;
	EXPECT_TRUE(FParse::Value(Line, TEXT("GamepadDebug="), Int));
	EXPECT_EQ(Int, 3);
	// A number must use up its whole value: "12x" is refused, not read as 12, and Int keeps the 3
	// from the call before.
	EXPECT_FALSE(FParse::Value(Line, TEXT("Bad="), Int));
	EXPECT_EQ(Int, 3);
	uint32 Unsigned = 5;
	// -7 is refused for an unsigned target instead of wrapping to a huge value.
	EXPECT_FALSE(FParse::Value(Line, TEXT("Neg="), Unsigned));
	EXPECT_EQ(Unsigned, 5u);
	float Ratio = 0.0f;
	EXPECT_TRUE(FParse::Value(Line, TEXT("Ratio="), Ratio));
	EXPECT_FLOAT_EQ(Ratio, 0.25f);
	double RatioD = 0.0;
	EXPECT_TRUE(FParse::Value(Line, TEXT("Ratio="), RatioD));
	EXPECT_DOUBLE_EQ(RatioD, 0.25);
	bool bFlag = false;
	EXPECT_TRUE(FParse::Value(Line, TEXT("Flag="), bFlag));
	EXPECT_TRUE(bFlag);
	// MAP_Combat is no boolean word, so bFlag keeps the true read from Flag=.
	EXPECT_FALSE(FParse::Bool(Line, TEXT("Map="), bFlag));
	EXPECT_TRUE(bFlag);
	FName Map;
	EXPECT_TRUE(FParse::Value(Line, TEXT("Map="), Map));
	EXPECT_EQ(Map, FName(TEXT("MAP_Combat")));
}

TEST(Parse, ParamMatchesStandaloneWords)
{
	const TCHAR* Line = TEXT("Game.exe -nosound /windowed log -Path=\"-fake\" -nosoundtrack");
	struct FCase
	{
		const TCHAR* Param;
		bool bFound;
	};
	// A word matches whole and without regard to case. "sound" is just the tail of nosound, "Game"
	// runs on into ".exe", and "-fake" sits inside quotes.
	const FCase Cases[] = {
		{ TEXT("nosound"), true },
		{ TEXT("NOSOUND"), true },
		{ TEXT("windowed"), true },
		{ TEXT("log"), true },
		{ TEXT("fake"), false },
		{ TEXT("sound"), false },
		{ TEXT("nosoundtrack"), true },
		{ TEXT("Game"), false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Param);
		EXPECT_EQ(FParse::Param(Line, Case.Param), Case.bFound);
	}
}

TEST(Parse, TokenSplitsOnWhitespaceAndHonoursQuotes)
{
	const TCHAR* Stream = TEXT("  open \"My Map\" -Opt=\"a b\" \"say \\\"hi\\\"\"  last");
	TArray<FString> Tokens;
	FString Token;
	// Each call moves Stream past one token; false at the end of the text ends the loop.
	while (FParse::Token(Stream, Token, true))
	{
		Tokens.Add(Token);
	}
	// Quotes that open a token are stripped, while quotes further in, as in -Opt="a b", are kept
	// and still hold the space.
	EXPECT_EQ(Tokens, (TArray<FString>{ TEXT("open"), TEXT("My Map"), TEXT("-Opt=\"a b\""), TEXT("say \"hi\""), TEXT("last") }));
	EXPECT_EQ(*Stream, 0);

	// The text is "a\" b with its opening quote. With escapes off the backslash is an ordinary
	// character, so the next quote closes the token.
	const TCHAR* NoEscape = TEXT("\"a\\\" b");
	EXPECT_EQ(FParse::Token(NoEscape, false), TEXT("a\\"));
}

TEST(Parse, CommandMatchesWordAtStartAndAdvances)
{
	const TCHAR* Stream = TEXT("  Slomo 0.5");
	// Failed matches must leave Stream in front of Slomo, or the third call could not find it.
	EXPECT_FALSE(FParse::Command(&Stream, TEXT("Slo")));
	EXPECT_FALSE(FParse::Command(&Stream, TEXT("0.5")));
	EXPECT_TRUE(FParse::Command(&Stream, TEXT("slomo")));
	EXPECT_EQ(FString(Stream), TEXT("0.5"));

	const TCHAR* Underscore = TEXT("God_Mode");
	// An underscore continues a word, so God does not match God_Mode.
	EXPECT_FALSE(FParse::Command(&Underscore, TEXT("God")));
	const TCHAR* Alone = TEXT("God");
	EXPECT_TRUE(FParse::Command(&Alone, TEXT("GOD")));
	EXPECT_EQ(*Alone, 0);
}

TEST(Parse, LineAndQuotedString)
{
	const TCHAR* Stream = TEXT("first // comment\r\nsecond|third \"a|b\"\nlast");
	TArray<FString> Lines;
	FString Line;
	while (FParse::Line(&Stream, Line))
	{
		Lines.Add(Line);
	}
	// The comment is cut but the space before it stays, \r\n ends one line and not two, and a |
	// splits lines except inside quotes.
	EXPECT_EQ(Lines, (TArray<FString>{ TEXT("first "), TEXT("second"), TEXT("third \"a|b\""), TEXT("last") }));

	FString Quoted;
	int32 Read = 0;
	EXPECT_TRUE(FParse::QuotedString(TEXT("\"a\\\"b\\n\\u00e9\" rest"), Quoted, &Read));
	EXPECT_TRUE(Quoted.Equals(TEXT("a\"b\n\xC3\xA9"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Read, 14);
	EXPECT_FALSE(FParse::QuotedString(TEXT("\"open"), Quoted));
	EXPECT_FALSE(FParse::QuotedString(TEXT("bare"), Quoted));
}

TEST(CommandLine, SetAppendAndBuild)
{
	// Copied before the first Set, because the command line is shared by the whole process and is
	// put back from this copy at the end.
	const FString Original(FCommandLine::Get());
	FCommandLine::Set(TEXT("-log"));
	FCommandLine::Append(TEXT("-nosound"));
	FCommandLine::Append(TEXT(" -Map=X"));
	EXPECT_EQ(FString(FCommandLine::Get()), TEXT("-log -nosound -Map=X"));
	EXPECT_TRUE(FCommandLine::IsInitialized());

	const char* Args[] = { "Program", "-ProjectDir=/tmp/with space", "plain", "two words" };
	// Args[0], the program name, is dropped. A switch with a space gets quotes around its value
	// only, a plain argument around the whole, which lets FParse::Value read the folder back
	// below.
	const FString Built = FCommandLine::BuildFromArgV(nullptr, 4, const_cast<TCHAR**>(Args), TEXT("-extra"));
	EXPECT_EQ(Built, TEXT("-ProjectDir=\"/tmp/with space\" plain \"two words\" -extra"));
	FString Dir;
	EXPECT_TRUE(FParse::Value(*Built, TEXT("-ProjectDir="), Dir));
	EXPECT_EQ(Dir, TEXT("/tmp/with space"));
	FCommandLine::Set(*Original);
}
