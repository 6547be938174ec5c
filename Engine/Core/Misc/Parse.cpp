#include "Misc/Parse.h"

#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "UObject/NameTypes.h"

namespace ParsePrivate
{
	bool IsWordChar(TCHAR Char)
	{
		return FChar::IsAlnum(Char) || Char == TEXT('_');
	}

	// Finds Match outside quotes where it is not glued to a preceding word; returns the match start.
	const TCHAR* FindWord(const TCHAR* Stream, const TCHAR* Match)
	{
		if (Stream == nullptr || Match == nullptr || *Match == 0)
		{
			return nullptr;
		}
		const int32 MatchLen = FCString::Strlen(Match);
		const bool bMatchStartsWithWordChar = IsWordChar(Match[0]);
		bool bInQuotes = false;
		for (const TCHAR* Cursor = Stream; *Cursor != 0; ++Cursor)
		{
			if (*Cursor == TEXT('"'))
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			if (bInQuotes)
			{
				continue;
			}
			if (bMatchStartsWithWordChar && Cursor > Stream && IsWordChar(Cursor[-1]))
			{
				continue;
			}
			if (FCString::Strnicmp(Cursor, Match, MatchLen) == 0)
			{
				return Cursor;
			}
		}
		return nullptr;
	}

	// Reads the raw value text after Match; false when Match is absent.
	bool ReadValue(const TCHAR* Stream, const TCHAR* Match, FString& Out, bool bShouldStopOnSeparator)
	{
		const TCHAR* Found = FindWord(Stream, Match);
		if (Found == nullptr)
		{
			return false;
		}
		const TCHAR* Cursor = Found + FCString::Strlen(Match);
		FString Result;
		if (*Cursor == TEXT('"'))
		{
			++Cursor;
			const TCHAR* Start = Cursor;
			while (*Cursor != 0 && *Cursor != TEXT('"'))
			{
				++Cursor;
			}
			Result.Append(Start, int32(Cursor - Start));
		}
		else
		{
			const TCHAR* Start = Cursor;
			while (*Cursor != 0)
			{
				const TCHAR Char = *Cursor;
				if (bShouldStopOnSeparator ? (FChar::IsWhitespace(Char) || Char == TEXT(',')) : FChar::IsLinebreak(Char))
				{
					break;
				}
				++Cursor;
			}
			Result.Append(Start, int32(Cursor - Start));
		}
		Out = MoveTemp(Result);
		return true;
	}

	template <typename NumberType>
	bool ReadNumber(const TCHAR* Stream, const TCHAR* Match, NumberType& Value)
	{
		FString Text;
		if (!ReadValue(Stream, Match, Text, true))
		{
			return false;
		}
		return LexTryParseString(Value, *Text);
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	return ParsePrivate::ReadValue(Stream, Match, Value, bShouldStopOnSeparator);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!ParsePrivate::ReadValue(Stream, Match, Text, true))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int8& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int16& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value) { return ParsePrivate::ReadNumber(Stream, Match, Value); }

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (Stream == nullptr || Param == nullptr || *Param == 0)
	{
		return false;
	}
	const int32 ParamLen = FCString::Strlen(Param);
	bool bInQuotes = false;
	for (const TCHAR* Cursor = Stream; *Cursor != 0; ++Cursor)
	{
		if (*Cursor == TEXT('"'))
		{
			bInQuotes = !bInQuotes;
			continue;
		}
		if (bInQuotes || FCString::Strnicmp(Cursor, Param, ParamLen) != 0)
		{
			continue;
		}
		// Accept "-Param", "/Param" or a bare "Param", each standing alone between whitespace.
		const TCHAR* WordStart = Cursor;
		if (WordStart > Stream && (WordStart[-1] == TEXT('-') || WordStart[-1] == TEXT('/')))
		{
			--WordStart;
		}
		const bool bStartsWord = WordStart == Stream || FChar::IsWhitespace(WordStart[-1]);
		const TCHAR End = Cursor[ParamLen];
		if (bStartsWord && (End == 0 || FChar::IsWhitespace(End)))
		{
			return true;
		}
	}
	return false;
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!ParsePrivate::ReadValue(Stream, Match, Text, true))
	{
		return false;
	}
	const TCHAR* Value = *Text;
	if (FCString::Stricmp(Value, TEXT("true")) == 0 || FCString::Stricmp(Value, TEXT("yes")) == 0
		|| FCString::Stricmp(Value, TEXT("on")) == 0 || FCString::Strcmp(Value, TEXT("1")) == 0)
	{
		OnOff = true;
		return true;
	}
	if (FCString::Stricmp(Value, TEXT("false")) == 0 || FCString::Stricmp(Value, TEXT("no")) == 0
		|| FCString::Stricmp(Value, TEXT("off")) == 0 || FCString::Strcmp(Value, TEXT("0")) == 0)
	{
		OnOff = false;
		return true;
	}
	return false;
}

bool FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape)
{
	Arg.Reset();
	if (Str == nullptr)
	{
		return false;
	}
	while (FChar::IsWhitespace(*Str))
	{
		++Str;
	}

	if (*Str == TEXT('"'))
	{
		++Str;
		while (*Str != 0 && *Str != TEXT('"'))
		{
			TCHAR Char = *Str++;
			if (Char == TEXT('\\') && bUseEscape)
			{
				Char = *Str;
				if (Char == 0)
				{
					break;
				}
				++Str;
			}
			Arg.AppendChar(Char);
		}
		if (*Str == TEXT('"'))
		{
			++Str;
		}
	}
	else
	{
		bool bInQuotes = false;
		while (*Str != 0 && (bInQuotes || !FChar::IsWhitespace(*Str)))
		{
			const TCHAR Char = *Str++;
			if (Char == TEXT('\\') && bUseEscape && bInQuotes && *Str != 0)
			{
				// Inside a kept quoted part the escape stays as written, so a later FParse::Value can see it.
				Arg.AppendChar(Char);
				Arg.AppendChar(*Str++);
				continue;
			}
			if (Char == TEXT('"'))
			{
				bInQuotes = !bInQuotes;
			}
			Arg.AppendChar(Char);
		}
	}
	return !Arg.IsEmpty();
}

FString FParse::Token(const TCHAR*& Str, bool bUseEscape)
{
	FString Arg;
	Token(Str, Arg, bUseEscape);
	return Arg;
}

bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool /*bParseMightTriggerExecution*/)
{
	if (Stream == nullptr || *Stream == nullptr || Match == nullptr || *Match == 0)
	{
		return false;
	}
	const TCHAR* Cursor = *Stream;
	while (*Cursor == TEXT(' ') || *Cursor == TEXT('\t'))
	{
		++Cursor;
	}
	const int32 MatchLen = FCString::Strlen(Match);
	if (FCString::Strnicmp(Cursor, Match, MatchLen) != 0 || ParsePrivate::IsWordChar(Cursor[MatchLen]))
	{
		return false;
	}
	Cursor += MatchLen;
	while (*Cursor == TEXT(' ') || *Cursor == TEXT('\t'))
	{
		++Cursor;
	}
	*Stream = Cursor;
	return true;
}

bool FParse::Line(const TCHAR** Stream, FString& Result, bool bExact)
{
	Result.Reset();
	if (Stream == nullptr || *Stream == nullptr)
	{
		return false;
	}
	const TCHAR*& Cursor = *Stream;
	bool bGotStream = false;
	bool bInQuotes = false;
	bool bInComment = false;
	while (*Cursor != 0 && *Cursor != TEXT('\n') && *Cursor != TEXT('\r'))
	{
		if (!bInQuotes && !bExact && Cursor[0] == TEXT('/') && Cursor[1] == TEXT('/'))
		{
			bInComment = true;
		}
		if (!bInQuotes && !bExact && *Cursor == TEXT('|'))
		{
			break;
		}
		if (*Cursor == TEXT('"'))
		{
			bInQuotes = !bInQuotes;
		}
		bGotStream = true;
		if (!bInComment)
		{
			Result.AppendChar(*Cursor);
		}
		++Cursor;
	}
	if (bExact)
	{
		if (*Cursor == TEXT('\r'))
		{
			++Cursor;
		}
		if (*Cursor == TEXT('\n'))
		{
			++Cursor;
		}
	}
	else
	{
		while (*Cursor == TEXT('\n') || *Cursor == TEXT('\r') || *Cursor == TEXT('|'))
		{
			++Cursor;
		}
	}
	return *Cursor != 0 || bGotStream;
}

bool FParse::QuotedString(const TCHAR* Buffer, FString& Value, int32* OutNumCharsRead)
{
	if (OutNumCharsRead != nullptr)
	{
		*OutNumCharsRead = 0;
	}
	if (Buffer == nullptr || *Buffer != TEXT('"'))
	{
		return false;
	}
	FString Result;
	const TCHAR* Cursor = Buffer + 1;
	while (*Cursor != 0 && *Cursor != TEXT('"'))
	{
		if (*Cursor != TEXT('\\'))
		{
			Result.AppendChar(*Cursor++);
			continue;
		}
		++Cursor;
		switch (*Cursor)
		{
			case TEXT('"'): Result.AppendChar(TEXT('"')); ++Cursor; break;
			case TEXT('\\'): Result.AppendChar(TEXT('\\')); ++Cursor; break;
			case TEXT('\''): Result.AppendChar(TEXT('\'')); ++Cursor; break;
			case TEXT('n'): Result.AppendChar(TEXT('\n')); ++Cursor; break;
			case TEXT('r'): Result.AppendChar(TEXT('\r')); ++Cursor; break;
			case TEXT('t'): Result.AppendChar(TEXT('\t')); ++Cursor; break;
			case TEXT('u'):
			{
				uint32 Codepoint = 0;
				int32 Digits = 0;
				++Cursor;
				while (Digits < 4 && FChar::IsHexDigit(*Cursor))
				{
					Codepoint = (Codepoint << 4) | uint32(FChar::ConvertCharDigitToInt(*Cursor));
					++Cursor;
					++Digits;
				}
				if (Digits != 4)
				{
					return false;
				}
				StringConv::AppendCodepoint(Result, Codepoint);
				break;
			}
			case 0:
				return false;
			default:
				// Unknown escapes keep both characters, so Windows-style paths survive.
				Result.AppendChar(TEXT('\\'));
				Result.AppendChar(*Cursor++);
				break;
		}
	}
	if (*Cursor != TEXT('"'))
	{
		return false;
	}
	++Cursor;
	Value = MoveTemp(Result);
	if (OutNumCharsRead != nullptr)
	{
		*OutNumCharsRead = int32(Cursor - Buffer);
	}
	return true;
}
