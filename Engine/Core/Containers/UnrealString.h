#pragma once

// FString: an owned, growable UTF-8 string. Comparisons and hashing ignore case by default, so a
// TMap keyed by FString matches keys the way operator== does.
//
// Every index and count is in characters (code points), never bytes: "Łódź" has Len() 4 and
// Left(3) is "Łód", so no cut splits a character. A byte that is not part of valid UTF-8 counts as
// one character of its own, so text with stray bytes still has a length and every loop over it ends.
// Searches only match whole characters.
//
// The string keeps its character count beside the bytes. While every character is one byte (ASCII
// text) an index is a byte offset and costs nothing more; otherwise finding an index walks from the
// start.
//
// In TCHARs (bytes) rather than characters, because they hand out or take the stored UTF-8 as it is:
// operator*, View(), NumBytes(), the iterators, GetCharArray(), the pointer-and-count forms
// FString(Count, Src) and Append(Text, Count), the sizes given to Reserve/Empty/Reset, and Printf
// field widths (printf counts bytes).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/CString.h"

#include <climits>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class FString;
struct FStringFormatArg;

using FStringFormatOrderedArguments = TArray<FStringFormatArg>;
using FStringFormatNamedArguments = TMap<FString, FStringFormatArg>;

namespace UnrealStringPrivate
{
// Printf forwards its arguments through C varargs, so only types printf understands may pass.
template <typename T>
inline constexpr bool TIsPrintfArg = std::is_arithmetic_v<std::decay_t<T>> || std::is_pointer_v<std::decay_t<T>> ||
	std::is_enum_v<std::decay_t<T>> || std::is_null_pointer_v<std::decay_t<T>>;
}

class CORE_API FString
{
public:
	using ElementType = TCHAR;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&& Other) noexcept;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&& Other) noexcept;

	FString(const TCHAR* Str);
	// The first InCount TCHARs (bytes) at InSrc.
	FString(int32 InCount, const TCHAR* InSrc);
	explicit FString(std::string_view View);
	explicit FString(const std::string& Str);
	explicit FString(std::string&& Str) noexcept;
	FString& operator=(const TCHAR* Str);

	// Never null: an empty string gives "".
	const TCHAR* operator*() const { return Data.c_str(); }
	// Characters, not bytes.
	int32 Len() const { return NumChars; }
	// The UTF-8 bytes, without the terminator: what archives, files and hashes take.
	int32 NumBytes() const { return int32(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	// Slack and reserved sizes are bytes: room for that many one-byte characters.
	void Empty(int32 Slack = 0);
	void Reset(int32 NewReservedSize = 0);
	void Reserve(int32 CharacterCount);
	void Shrink();

	// The UTF-8 bytes followed by the terminator, for C functions that write into the characters.
	TArray<TCHAR> GetCharArray() const;
	std::string_view View() const { return Data; }
	const std::string& ToStdString() const { return Data; }

	// The character at Index as one TCHAR. An ASCII character reads as itself; any other reads as
	// the first byte of its UTF-8 sequence (0x80 or above), which equals no ASCII character, so
	// scanning by index for ASCII punctuation, digits or letters stays right. Mid(Index, 1) gives the
	// whole character. Read-only: a character may be several bytes, so it cannot be set in place.
	const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), "String index out of bounds");
		return Data[IsOneBytePerChar() ? SIZE_T(Index) : ByteOffsetOf(Index)];
	}

	// Iterates the UTF-8 bytes.
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

	// Appends one TCHAR (byte); bytes of one UTF-8 sequence appended one by one join into its character.
	FString& AppendChar(TCHAR InChar);
	FString& Append(const FString& Text);
	FString& Append(const TCHAR* Text);
	// The first Count TCHARs (bytes) of Text.
	FString& Append(const TCHAR* Text, int32 Count);
	void AppendInt(int32 InNum);

	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	template <typename CharType>
		requires std::is_same_v<CharType, TCHAR>
	FString& operator+=(CharType InChar)
	{
		return AppendChar(InChar);
	}

	// Path concatenation: joins with exactly one '/'.
	FString& operator/=(const FString& Str);
	FString& operator/=(const TCHAR* Str);

	friend FString operator+(const FString& Lhs, const FString& Rhs);
	friend FString operator+(FString&& Lhs, const FString& Rhs);
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs);
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs);
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs);
	template <typename CharType>
		requires std::is_same_v<CharType, TCHAR>
	friend FString operator+(FString Lhs, CharType Rhs)
	{
		Lhs.AppendChar(Rhs);
		return Lhs;
	}
	friend FString operator/(const FString& Lhs, const FString& Rhs);
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs);

	// Equality and ordering ignore case, as the engine's do.
	friend bool operator==(const FString& Lhs, const FString& Rhs);
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs);
	friend bool operator<(const FString& Lhs, const FString& Rhs);
	friend bool operator>(const FString& Lhs, const FString& Rhs) { return Rhs < Lhs; }
	friend bool operator<=(const FString& Lhs, const FString& Rhs) { return !(Rhs < Lhs); }
	friend bool operator>=(const FString& Lhs, const FString& Rhs) { return !(Lhs < Rhs); }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// StartPosition is where the scan begins (INDEX_NONE: the start, or the end when searching back).
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	// The characters are matched as operator[] reads them.
	bool FindChar(TCHAR InChar, int32& Index) const;
	bool FindLastChar(TCHAR InChar, int32& Index) const;
	// Pred sees each character as operator[] reads it.
	template <typename Predicate>
	int32 FindCharByPredicate(Predicate Pred) const
	{
		const TCHAR* Cursor = Data.data();
		const TCHAR* End = Cursor + Data.size();
		for (int32 Index = 0; Cursor < End; ++Index)
		{
			if (Pred(*Cursor))
			{
				return Index;
			}
			Cursor = NextCharacter(Cursor, End);
		}
		return INDEX_NONE;
	}
	// Searches backwards from just before Count.
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred, int32 Count) const
	{
		const int32 Limit = Count < Len() ? Count : Len();
		if (IsOneBytePerChar())
		{
			for (int32 Index = Limit - 1; Index >= 0; --Index)
			{
				if (Pred(Data[SIZE_T(Index)]))
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}
		// Character starts are only known walking forwards.
		int32 Found = INDEX_NONE;
		const TCHAR* Cursor = Data.data();
		const TCHAR* End = Cursor + Data.size();
		for (int32 Index = 0; Index < Limit; ++Index)
		{
			if (Pred(*Cursor))
			{
				Found = Index;
			}
			Cursor = NextCharacter(Cursor, End);
		}
		return Found;
	}
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred) const
	{
		return FindLastCharByPredicate(Pred, Len());
	}

	// Splits around the first (or last) InS; false, leaving the outputs untouched, when it is absent.
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim = nullptr, bool bCullEmpty = true) const;

	// Counts out of range clamp; none of these fail.
	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;
	void LeftInline(int32 Count, bool bAllowShrinking = true);
	void LeftChopInline(int32 Count, bool bAllowShrinking = true);
	void RightInline(int32 Count, bool bAllowShrinking = true);
	void RightChopInline(int32 Count, bool bAllowShrinking = true);
	void MidInline(int32 Start, int32 Count = INT32_MAX, bool bAllowShrinking = true);

	void InsertAt(int32 Index, TCHAR Character);
	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	// Returns how many occurrences were replaced.
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	// Replaces each character that is the single TCHAR From; case is ASCII-only.
	void ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive);

	FString ToUpper() const&;
	FString ToUpper() &&;
	FString ToLower() const&;
	FString ToLower() &&;
	void ToUpperInline();
	void ToLowerInline();

	FString TrimStart() const&;
	FString TrimStart() &&;
	FString TrimEnd() const&;
	FString TrimEnd() &&;
	FString TrimStartAndEnd() const&;
	FString TrimStartAndEnd() &&;
	void TrimStartInline();
	void TrimEndInline();
	void TrimStartAndEndInline();
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	void TrimQuotesInline(bool* bQuotesRemoved = nullptr);
	// Trims a first or last character that is the single TCHAR CharacterToTrim.
	FString TrimChar(TCHAR CharacterToTrim, bool* bCharRemoved = nullptr) const;
	void TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved = nullptr);

	bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	bool IsNumeric() const;
	bool ToBool() const;
	// Reverses the characters; each keeps its bytes in order.
	FString Reverse() const;
	void ReverseString();
	// Pads with spaces up to ChCount characters.
	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;

	// printf formatting; arguments must be what printf takes (pass *Str for "%s").
	template <typename... Types>
	static FString Printf(const TCHAR* Fmt, Types... Args)
	{
		static_assert((UnrealStringPrivate::TIsPrintfArg<Types> && ...), "Printf arguments must be numbers, enums or pointers; pass *Str for an FString");
		return PrintfImpl(Fmt, Args...);
	}
	template <typename... Types>
	FString& Appendf(const TCHAR* Fmt, Types... Args)
	{
		static_assert((UnrealStringPrivate::TIsPrintfArg<Types> && ...), "Printf arguments must be numbers, enums or pointers; pass *Str for an FString");
		return Append(PrintfImpl(Fmt, Args...));
	}

	// "{0}" / "{Name}" placeholders; unknown ones stay as written.
	static FString Format(const TCHAR* InFormatString, const FStringFormatOrderedArguments& InOrderedArguments);
	static FString Format(const TCHAR* InFormatString, const FStringFormatNamedArguments& InNamedArguments);

	static FString FromInt(int32 Num);
	// "%f" with trailing zeros dropped, keeping at least InMinFractionalDigits ("1.0", "0.5").
	static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);
	static FString Chr(TCHAR Ch);
	static FString ChrN(int32 NumCharacters, TCHAR Char);

	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result.Append(Separator);
			}
			Result.Append(Element);
			bFirst = false;
		}
		return Result;
	}

	static FString PrintfImpl(const TCHAR* Fmt, ...);

private:
	// Bytes whose character count the caller already knows.
	FString(std::string&& Bytes, int32 InNumChars) noexcept;

	bool IsOneBytePerChar() const { return SIZE_T(NumChars) == Data.size(); }
	// The byte offset of character CharIndex (clamped to 0..Len()).
	SIZE_T ByteOffsetOf(int32 CharIndex) const;
	// The character index of a byte offset that starts a character.
	int32 CharIndexOf(SIZE_T ByteOffset) const;
	bool IsCharBoundary(SIZE_T ByteOffset) const;
	const TCHAR* NextCharacter(const TCHAR* Cursor, const TCHAR* End) const
	{
		return IsOneBytePerChar() ? Cursor + 1 : Cursor + CharacterSize(Cursor, End);
	}
	static int32 CharacterSize(const TCHAR* Cursor, const TCHAR* End);
	// Characters in [Begin, End): ASCII is counted here, eight bytes at a time, the rest by the
	// UTF-8 rules.
	static int32 CountCharacters(const TCHAR* Begin, const TCHAR* End)
	{
		const auto IsAsciiWord = [](const TCHAR* At)
		{
			uint64 Word;
			std::memcpy(&Word, At, sizeof(Word));
			return (Word & 0x8080808080808080ull) == 0;
		};
		if (End - Begin < 8)
		{
			for (const TCHAR* Cursor = Begin; Cursor < End; ++Cursor)
			{
				if (uint8(*Cursor) >= 0x80)
				{
					return int32(Cursor - Begin) + CountNonAsciiCharacters(Cursor, End);
				}
			}
			return int32(End - Begin);
		}
		// Whole words, then the last eight bytes (overlapping) for the tail.
		const TCHAR* Cursor = Begin;
		while (End - Cursor > 8 && IsAsciiWord(Cursor))
		{
			Cursor += 8;
		}
		if (End - Cursor <= 8 && IsAsciiWord(End - 8))
		{
			return int32(End - Begin);
		}
		return int32(Cursor - Begin) + CountNonAsciiCharacters(Cursor, End);
	}
	static int32 CountNonAsciiCharacters(const TCHAR* Begin, const TCHAR* End);
	// The bytes [Begin, End), both character starts, as a string of their own.
	FString Slice(SIZE_T Begin, SIZE_T End) const;
	// The byte offset of the first (or last) whole-character match of SubStr that starts at or
	// after FirstByte, or ends at or before LimitByte when searching back; npos when there is none.
	SIZE_T FindBytes(const TCHAR* SubStr, SIZE_T SubLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
		SIZE_T FirstByte, SIZE_T LimitByte) const;
	int32 ParseWithDelimiters(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const;
	// Appending keeps the count right even where the new bytes complete a sequence left open.
	void AppendBytes(const TCHAR* Bytes, SIZE_T Count);
	// After bytes were joined at ByteOffset: whether a sequence left open may continue across it.
	bool MayJoinAt(SIZE_T ByteOffset) const;
	void Recount();

	std::string Data;
	// Characters in Data; equal to its size exactly when every character is one byte.
	int32 NumChars = 0;
};

CORE_API uint32 GetTypeHash(const FString& S);
// Lets test failures print the characters.
CORE_API void PrintTo(const FString& S, std::ostream* Stream);

// One value of FString::Format.
struct CORE_API FStringFormatArg
{
	enum EType
	{
		Int,
		UInt,
		Double,
		String,
	};

	EType Type = String;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	double DoubleValue = 0.0;
	FString StringValue;

	FStringFormatArg(int32 Value) : Type(Int), IntValue(Value) {}
	FStringFormatArg(uint32 Value) : Type(UInt), UIntValue(Value) {}
	FStringFormatArg(int64 Value) : Type(Int), IntValue(Value) {}
	FStringFormatArg(uint64 Value) : Type(UInt), UIntValue(Value) {}
	FStringFormatArg(float Value) : Type(Double), DoubleValue(Value) {}
	FStringFormatArg(double Value) : Type(Double), DoubleValue(Value) {}
	FStringFormatArg(FString Value) : Type(String), StringValue(std::move(Value)) {}
	FStringFormatArg(const TCHAR* Value) : Type(String), StringValue(Value) {}

	FString ToString() const;
};

// Lexical conversions to and from text, as the engine's Lex* helpers.
inline FString LexToString(const FString& Value) { return Value; }
inline FString LexToString(FString&& Value) { return std::move(Value); }
inline FString LexToString(const TCHAR* Value) { return FString(Value); }
CORE_API FString LexToString(bool Value);
CORE_API FString LexToString(int8 Value);
CORE_API FString LexToString(int16 Value);
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint8 Value);
CORE_API FString LexToString(uint16 Value);
CORE_API FString LexToString(uint32 Value);
CORE_API FString LexToString(uint64 Value);
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);
CORE_API FString LexToSanitizedString(float Value);
CORE_API FString LexToSanitizedString(double Value);

// Lenient: reads what it can and leaves 0 / false otherwise.
CORE_API void LexFromString(bool& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int8& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int16& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int32& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(int64& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint8& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint16& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint32& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(uint64& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(float& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(double& OutValue, const TCHAR* Buffer);
CORE_API void LexFromString(FString& OutValue, const TCHAR* Buffer);

// Strict: the whole text (surrounding whitespace aside) must be a value of the type in range;
// on failure OutValue keeps its previous value.
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int8& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int16& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint16& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(FString& OutValue, const TCHAR* Buffer);
