#pragma once

// C-string helpers on TCHAR (UTF-8 bytes): character classes, compares, searches and number parsing.

#include "CoreTypes.h"

namespace ESearchCase
{
enum Type
{
	CaseSensitive,
	IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
	FromStart,
	FromEnd,
};
}

// Character classes are ASCII-only; bytes of multi-byte UTF-8 sequences belong to no class.
struct CORE_API FChar
{
	static constexpr TCHAR ToUpper(TCHAR C) { return (C >= 'a' && C <= 'z') ? TCHAR(C - ('a' - 'A')) : C; }
	static constexpr TCHAR ToLower(TCHAR C) { return (C >= 'A' && C <= 'Z') ? TCHAR(C + ('a' - 'A')) : C; }
	static constexpr bool IsUpper(TCHAR C) { return C >= 'A' && C <= 'Z'; }
	static constexpr bool IsLower(TCHAR C) { return C >= 'a' && C <= 'z'; }
	static constexpr bool IsAlpha(TCHAR C) { return IsUpper(C) || IsLower(C); }
	static constexpr bool IsDigit(TCHAR C) { return C >= '0' && C <= '9'; }
	static constexpr bool IsAlnum(TCHAR C) { return IsAlpha(C) || IsDigit(C); }
	static constexpr bool IsOctDigit(TCHAR C) { return C >= '0' && C <= '7'; }
	static constexpr bool IsHexDigit(TCHAR C) { return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'); }
	static constexpr bool IsWhitespace(TCHAR C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f'; }
	static constexpr bool IsLinebreak(TCHAR C) { return C == '\n' || C == '\r' || C == '\v' || C == '\f'; }
	static constexpr bool IsPrint(TCHAR C) { return C >= 0x20 && C < 0x7F; }
	static constexpr bool IsPunct(TCHAR C) { return IsPrint(C) && !IsAlnum(C) && C != ' '; }
	static constexpr bool IsUnderscore(TCHAR C) { return C == '_'; }

	// Value of a decimal or hexadecimal digit character; 0 for anything else.
	static constexpr int32 ConvertCharDigitToInt(TCHAR C)
	{
		if (IsDigit(C))
		{
			return C - '0';
		}
		if (C >= 'a' && C <= 'f')
		{
			return C - 'a' + 10;
		}
		if (C >= 'A' && C <= 'F')
		{
			return C - 'A' + 10;
		}
		return 0;
	}
};

struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
	static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	// Case-insensitive compares fold ASCII and the common Latin, Greek and Cyrillic letters.
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	// Whether Count bytes of A and of B are the same text ignoring case (folded as Strnicmp folds
	// it), embedded terminators included; pure ASCII is compared a word at a time.
	static bool StrnieqBytes(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	// A hash of Count bytes that ignores case: texts StrnieqBytes calls equal hash alike. Pure ASCII
	// is folded a word at a time, with no copy made.
	static uint64 StrihashBytes(const TCHAR* String, SIZE_T Count);

	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static TCHAR* Strstr(TCHAR* String, const TCHAR* Find) { return const_cast<TCHAR*>(Strstr(static_cast<const TCHAR*>(String), Find)); }
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
	static TCHAR* Stristr(TCHAR* String, const TCHAR* Find) { return const_cast<TCHAR*>(Stristr(static_cast<const TCHAR*>(String), Find)); }
	static const TCHAR* Strchr(const TCHAR* String, TCHAR C);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR C);

	// Bounded copies: never write past DestCount characters and always terminate (when DestCount > 0).
	static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, SIZE_T DestCount);
	static TCHAR* Strncat(TCHAR* Dest, const TCHAR* Src, SIZE_T DestCount);
	template <SIZE_T DestCount>
	static TCHAR* Strcpy(TCHAR (&Dest)[DestCount], const TCHAR* Src)
	{
		return Strncpy(Dest, Src, DestCount);
	}
	template <SIZE_T DestCount>
	static TCHAR* Strcat(TCHAR (&Dest)[DestCount], const TCHAR* Src)
	{
		return Strncat(Dest, Src, DestCount);
	}

	// Number parsing reads a leading number (after whitespace and an optional sign) and yields 0
	// when there is none; out-of-range values clamp.
	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);
	static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);
	// "true", "yes", "on" (any case) or a non-zero number.
	static bool ToBool(const TCHAR* String);

	// Optional sign, digits with at most one '.', and at least one digit.
	static bool IsNumeric(const TCHAR* String);

	static const TCHAR* Spc(int32 NumSpaces);
	static const TCHAR* Tab(int32 NumTabs);
};
