#pragma once

// Reading options, words and lines out of command lines and console text.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FName;

struct CORE_API FParse
{
	/**
	 * Finds "Match" (e.g. TEXT("Map=")) as a whole word outside quotes, case-insensitively, and reads the
	 * value after it: a quoted value up to its closing quote, else up to whitespace or ',' (or up to the
	 * line end when bShouldStopOnSeparator is false). Numbers must parse whole; on failure Value keeps
	 * its previous content.
	 */
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int8& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int16& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, bool& Value) { return Bool(Stream, Match, Value); }

	/** True when the word "-Param", "/Param" or "Param" stands alone (outside quotes, any case). */
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	/** Reads "Match" followed by true/yes/on/1 or false/no/off/0; anything else leaves OnOff alone and returns false. */
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

	/**
	 * Reads the next whitespace-separated word and advances Str past it. A word that starts with a quote
	 * is read to the closing quote and returned without quotes; quoted parts inside a word (-Key="a b")
	 * are kept whole with their quotes. bUseEscape lets \" stand for a quote inside quotes.
	 * False when no (non-empty) word is left.
	 */
	static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);
	static FString Token(const TCHAR*& Str, bool bUseEscape);

	/**
	 * Console-style command match: after leading spaces, Match must start the stream as a whole word
	 * (any case). On success the stream moves past the word and the spaces after it.
	 */
	static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);

	/**
	 * Reads one line and advances past it. Unless bExact, "//" starts a comment to the line end and
	 * '|' outside quotes ends the line (chained commands). False at the end of the stream.
	 */
	static bool Line(const TCHAR** Stream, FString& Result, bool bExact = false);

	/**
	 * Reads a quoted string with escapes (\" \\ \' \n \r \t \uXXXX) from the start of Buffer.
	 * False when Buffer does not start with a quote or the closing quote is missing.
	 */
	static bool QuotedString(const TCHAR* Buffer, FString& Value, int32* OutNumCharsRead = nullptr);
};
