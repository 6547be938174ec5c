#pragma once

// Conversions between the engine's UTF-8 text and UTF-16 (archives store non-ASCII strings as
// UTF-16), and the character-level helpers the string code shares. Invalid input is replaced with
// U+FFFD, never trusted.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

namespace StringConv
{
inline constexpr uint32 ReplacementCodepoint = 0xFFFD;

// Decodes one code point at Cursor (not past End) and advances Cursor by at least one byte.
// Returns false for an invalid or truncated sequence, with OutCodepoint set to U+FFFD.
CORE_API bool DecodeUtf8(const TCHAR*& Cursor, const TCHAR* End, uint32& OutCodepoint);
// Writes the UTF-8 bytes of a code point (invalid ones become U+FFFD); returns the byte count.
CORE_API int32 EncodeUtf8(uint32 Codepoint, TCHAR (&OutBytes)[4]);
CORE_API void AppendCodepoint(FString& Out, uint32 Codepoint);

// The unit FString counts and indexes by: a valid UTF-8 sequence is one character, and so is each
// byte that is not part of one (as DecodeUtf8 steps).
// The bytes of the character at Cursor (Cursor < End).
CORE_API int32 CharacterSize(const TCHAR* Cursor, const TCHAR* End);
CORE_API int32 CountCharacters(const TCHAR* Begin, const TCHAR* End);
// Where the Count characters from Cursor end; End when fewer remain.
CORE_API const TCHAR* SkipCharacters(const TCHAR* Cursor, const TCHAR* End, int32 Count);

// Simple one-to-one case mapping for Latin, Greek and Cyrillic letters; identity elsewhere.
// Each pair encodes to the same number of UTF-8 bytes, so mapping never changes a string's length.
CORE_API uint32 ToUpperCodepoint(uint32 Codepoint);
CORE_API uint32 ToLowerCodepoint(uint32 Codepoint);

// Reads one character as a lower-cased code point, the unit of case-insensitive compares and
// hashes. Bytes that are not valid UTF-8 keep their own value above the Unicode range, so they
// only match themselves.
CORE_API uint32 ReadFoldedCodepoint(const TCHAR*& Cursor, const TCHAR* End);

// The end of the decimal number at Start: sign, digits, fraction, and an exponent only when digits
// follow its 'e'. Start itself when there is no digit, so "inf", "nan" and hex floats are not numbers.
CORE_API const TCHAR* ScanDecimal(const TCHAR* Start);
}

// UTF-16 code units without a terminator.
CORE_API TArray<UTF16CHAR> StringToUtf16(const FString& Str);
CORE_API FString Utf16ToString(const UTF16CHAR* Data, int32 Count);
// True when every character is below 128.
CORE_API bool IsPureAnsi(const FString& Str);
CORE_API bool IsPureAnsi(const TCHAR* Str);
// Replaces invalid UTF-8 sequences with U+FFFD.
CORE_API FString SanitizeUtf8(const TCHAR* Data, int32 Count);

// Text is UTF-8 everywhere, so these conversions pass the pointer through.
#define TCHAR_TO_UTF8(Str) ((const char*)(Str))
#define UTF8_TO_TCHAR(Str) ((const TCHAR*)(Str))
#define TCHAR_TO_ANSI(Str) ((const char*)(Str))
#define ANSI_TO_TCHAR(Str) ((const TCHAR*)(Str))
