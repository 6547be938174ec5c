/*
 * Implements a string that stores UTF-8 bytes in Data and the number of characters in NumChars,
 * along with its formatting and its conversions to and from numbers. Callers give positions in
 * characters; ByteOffsetOf and CharIndexOf translate them, while searches run on bytes and accept
 * a match only at character boundaries. Every edit must leave NumChars equal to a fresh count.
 * Cuts at boundaries can compute it, but joining bytes may complete a broken sequence, so
 * AppendBytes recounts the seam and other edits call Recount where needed. Many const methods copy
 * the string and run the in-place form on the copy.
 */
#include "Containers/UnrealString.h"

#include "Containers/Map.h"
#include "Containers/StringConv.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>

namespace UnrealStringPrivate
{
// Clamps in 64 bits and narrows last, so callers can pass the sum of two int32 values without
// overflow.
int32 ClampInt(int64 Value, int64 Min, int64 Max)
{
	return int32(Value < Min ? Min : (Value > Max ? Max : Value));
}

bool MatchesAt(const std::string& Data, int32 Position, const TCHAR* SubStr, int32 SubLen, ESearchCase::Type SearchCase)
{
	// Neither branch checks the size of Data. The callers first make sure that Position + SubLen
	// lies within it.
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return std::memcmp(Data.data() + Position, SubStr, SIZE_T(SubLen)) == 0;
	}
	return FCString::Strnicmp(Data.c_str() + Position, SubStr, SIZE_T(SubLen)) == 0;
}

// Maps each character through a code-point case function; the byte length never changes.
void MapCase(std::string& Data, uint32 (*MapCodepoint)(uint32))
{
	const TCHAR* Begin = Data.data();
	const TCHAR* End = Begin + Data.size();
	const TCHAR* Cursor = Begin;
	while (Cursor < End)
	{
		const uint8 Byte = uint8(*Cursor);
		if (Byte < 0x80)
		{
			// Both case functions map ASCII to ASCII, so the result fits in the one byte.
			Data[SIZE_T(Cursor - Begin)] = TCHAR(MapCodepoint(Byte));
			++Cursor;
			continue;
		}
		const TCHAR* Start = Cursor;
		uint32 Codepoint = 0;
		if (!StringConv::DecodeUtf8(Cursor, End, Codepoint))
		{
			// Invalid bytes stay as they are; the decode has already moved the cursor past this
			// one.
			continue;
		}
		const uint32 Mapped = MapCodepoint(Codepoint);
		if (Mapped != Codepoint)
		{
			TCHAR Bytes[4];
			const int32 Count = StringConv::EncodeUtf8(Mapped, Bytes);
			// Writing only results of equal length keeps the buffer in place, so Begin, End and
			// the owner's character count stay valid.
			if (Count == int32(Cursor - Start))
			{
				std::memcpy(Data.data() + (Start - Begin), Bytes, SIZE_T(Count));
			}
		}
	}
}

// The copying forms of the in-place edits (ToUpper, TrimStart, ...).
FString EditedCopy(const FString& Source, void (FString::*Edit)())
{
	FString Result(Source);
	(Result.*Edit)();
	return Result;
}

// Both FString::Format forms: each "{Key}" that Lookup resolves becomes that argument's text;
// anything else, unknown keys included, is copied as written. Braces are ASCII, so the pattern is
// scanned as bytes.
template<typename LookupType>
FString FormatPattern(const TCHAR* InFormatString, LookupType&& Lookup)
{
	FString Result;
	// A string_view cannot be built from null, so a null pattern is read as empty.
	const std::string_view Pattern(InFormatString ? InFormatString : "");
	// Copied is the end of the pattern text already handled. Text behind it is written only when a
	// key resolves or the loop ends.
	SIZE_T Copied = 0;
	SIZE_T Open = Pattern.find('{');
	while (Open != std::string_view::npos)
	{
		const SIZE_T Close = Pattern.find('}', Open + 1);
		if (Close == std::string_view::npos)
		{
			// With no closing brace left, the rest is copied as plain text below.
			break;
		}
		if (const FStringFormatArg* Arg = Lookup(FString(Pattern.substr(Open + 1, Close - Open - 1))))
		{
			Result.Append(Pattern.data() + Copied, int32(Open - Copied));
			Result.Append(Arg->ToString());
			// For "a{0}b" with argument "X", "a" and "X" have been written and Copied is 4, so the
			// final append adds "b".
			Copied = Close + 1;
			Open = Pattern.find('{', Copied);
		}
		else
		{
			// Searching again right after this brace finds a key nested in unresolved text: in
			// "{x{0}}" the key "x{0" fails, then "{0}" is replaced.
			Open = Pattern.find('{', Open + 1);
		}
	}
	Result.Append(Pattern.data() + Copied, int32(Pattern.size() - Copied));
	return Result;
}

const TCHAR* SkipWhitespace(const TCHAR* Buffer)
{
	while (FChar::IsWhitespace(*Buffer))
	{
		++Buffer;
	}
	return Buffer;
}

bool OnlyWhitespace(const TCHAR* Buffer)
{
	return *SkipWhitespace(Buffer) == '\0';
}

// Whole-text integer parse with range check; false leaves OutValue alone.
template <typename IntType>
bool TryParseInteger(IntType& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	const TCHAR* Start = SkipWhitespace(Buffer);
	const TCHAR* Digits = (*Start == '+' || *Start == '-') ? Start + 1 : Start;
	// strtoll returns 0 for text without digits and skips whitespace itself. Demanding a digit
	// here rejects "", "+" and "- 5".
	if (!FChar::IsDigit(*Digits))
	{
		return false;
	}
	TCHAR* End = nullptr;
	// strtoll reports overflow only through errno, so errno is cleared first. The caller's value
	// is put back on every path.
	const int SavedErrno = errno;
	errno = 0;
	bool bInRange = true;
	IntType Parsed = 0;
	if constexpr (std::is_signed_v<IntType>)
	{
		const long long Value = std::strtoll(Start, &End, 10);
		// ERANGE catches values beyond 64 bits and the comparisons catch those beyond IntType:
		// "300" parses but is above 127 for int8.
		bInRange = errno != ERANGE && Value >= std::numeric_limits<IntType>::min() && Value <= std::numeric_limits<IntType>::max();
		Parsed = IntType(Value);
	}
	else
	{
		// strtoull accepts a minus sign and wraps the value, so "-1" would turn into the largest
		// unsigned number. This also rejects "-0".
		if (*Start == '-')
		{
			errno = SavedErrno;
			return false;
		}
		const unsigned long long Value = std::strtoull(Start, &End, 10);
		bInRange = errno != ERANGE && Value <= std::numeric_limits<IntType>::max();
		Parsed = IntType(Value);
	}
	errno = SavedErrno;
	// Whitespace may follow the number, but "12x" fails.
	if (!bInRange || !OnlyWhitespace(End))
	{
		return false;
	}
	OutValue = Parsed;
	return true;
}

// Whole-text decimal parse: sign, digits, optional fraction and exponent; no inf, nan or hex.
bool TryParseDouble(double& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	const TCHAR* Start = SkipWhitespace(Buffer);
	const TCHAR* Cursor = StringConv::ScanDecimal(Start);
	// For "0x10" the scan stops at the 'x', which is not whitespace, so hex text fails before
	// strtod sees it.
	if (Cursor == Start || !OnlyWhitespace(Cursor))
	{
		return false;
	}
	const double Value = std::strtod(std::string(Start, Cursor).c_str(), nullptr);
	// Text such as "1e999" is well formed but overflows to infinity; it fails and OutValue keeps
	// its value.
	if (!std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}
}

FString::FString(FString&& Other) noexcept : Data(std::move(Other.Data)), NumChars(Other.NumChars)
{
	// The standard leaves a moved-from string with unspecified contents. Clearing it makes the
	// zero count true.
	Other.Data.clear();
	Other.NumChars = 0;
}

FString& FString::operator=(FString&& Other) noexcept
{
	// Without this test, moving a string onto itself would end with its contents cleared.
	if (this != &Other)
	{
		Data = std::move(Other.Data);
		NumChars = Other.NumChars;
		Other.Data.clear();
		Other.NumChars = 0;
	}
	return *this;
}

FString::FString(const TCHAR* Str) : Data(Str ? Str : "")
{
	Recount();
}

FString::FString(int32 InCount, const TCHAR* InSrc)
{
	// InCount is in bytes, not characters. Null or a non-positive count gives an empty string.
	if (InSrc && InCount > 0)
	{
		Data.assign(InSrc, SIZE_T(InCount));
		Recount();
	}
}

FString::FString(std::string_view View) : Data(View)
{
	Recount();
}

FString::FString(const std::string& Str) : Data(Str)
{
	Recount();
}

FString::FString(std::string&& Str) noexcept : Data(std::move(Str))
{
	Recount();
}

// Takes the count as given and does not check it. The caller must pass the number CountCharacters
// would find, or every later index will be off.
FString::FString(std::string&& Bytes, int32 InNumChars) noexcept : Data(std::move(Bytes)), NumChars(InNumChars)
{
}

FString& FString::operator=(const TCHAR* Str)
{
	// std::string cannot be assigned from null, so null clears the text instead.
	if (Str)
	{
		Data = Str;
	}
	else
	{
		Data.clear();
	}
	Recount();
	return *this;
}

void FString::Recount()
{
	// Walks the whole text, so edits that can work out the new count themselves avoid this call.
	NumChars = CountCharacters(Data.data(), Data.data() + Data.size());
}

int32 FString::CharacterSize(const TCHAR* Cursor, const TCHAR* End)
{
	return StringConv::CharacterSize(Cursor, End);
}

int32 FString::CountNonAsciiCharacters(const TCHAR* Begin, const TCHAR* End)
{
	// Despite the name, this counts all characters in the range, ASCII ones included.
	return StringConv::CountCharacters(Begin, End);
}

SIZE_T FString::ByteOffsetOf(int32 CharIndex) const
{
	// Indexes outside the text are clamped to its ends, so callers need no range check of their
	// own.
	if (CharIndex <= 0)
	{
		return 0;
	}
	if (CharIndex >= NumChars)
	{
		return Data.size();
	}
	if (IsOneBytePerChar())
	{
		return SIZE_T(CharIndex);
	}
	const TCHAR* Begin = Data.data();
	// Character positions must be found by walking from the start: in "aéb" index 2 is byte 3, as
	// é takes two bytes.
	return SIZE_T(StringConv::SkipCharacters(Begin, Begin + Data.size(), CharIndex) - Begin);
}

int32 FString::CharIndexOf(SIZE_T ByteOffset) const
{
	if (IsOneBytePerChar())
	{
		return int32(ByteOffset);
	}
	// The index of a character is the number of characters before it. ByteOffset must be a
	// boundary within the text.
	return StringConv::CountCharacters(Data.data(), Data.data() + ByteOffset);
}

bool FString::IsCharBoundary(SIZE_T ByteOffset) const
{
	// A byte that is not a continuation byte starts a character, valid or not, so most queries end
	// here.
	if (IsOneBytePerChar() || ByteOffset == 0 || ByteOffset >= Data.size() || (uint8(Data[ByteOffset]) & 0xC0) != 0x80)
	{
		return true;
	}
	// A continuation byte is inside a character only when the nearest byte before it that is not
	// one starts a sequence reaching this far. That byte always starts a character: no valid
	// sequence contains it past its first byte.
	for (SIZE_T Back = 1; Back <= 3 && Back <= ByteOffset; ++Back)
	{
		const SIZE_T Start = ByteOffset - Back;
		if ((uint8(Data[Start]) & 0xC0) != 0x80)
		{
			// In C3 A9 A9, offset 1 is inside the pair, since 0 + 2 is past 1. Offset 2 is a
			// boundary: the second A9 stands alone.
			return Start + SIZE_T(CharacterSize(Data.data() + Start, Data.data() + Data.size())) <= ByteOffset;
		}
	}
	// With no starting byte in the three before it, nothing can reach this byte, so it is a stray
	// character of its own.
	return true;
}

FString FString::Slice(SIZE_T Begin, SIZE_T End) const
{
	// Begin and End must be character boundaries with Begin not above End. Only the cut part is
	// counted, and when each character is one byte its length is the count.
	const int32 Chars = IsOneBytePerChar() ? int32(End - Begin) : StringConv::CountCharacters(Data.data() + Begin, Data.data() + End);
	return FString(Data.substr(Begin, End - Begin), Chars);
}

bool FString::MayJoinAt(SIZE_T ByteOffset) const
{
	// A sequence can cross this point only if a non-ASCII byte is followed by a continuation byte.
	// The test may say yes without a real join, which costs just a recount.
	return ByteOffset > 0 && ByteOffset < Data.size() && uint8(Data[ByteOffset - 1]) >= 0x80 && (uint8(Data[ByteOffset]) & 0xC0) == 0x80;
}

void FString::AppendBytes(const TCHAR* Bytes, SIZE_T Count)
{
	if (Count == 0)
	{
		return;
	}
	const SIZE_T OldSize = Data.size();
	// After an ASCII byte, or before a byte that starts a character, nothing can join across the
	// seam and the two counts simply add up.
	if (OldSize == 0 || uint8(Data.back()) < 0x80 || (uint8(Bytes[0]) & 0xC0) != 0x80)
	{
		// Counting comes before the append, which may move the buffer if Bytes points into this
		// string.
		NumChars += CountCharacters(Bytes, Bytes + Count);
		Data.append(Bytes, Count);
		return;
	}
	// The old end may hold a sequence cut short that the new bytes complete: count again from the
	// last byte that starts a character (a sequence is at most four bytes, so it is near the end).
	SIZE_T Start = OldSize - 1;
	while (Start > 0 && OldSize - Start < 3 && (uint8(Data[Start]) & 0xC0) == 0x80)
	{
		--Start;
	}
	// With E2 82 stored, both bytes count as characters, so OldTail is 2. Appending AC completes
	// one character, the tail counts 1, and NumChars drops by one.
	const int32 OldTail = CountCharacters(Data.data() + Start, Data.data() + OldSize);
	Data.append(Bytes, Count);
	NumChars += CountCharacters(Data.data() + Start, Data.data() + Data.size()) - OldTail;
}

void FString::Empty(int32 Slack)
{
	Data.clear();
	// Asks for the memory to be released, whereas Reset keeps the capacity for reuse.
	Data.shrink_to_fit();
	NumChars = 0;
	if (Slack > 0)
	{
		Data.reserve(SIZE_T(Slack));
	}
}

void FString::Reset(int32 NewReservedSize)
{
	Data.clear();
	NumChars = 0;
	if (NewReservedSize > 0)
	{
		Data.reserve(SIZE_T(NewReservedSize));
	}
}

void FString::Reserve(int32 CharacterCount)
{
	if (CharacterCount > 0)
	{
		// The number is used as bytes, so non-ASCII text may still need to grow.
		Data.reserve(SIZE_T(CharacterCount));
	}
}

void FString::Shrink()
{
	Data.shrink_to_fit();
}

TArray<TCHAR> FString::GetCharArray() const
{
	TArray<TCHAR> Result;
	// The array holds raw bytes plus a terminator, so an empty string gives one element.
	Result.Reserve(NumBytes() + 1);
	for (const TCHAR C : Data)
	{
		Result.Add(C);
	}
	Result.Add('\0');
	return Result;
}

FString& FString::AppendChar(TCHAR InChar)
{
	// InChar is one byte. A longer character can be added byte by byte, and AppendBytes merges the
	// count once it is complete.
	AppendBytes(&InChar, 1);
	return *this;
}

FString& FString::Append(const FString& Text)
{
	if (Text.Data.empty())
	{
		return *this;
	}
	// The same seam test as in AppendBytes; when nothing can join, the known count of Text saves a
	// walk.
	if (Data.empty() || uint8(Data.back()) < 0x80 || (uint8(Text.Data[0]) & 0xC0) != 0x80)
	{
		const int32 Added = Text.NumChars;
		Data.append(Text.Data);
		NumChars += Added;
		return *this;
	}
	AppendBytes(Text.Data.data(), Text.Data.size());
	return *this;
}

FString& FString::Append(const TCHAR* Text)
{
	if (Text)
	{
		AppendBytes(Text, std::strlen(Text));
	}
	return *this;
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	if (Text && Count > 0)
	{
		AppendBytes(Text, SIZE_T(Count));
	}
	return *this;
}

void FString::AppendInt(int32 InNum)
{
	const std::string Digits = std::to_string(InNum);
	AppendBytes(Digits.data(), Digits.size());
}

FString& FString::operator/=(const TCHAR* Str)
{
	if (Str && *Str)
	{
		// Ensures a separator between two non-empty parts: "a" and "b" give "a/b", and so do "a/"
		// and "/b". An empty left side gets no slash, so a relative path stays relative.
		const bool bEndsWithSlash = !Data.empty() && (Data.back() == '/' || Data.back() == '\\');
		const bool bStartsWithSlash = Str[0] == '/' || Str[0] == '\\';
		if (!Data.empty() && !bEndsWithSlash && !bStartsWithSlash)
		{
			AppendChar('/');
		}
		else if (bEndsWithSlash && bStartsWithSlash)
		{
			// Drops one leading slash only; "a/" and "//b" give "a//b".
			++Str;
		}
		Append(Str);
	}
	return *this;
}

FString& FString::operator/=(const FString& Str)
{
	return *this /= *Str;
}

FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result;
	// One reservation covers both parts, so the appends need not reallocate.
	Result.Reserve(Lhs.NumBytes() + Rhs.NumBytes());
	Result.Append(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator+(FString&& Lhs, const FString& Rhs)
{
	// A temporary on the left is extended in place, so a chain of additions reuses its buffer
	// instead of copying at each step.
	Lhs.Append(Rhs);
	return std::move(Lhs);
}

FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs.Append(Rhs);
	return std::move(Lhs);
}

FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator/(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result /= Rhs;
	return Result;
}

bool operator==(const FString& Lhs, const FString& Rhs)
{
	// Case folding keeps byte lengths, so different lengths can never match.
	return Lhs.Data.size() == Rhs.Data.size() && FCString::Stricmp(*Lhs, *Rhs) == 0;
}

bool operator==(const FString& Lhs, const TCHAR* Rhs)
{
	// Null compares as empty text.
	return FCString::Stricmp(*Lhs, Rhs ? Rhs : "") == 0;
}

bool operator<(const FString& Lhs, const FString& Rhs)
{
	// Uses the same folding comparison as operator==, so "a" and "A" are neither less nor greater
	// than each other in sorted data.
	return FCString::Stricmp(*Lhs, *Rhs) < 0;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return Data == Other.Data;
	}
	return *this == Other;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return FCString::Strcmp(**this, *Other);
	}
	return FCString::Stricmp(**this, *Other);
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	const SIZE_T PrefixLen = SIZE_T(FCString::Strlen(InPrefix));
	// An empty prefix always matches. The boundary test stops a prefix that ends in the middle of
	// a character, such as the lone first byte of é.
	return PrefixLen <= Data.size()
		&& (PrefixLen == 0 || (UnrealStringPrivate::MatchesAt(Data, 0, InPrefix, int32(PrefixLen), SearchCase) && IsCharBoundary(PrefixLen)));
}

bool FString::StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*InPrefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	const SIZE_T SuffixLen = SIZE_T(FCString::Strlen(InSuffix));
	if (SuffixLen > Data.size())
	{
		return false;
	}
	// The length test above keeps this unsigned subtraction from wrapping.
	const SIZE_T Start = Data.size() - SuffixLen;
	return SuffixLen == 0 || (UnrealStringPrivate::MatchesAt(Data, int32(Start), InSuffix, int32(SuffixLen), SearchCase) && IsCharBoundary(Start));
}

bool FString::EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*InSuffix, SearchCase);
}

SIZE_T FString::FindBytes(const TCHAR* SubStr, SIZE_T SubLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
	SIZE_T FirstByte, SIZE_T LimitByte) const
{
	// An empty search text is never found, which also keeps loops that step by its length from
	// standing still.
	if (SubLen == 0 || SubLen > Data.size())
	{
		return std::string::npos;
	}
	// Bytes of a character never match on their own: a match must start and end on character starts.
	const auto WholeMatchAt = [this, SubStr, SubLen, SearchCase](SIZE_T Position)
	{
		return UnrealStringPrivate::MatchesAt(Data, int32(Position), SubStr, int32(SubLen), SearchCase) && IsCharBoundary(Position)
			&& IsCharBoundary(Position + SubLen);
	};
	if (SearchDir == ESearchDir::FromStart)
	{
		// FirstByte matters only in this direction, LimitByte only in the backward one.
		for (SIZE_T Position = FirstByte; Position + SubLen <= Data.size(); ++Position)
		{
			if (WholeMatchAt(Position))
			{
				return Position;
			}
		}
		return std::string::npos;
	}
	// Backwards: the last match that ends at or before LimitByte.
	if (SubLen > LimitByte)
	{
		return std::string::npos;
	}
	// Position is unsigned, so it is tested before it is decremented. With LimitByte 5 and SubLen
	// 2 it starts at 4 and tries 3, 2, 1 and 0.
	for (SIZE_T Position = LimitByte - SubLen + 1; Position-- > 0;)
	{
		if (WholeMatchAt(Position))
		{
			return Position;
		}
	}
	return std::string::npos;
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const SIZE_T SubLen = SIZE_T(FCString::Strlen(SubStr));
	SIZE_T Position = std::string::npos;
	if (SearchDir == ESearchDir::FromStart)
	{
		// StartPosition is in characters, and INDEX_NONE means the whole text.
		const SIZE_T First = StartPosition == INDEX_NONE ? 0 : ByteOffsetOf(StartPosition);
		Position = FindBytes(SubStr, SubLen, SearchCase, SearchDir, First, Data.size());
	}
	else
	{
		// Going backwards, StartPosition is where a match must have ended: with 2 in "abab", "b"
		// is found at 1, not 3.
		const SIZE_T Limit = StartPosition == INDEX_NONE ? Data.size() : ByteOffsetOf(StartPosition);
		Position = FindBytes(SubStr, SubLen, SearchCase, SearchDir, 0, Limit);
	}
	return Position == std::string::npos ? INDEX_NONE : CharIndexOf(Position);
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	return Find(*SubStr, SearchCase, SearchDir, StartPosition);
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	if (IsOneBytePerChar() || uint8(InChar) < 0x80)
	{
		// An ASCII byte always is a character of its own.
		const SIZE_T Position = Data.find(InChar);
		Index = Position == std::string::npos ? INDEX_NONE : CharIndexOf(Position);
	}
	else
	{
		// A byte of 0x80 or more can also be part of a longer character, where a plain byte search
		// would wrongly stop.
		Index = FindCharByPredicate([InChar](TCHAR C) { return C == InChar; });
	}
	return Index != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	if (IsOneBytePerChar() || uint8(InChar) < 0x80)
	{
		const SIZE_T Position = Data.rfind(InChar);
		Index = Position == std::string::npos ? INDEX_NONE : CharIndexOf(Position);
	}
	else
	{
		Index = FindLastCharByPredicate([InChar](TCHAR C) { return C == InChar; });
	}
	return Index != INDEX_NONE;
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	// "a=b=c" split at "=" gives "a" and "b=c" from the start, "a=b" and "c" from the end. When
	// nothing is found, neither output is touched.
	const SIZE_T Position = FindBytes(*InS, InS.Data.size(), SearchCase, SearchDir, 0, Data.size());
	if (Position == std::string::npos)
	{
		return false;
	}
	// Both halves are cut before either output is written, so an output may alias this string.
	FString LeftPart = Slice(0, Position);
	FString RightPart = Slice(Position + InS.Data.size(), Data.size());
	if (LeftS)
	{
		*LeftS = std::move(LeftPart);
	}
	if (RightS)
	{
		*RightS = std::move(RightPart);
	}
	return true;
}

// Splits at any of the delimiters (the first listed wins where several match).
int32 FString::ParseWithDelimiters(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const
{
	OutArray.Reset();
	const TCHAR* Text = Data.data();
	const SIZE_T Length = Data.size();
	// SegmentStart is where the current piece begins. "a,,b" split at "," gives "a", "" and "b",
	// or just "a" and "b" when empty pieces are culled.
	SIZE_T SegmentStart = 0;
	SIZE_T Position = 0;
	while (Position < Length)
	{
		SIZE_T MatchLength = 0;
		// Bytes inside a character are passed over, so a delimiter cannot cut one.
		if (IsCharBoundary(Position))
		{
			for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
			{
				const TCHAR* Delim = DelimArray[DelimIndex];
				const SIZE_T DelimLength = std::strlen(Delim);
				// Empty delimiters are skipped, since a match of length zero would not advance.
				// The comparison is always case-sensitive.
				if (DelimLength > 0 && DelimLength <= Length - Position && std::memcmp(Text + Position, Delim, DelimLength) == 0
					&& IsCharBoundary(Position + DelimLength))
				{
					MatchLength = DelimLength;
					break;
				}
			}
		}
		if (MatchLength > 0)
		{
			if (!bCullEmpty || Position > SegmentStart)
			{
				OutArray.Add(Slice(SegmentStart, Position));
			}
			Position += MatchLength;
			SegmentStart = Position;
		}
		else
		{
			++Position;
		}
	}
	// The text after the last delimiter is a piece too: "a," gives "a" and "" unless culled, and
	// an empty string gives one empty piece.
	if (!bCullEmpty || Length > SegmentStart)
	{
		OutArray.Add(Slice(SegmentStart, Length));
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	const TCHAR* Delims[] = { Delim };
	return ParseWithDelimiters(OutArray, Delims, 1, bCullEmpty);
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const
{
	return ParseWithDelimiters(OutArray, DelimArray, NumDelims, bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// "\r\n" must come first; otherwise "\r" would match alone and leave an empty line before the
	// "\n".
	static const TCHAR* const LineEndings[] = { "\r\n", "\r", "\n" };
	return ParseWithDelimiters(OutArray, LineEndings, 3, bCullEmpty);
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	// Without an extra delimiter the last entry is empty, and the parser skips it.
	const TCHAR* const WhiteSpace[] = { " ", "\t", "\r", "\n", ExtraDelim ? ExtraDelim : "" };
	return ParseWithDelimiters(OutArray, WhiteSpace, 5, bCullEmpty);
}

FString FString::Left(int32 Count) const
{
	const int32 Keep = UnrealStringPrivate::ClampInt(Count, 0, Len());
	// Keep is already clamped, so it is the exact count of the new string and no recount is
	// needed.
	return FString(Data.substr(0, ByteOffsetOf(Keep)), Keep);
}

FString FString::LeftChop(int32 Count) const
{
	// Clamping first means a negative Count removes nothing and a large one leaves nothing:
	// "abcde" with 2 becomes Left(3).
	return Left(Len() - UnrealStringPrivate::ClampInt(Count, 0, Len()));
}

FString FString::Right(int32 Count) const
{
	const int32 Keep = UnrealStringPrivate::ClampInt(Count, 0, Len());
	return FString(Data.substr(ByteOffsetOf(Len() - Keep)), Keep);
}

FString FString::RightChop(int32 Count) const
{
	return Right(Len() - UnrealStringPrivate::ClampInt(Count, 0, Len()));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// Added in 64 bits because Count may be near the int32 maximum. A negative Start uses up part
	// of Count: Mid(-1, 3) returns the first two characters.
	const int64 RequestedEnd = int64(Start) + int64(Count);
	const int32 First = UnrealStringPrivate::ClampInt(Start, 0, Len());
	// First as the lower bound turns a negative Count into an empty result.
	const int32 Last = UnrealStringPrivate::ClampInt(RequestedEnd, First, Len());
	const SIZE_T Begin = ByteOffsetOf(First);
	// Walks on from Begin instead of from the start, so the skipped part is not read twice.
	const SIZE_T End = IsOneBytePerChar() ? SIZE_T(Last)
		: SIZE_T(StringConv::SkipCharacters(Data.data() + Begin, Data.data() + Data.size(), Last - First) - Data.data());
	return FString(Data.substr(Begin, End - Begin), Last - First);
}

void FString::LeftInline(int32 Count, bool bAllowShrinking)
{
	const int32 Keep = UnrealStringPrivate::ClampInt(Count, 0, Len());
	// ByteOffsetOf reads NumChars, so the bytes must be cut before the count changes.
	Data.resize(ByteOffsetOf(Keep));
	NumChars = Keep;
	if (bAllowShrinking)
	{
		Data.shrink_to_fit();
	}
}

void FString::LeftChopInline(int32 Count, bool bAllowShrinking)
{
	LeftInline(Len() - UnrealStringPrivate::ClampInt(Count, 0, Len()), bAllowShrinking);
}

void FString::RightInline(int32 Count, bool bAllowShrinking)
{
	// Keeping the last Count characters is the same as dropping all those before them.
	RightChopInline(Len() - UnrealStringPrivate::ClampInt(Count, 0, Len()), bAllowShrinking);
}

void FString::RightChopInline(int32 Count, bool bAllowShrinking)
{
	const int32 Drop = UnrealStringPrivate::ClampInt(Count, 0, Len());
	// The offset is computed with the old NumChars, so the erase must come before the subtraction.
	Data.erase(0, ByteOffsetOf(Drop));
	NumChars -= Drop;
	if (bAllowShrinking)
	{
		Data.shrink_to_fit();
	}
}

void FString::MidInline(int32 Start, int32 Count, bool bAllowShrinking)
{
	*this = Mid(Start, Count);
	if (bAllowShrinking)
	{
		Data.shrink_to_fit();
	}
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	InsertAt(Index, Chr(Character));
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	if (Characters.IsEmpty())
	{
		return;
	}
	const SIZE_T Position = ByteOffsetOf(Index);
	// Size and count are read before the insert, because Characters may be this very string and
	// would have grown afterwards.
	const SIZE_T Inserted = Characters.Data.size();
	const int32 Added = Characters.NumChars;
	Data.insert(Position, Characters.Data);
	NumChars += Added;
	// An insert makes two seams. It may complete a broken sequence at either one, or split a run
	// of bytes, and only then is the text counted again.
	if (MayJoinAt(Position) || MayJoinAt(Position + Inserted))
	{
		Recount();
	}
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	const int32 First = UnrealStringPrivate::ClampInt(Index, 0, Len());
	// The end comes from the unclamped Index, so RemoveAt(-1, 3) removes two characters. The
	// 64-bit sum also allows a very large Count.
	const int32 Last = UnrealStringPrivate::ClampInt(int64(Index) + int64(Count), First, Len());
	const SIZE_T Begin = ByteOffsetOf(First);
	Data.erase(Begin, ByteOffsetOf(Last) - Begin);
	NumChars -= Last - First;
	// Closing the gap can bring a stray lead byte and a continuation byte together.
	if (MayJoinAt(Begin))
	{
		Recount();
	}
	if (bAllowShrinking)
	{
		Data.shrink_to_fit();
	}
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const SIZE_T FromLen = SIZE_T(FCString::Strlen(From));
	if (FromLen == 0 || IsEmpty())
	{
		return 0;
	}
	const TCHAR* Replacement = To ? To : "";
	// The result is built apart while the search runs on the unchanged Data, so replacement text
	// is never searched itself.
	std::string Result;
	Result.reserve(Data.size());
	int32 Replaced = 0;
	SIZE_T Copied = 0;
	SIZE_T Position = FindBytes(From, FromLen, SearchCase, ESearchDir::FromStart, 0, Data.size());
	while (Position != std::string::npos)
	{
		// For "a-b-c" with "-" to "+", each round adds the text before the match and then the "+".
		// The tail "c" follows after the loop, and 2 is returned.
		Result.append(Data, Copied, Position - Copied);
		Result.append(Replacement);
		Copied = Position + FromLen;
		++Replaced;
		Position = FindBytes(From, FromLen, SearchCase, ESearchDir::FromStart, Copied, Data.size());
	}
	if (Replaced > 0)
	{
		Result.append(Data, Copied, std::string::npos);
		Data = std::move(Result);
		// The replacement may differ in length or join with bytes beside it, so the count is taken
		// afresh.
		Recount();
	}
	return Replaced;
}

void FString::ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase)
{
	const auto Matches = [From, SearchCase](TCHAR C)
	{
		return C == From || (SearchCase == ESearchCase::IgnoreCase && FChar::ToLower(C) == FChar::ToLower(From));
	};
	if (uint8(From) < 0x80 && uint8(To) < 0x80)
	{
		// An ASCII byte is always a whole character, and writing one cannot join others.
		for (TCHAR& C : Data)
		{
			if (Matches(C))
			{
				C = To;
			}
		}
		// One byte was swapped for one byte, so NumChars still holds.
		return;
	}
	// Only one-byte characters are replaced, judged on the text as it was.
	std::string Result(Data);
	bool bChanged = false;
	for (SIZE_T Index = 0; Index < Data.size(); ++Index)
	{
		// Tests read Data while writes go to Result, so an earlier replacement cannot change how
		// later bytes are judged.
		if (Matches(Data[Index]) && IsCharBoundary(Index) && CharacterSize(Data.data() + Index, Data.data() + Data.size()) == 1)
		{
			Result[Index] = To;
			bChanged = true;
		}
	}
	if (bChanged)
	{
		Data = std::move(Result);
		Recount();
	}
}

FString FString::ToUpper() const&
{
	return UnrealStringPrivate::EditedCopy(*this, &FString::ToUpperInline);
}

FString FString::ToUpper() &&
{
	// Called on a temporary, this edits its buffer and moves it out, avoiding the copy the const&
	// form makes. The other && overloads do the same.
	ToUpperInline();
	return std::move(*this);
}

FString FString::ToLower() const&
{
	return UnrealStringPrivate::EditedCopy(*this, &FString::ToLowerInline);
}

FString FString::ToLower() &&
{
	ToLowerInline();
	return std::move(*this);
}

void FString::ToUpperInline()
{
	// NumChars needs no update, because MapCase keeps both the byte lengths and the character
	// boundaries.
	UnrealStringPrivate::MapCase(Data, &StringConv::ToUpperCodepoint);
}

void FString::ToLowerInline()
{
	UnrealStringPrivate::MapCase(Data, &StringConv::ToLowerCodepoint);
}

FString FString::TrimStart() const&
{
	return UnrealStringPrivate::EditedCopy(*this, &FString::TrimStartInline);
}

FString FString::TrimStart() &&
{
	TrimStartInline();
	return std::move(*this);
}

FString FString::TrimEnd() const&
{
	return UnrealStringPrivate::EditedCopy(*this, &FString::TrimEndInline);
}

FString FString::TrimEnd() &&
{
	TrimEndInline();
	return std::move(*this);
}

FString FString::TrimStartAndEnd() const&
{
	return UnrealStringPrivate::EditedCopy(*this, &FString::TrimStartAndEndInline);
}

FString FString::TrimStartAndEnd() &&
{
	TrimStartAndEndInline();
	return std::move(*this);
}

// Whitespace is ASCII, so each byte trimmed is one character.
void FString::TrimStartInline()
{
	SIZE_T First = 0;
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	Data.erase(0, First);
	NumChars -= int32(First);
}

void FString::TrimEndInline()
{
	SIZE_T Last = Data.size();
	while (Last > 0 && FChar::IsWhitespace(Data[Last - 1]))
	{
		--Last;
	}
	// The number of removed bytes is taken from the old size, so this must come before the resize.
	NumChars -= int32(Data.size() - Last);
	Data.resize(Last);
}

void FString::TrimStartAndEndInline()
{
	// Trimming the end first leaves fewer bytes to shift when the front is erased.
	TrimEndInline();
	TrimStartInline();
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	return TrimChar('"', bQuotesRemoved);
}

void FString::TrimQuotesInline(bool* bQuotesRemoved)
{
	TrimCharInline('"', bQuotesRemoved);
}

FString FString::TrimChar(TCHAR CharacterToTrim, bool* bCharRemoved) const
{
	FString Result(*this);
	Result.TrimCharInline(CharacterToTrim, bCharRemoved);
	return Result;
}

void FString::TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved)
{
	// One character off each end, as the engine does: a lone quote trims to nothing.
	// Only a character that is that one byte counts, so no character is cut.
	bool bRemoved = false;
	SIZE_T First = 0;
	SIZE_T Last = Data.size();
	// The size test rejects a byte that begins a longer character, which would be torn apart by
	// removing it.
	if (!Data.empty() && Data.front() == CharacterToTrim && CharacterSize(Data.data(), Data.data() + Data.size()) == 1)
	{
		First = 1;
		bRemoved = true;
	}
	// Requiring more than one byte keeps a lone quote from being counted at both ends. With "" in
	// quotes, First and Last both become 1 and the slice is empty.
	if (Data.size() > 1 && Data.back() == CharacterToTrim && IsCharBoundary(Data.size() - 1))
	{
		Last = Data.size() - 1;
		bRemoved = true;
	}
	if (bRemoved)
	{
		*this = Slice(First, Last > First ? Last : First);
	}
	if (bCharRemoved)
	{
		*bCharRemoved = bRemoved;
	}
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	// StartsWith accepts an empty prefix, but nothing would be removed, so that case returns
	// false.
	if (FCString::Strlen(InPrefix) == 0 || !StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	*this = Slice(SIZE_T(FCString::Strlen(InPrefix)), Data.size());
	return true;
}

bool FString::RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase)
{
	return RemoveFromStart(*InPrefix, SearchCase);
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	// As in RemoveFromStart, an empty suffix reports false.
	if (FCString::Strlen(InSuffix) == 0 || !EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	*this = Slice(0, Data.size() - SIZE_T(FCString::Strlen(InSuffix)));
	return true;
}

bool FString::RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase)
{
	return RemoveFromEnd(*InSuffix, SearchCase);
}

bool FString::IsNumeric() const
{
	return FCString::IsNumeric(**this);
}

bool FString::ToBool() const
{
	return FCString::ToBool(**this);
}

FString FString::Reverse() const
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	// Each multi-byte character is turned around first, so the whole turn puts its bytes back in order.
	if (!IsOneBytePerChar())
	{
		const TCHAR* Begin = Data.data();
		const TCHAR* End = Begin + Data.size();
		for (SIZE_T Position = 0; Position < Data.size();)
		{
			const SIZE_T Size = SIZE_T(CharacterSize(Begin + Position, End));
			// "aé" is 61 C3 A9. Turning é around gives 61 A9 C3, and the full reverse below gives
			// C3 A9 61, which is "éa".
			std::reverse(Data.begin() + std::ptrdiff_t(Position), Data.begin() + std::ptrdiff_t(Position + Size));
			Position += Size;
		}
	}
	std::reverse(Data.begin(), Data.end());
	// Stray bytes that now stand in another order may make up a sequence.
	Recount();
}

FString FString::LeftPad(int32 ChCount) const
{
	// Width is measured in characters, not bytes. Text already that wide is returned unchanged.
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

FString FString::PrintfImpl(const TCHAR* Fmt, ...)
{
	if (!Fmt)
	{
		return FString();
	}
	TCHAR Buffer[512];
	va_list Args;
	va_start(Args, Fmt);
	va_list ArgsCopy;
	// The first vsnprintf uses up Args, so a second pass needs its own copy, and each return path
	// must end that copy.
	va_copy(ArgsCopy, Args);
	const int Needed = std::vsnprintf(Buffer, sizeof(Buffer), Fmt, Args);
	va_end(Args);
	FString Result;
	if (Needed < 0)
	{
		va_end(ArgsCopy);
		return Result;
	}
	// Needed leaves out the terminator, so 511 bytes still fit in the buffer and 512 do not.
	if (SIZE_T(Needed) < sizeof(Buffer))
	{
		va_end(ArgsCopy);
		Result.Data.assign(Buffer, SIZE_T(Needed));
		Result.Recount();
		return Result;
	}
	Result.Data.resize(SIZE_T(Needed));
	// The extra byte is for the terminator, which lands on the null the string keeps after its
	// contents.
	std::vsnprintf(Result.Data.data(), SIZE_T(Needed) + 1, Fmt, ArgsCopy);
	va_end(ArgsCopy);
	Result.Recount();
	return Result;
}

FString FString::Format(const TCHAR* InFormatString, const FStringFormatOrderedArguments& InOrderedArguments)
{
	return UnrealStringPrivate::FormatPattern(InFormatString, [&InOrderedArguments](const FString& Key) -> const FStringFormatArg*
		{
			// At most nine digits are accepted, so the index cannot exceed 999999999 and fits an
			// int32. Any other key becomes INDEX_NONE and the placeholder stays as written.
			bool bAllDigits = !Key.IsEmpty() && Key.Len() < 10;
			for (const TCHAR KeyChar : Key)
			{
				bAllDigits = bAllDigits && FChar::IsDigit(KeyChar);
			}
			const int32 ArgIndex = bAllDigits ? FCString::Atoi(*Key) : INDEX_NONE;
			return InOrderedArguments.IsValidIndex(ArgIndex) ? &InOrderedArguments[ArgIndex] : nullptr;
		});
}

FString FString::Format(const TCHAR* InFormatString, const FStringFormatNamedArguments& InNamedArguments)
{
	return UnrealStringPrivate::FormatPattern(InFormatString, [&InNamedArguments](const FString& Key) { return InNamedArguments.Find(Key); });
}

FString FString::FromInt(int32 Num)
{
	return FString(std::to_string(Num));
}

FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
	if (!std::isfinite(InFloat))
	{
		return std::isnan(InFloat) ? FString("nan") : FString(InFloat < 0.0 ? "-inf" : "inf");
	}
	if (InFloat == 0.0)
	{
		InFloat = 0.0; // drops the sign of negative zero
	}
	// "%f" always writes six decimals, so smaller fractions are rounded away.
	FString Result = Printf("%f", InFloat);
	const SIZE_T Dot = Result.Data.find('.');
	if (Dot == std::string::npos)
	{
		return Result;
	}
	const SIZE_T MinDigits = SIZE_T(InMinFractionalDigits < 0 ? 0 : InMinFractionalDigits);
	SIZE_T End = Result.Data.size();
	// With one minimum digit, "1.500000" shrinks to "1.5" and "2.000000" to "2.0".
	while (End > Dot + 1 + MinDigits && Result.Data[End - 1] == '0')
	{
		--End;
	}
	// With no minimum, "2.000000" is cut to "2." and the bare point goes too, leaving "2".
	if (End == Dot + 1)
	{
		End = Dot;
	}
	Result.Data.resize(End);
	// More than six minimum digits need padding: with 8, "1.500000" becomes "1.50000000".
	while (MinDigits > 0 && Result.Data.size() < Dot + 1 + MinDigits)
	{
		if (Result.Data.size() == Dot)
		{
			Result.Data.push_back('.');
		}
		Result.Data.push_back('0');
	}
	// A tiny negative such as -0.0000001 rounds to "-0.000000", which trims to "-0".
	if (Result.Data == "-0")
	{
		Result.Data = "0";
	}
	// The edits above went straight to Data, so NumChars must be brought up to date.
	Result.Recount();
	return Result;
}

FString FString::Chr(TCHAR Ch)
{
	return FString(std::string(1, Ch));
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	return NumCharacters > 0 ? FString(std::string(SIZE_T(NumCharacters), Char)) : FString();
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over case-folded characters, so strings equal under operator== hash alike.
	uint32 Hash = 2166136261u;
	const TCHAR* Cursor = *S;
	const TCHAR* End = Cursor + S.NumBytes();
	while (Cursor < End)
	{
		const uint32 Folded = StringConv::ReadFoldedCodepoint(Cursor, End);
		// Three bytes cover every folded value: the largest, for a stray FF byte, is 0x1100FF.
		for (int32 Shift = 0; Shift < 24; Shift += 8)
		{
			Hash ^= (Folded >> Shift) & 0xFF;
			Hash *= 16777619u;
		}
	}
	return Hash;
}

void PrintTo(const FString& S, std::ostream* Stream)
{
	*Stream << '"' << *S << '"';
}

FString FStringFormatArg::ToString() const
{
	switch (Type)
	{
	case Int: return LexToString(IntValue);
	case UInt: return LexToString(UIntValue);
	case Double: return LexToString(DoubleValue);
	case String: return StringValue;
	}
	// Reached only if Type holds none of the listed values.
	return StringValue;
}

FString LexToString(bool Value)
{
	return FString(Value ? "true" : "false");
}

FString LexToString(int8 Value)
{
	return FString(std::to_string(int32(Value)));
}

FString LexToString(int16 Value)
{
	return FString(std::to_string(int32(Value)));
}

FString LexToString(int32 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(int64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint8 Value)
{
	return FString(std::to_string(uint32(Value)));
}

FString LexToString(uint16 Value)
{
	return FString(std::to_string(uint32(Value)));
}

FString LexToString(uint32 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(float Value)
{
	// Always six decimals, so 0.5 prints as "0.500000".
	return FString::Printf("%f", double(Value));
}

FString LexToString(double Value)
{
	return FString::Printf("%f", Value);
}

FString LexToSanitizedString(float Value)
{
	return FString::SanitizeFloat(Value);
}

FString LexToSanitizedString(double Value)
{
	return FString::SanitizeFloat(Value);
}

void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::ToBool(Buffer);
}

void LexFromString(int8& OutValue, const TCHAR* Buffer)
{
	// Narrowed without a range check, so 300 is stored as 44. LexTryParseString is the form that
	// reports such values.
	OutValue = int8(FCString::Atoi(Buffer));
}

void LexFromString(int16& OutValue, const TCHAR* Buffer)
{
	OutValue = int16(FCString::Atoi(Buffer));
}

void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi(Buffer);
}

void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi64(Buffer);
}

void LexFromString(uint8& OutValue, const TCHAR* Buffer)
{
	OutValue = uint8(FCString::Atoi(Buffer));
}

void LexFromString(uint16& OutValue, const TCHAR* Buffer)
{
	OutValue = uint16(FCString::Atoi(Buffer));
}

void LexFromString(uint32& OutValue, const TCHAR* Buffer)
{
	// Read as 64 bits first, so that values above the int32 maximum, such as 4000000000, come
	// through.
	OutValue = uint32(FCString::Atoi64(Buffer));
}

void LexFromString(uint64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Strtoui64(Buffer, nullptr, 10);
}

void LexFromString(float& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atof(Buffer);
}

void LexFromString(double& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atod(Buffer);
}

void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	// The assignment turns a null Buffer into an empty string.
	OutValue = Buffer;
}

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	const FString Trimmed = FString(Buffer).TrimStartAndEnd();
	// operator== ignores case, so " TRUE " is accepted after trimming.
	if (Trimmed == "true" || Trimmed == "yes" || Trimmed == "on")
	{
		OutValue = true;
		return true;
	}
	if (Trimmed == "false" || Trimmed == "no" || Trimmed == "off")
	{
		OutValue = false;
		return true;
	}
	double Number = 0.0;
	// Any other number counts as true unless it is zero, so "2" is true and "0.0" false. Other
	// words fail and leave OutValue alone.
	if (UnrealStringPrivate::TryParseDouble(Number, *Trimmed))
	{
		OutValue = Number != 0.0;
		return true;
	}
	return false;
}

bool LexTryParseString(int8& OutValue, const TCHAR* Buffer)
{
	// The type of OutValue selects the limits: "127" passes here and "128" fails.
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(int16& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(uint8& OutValue, const TCHAR* Buffer)
{
	// The unsigned forms reject any minus sign.
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(uint16& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseInteger(OutValue, Buffer);
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	double Value = 0.0;
	// Parsed as a double and checked before narrowing, since a value like "1e39" is finite as a
	// double but too large for a float.
	if (!UnrealStringPrivate::TryParseDouble(Value, Buffer) || std::fabs(Value) > double(std::numeric_limits<float>::max()))
	{
		return false;
	}
	OutValue = float(Value);
	return true;
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	return UnrealStringPrivate::TryParseDouble(OutValue, Buffer);
}

bool LexTryParseString(FString& OutValue, const TCHAR* Buffer)
{
	// Any text is a valid string, so this cannot fail, and null gives an empty one.
	OutValue = Buffer;
	return true;
}
