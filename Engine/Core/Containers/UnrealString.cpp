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
int32 ClampInt(int64 Value, int64 Min, int64 Max)
{
	return int32(Value < Min ? Min : (Value > Max ? Max : Value));
}

bool MatchesAt(const std::string& Data, int32 Position, const TCHAR* SubStr, int32 SubLen, ESearchCase::Type SearchCase)
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return std::memcmp(Data.data() + Position, SubStr, SIZE_T(SubLen)) == 0;
	}
	return FCString::Strnicmp(Data.c_str() + Position, SubStr, SIZE_T(SubLen)) == 0;
}

// Splits Source at any of the delimiters (the first listed wins where several match).
int32 ParseWithDelimiters(const FString& Source, TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty)
{
	OutArray.Reset();
	const TCHAR* Text = *Source;
	const int32 Length = Source.Len();
	int32 SegmentStart = 0;
	int32 Position = 0;
	while (Position < Length)
	{
		int32 MatchLength = 0;
		for (int32 DelimIndex = 0; DelimIndex < NumDelims; ++DelimIndex)
		{
			const TCHAR* Delim = DelimArray[DelimIndex];
			const int32 DelimLength = FCString::Strlen(Delim);
			if (DelimLength > 0 && DelimLength <= Length - Position && std::memcmp(Text + Position, Delim, SIZE_T(DelimLength)) == 0)
			{
				MatchLength = DelimLength;
				break;
			}
		}
		if (MatchLength > 0)
		{
			if (!bCullEmpty || Position > SegmentStart)
			{
				OutArray.Add(FString(Position - SegmentStart, Text + SegmentStart));
			}
			Position += MatchLength;
			SegmentStart = Position;
		}
		else
		{
			++Position;
		}
	}
	if (!bCullEmpty || Length > SegmentStart)
	{
		OutArray.Add(FString(Length - SegmentStart, Text + SegmentStart));
	}
	return OutArray.Num();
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
			Data[SIZE_T(Cursor - Begin)] = TCHAR(MapCodepoint(Byte));
			++Cursor;
			continue;
		}
		const TCHAR* Start = Cursor;
		uint32 Codepoint = 0;
		if (!StringConv::DecodeUtf8(Cursor, End, Codepoint))
		{
			continue;
		}
		const uint32 Mapped = MapCodepoint(Codepoint);
		if (Mapped != Codepoint)
		{
			TCHAR Bytes[4];
			const int32 Count = StringConv::EncodeUtf8(Mapped, Bytes);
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
// anything else, unknown keys included, is copied as written.
template<typename LookupType>
FString FormatPattern(const TCHAR* InFormatString, LookupType&& Lookup)
{
	FString Result;
	const FString Pattern(InFormatString);
	const int32 Length = Pattern.Len();
	int32 Position = 0;
	while (Position < Length)
	{
		const TCHAR C = Pattern[Position];
		if (C == '{')
		{
			const int32 Close = Pattern.Find(TEXT("}"), ESearchCase::CaseSensitive, ESearchDir::FromStart, Position + 1);
			if (Close != INDEX_NONE)
			{
				if (const FStringFormatArg* Arg = Lookup(Pattern.Mid(Position + 1, Close - Position - 1)))
				{
					Result.Append(Arg->ToString());
					Position = Close + 1;
					continue;
				}
			}
		}
		Result.AppendChar(C);
		++Position;
	}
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
	if (!FChar::IsDigit(*Digits))
	{
		return false;
	}
	TCHAR* End = nullptr;
	const int SavedErrno = errno;
	errno = 0;
	bool bInRange = true;
	IntType Parsed = 0;
	if constexpr (std::is_signed_v<IntType>)
	{
		const long long Value = std::strtoll(Start, &End, 10);
		bInRange = errno != ERANGE && Value >= std::numeric_limits<IntType>::min() && Value <= std::numeric_limits<IntType>::max();
		Parsed = IntType(Value);
	}
	else
	{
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
	if (Cursor == Start || !OnlyWhitespace(Cursor))
	{
		return false;
	}
	const double Value = std::strtod(std::string(Start, Cursor).c_str(), nullptr);
	if (!std::isfinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}
}

FString::FString(const TCHAR* Str)
{
	if (Str)
	{
		Data = Str;
	}
}

FString::FString(int32 InCount, const TCHAR* InSrc)
{
	if (InSrc && InCount > 0)
	{
		Data.assign(InSrc, SIZE_T(InCount));
	}
}

FString::FString(std::string_view View) : Data(View)
{
}

FString::FString(const std::string& Str) : Data(Str)
{
}

FString::FString(std::string&& Str) noexcept : Data(std::move(Str))
{
}

FString& FString::operator=(const TCHAR* Str)
{
	if (Str)
	{
		Data = Str;
	}
	else
	{
		Data.clear();
	}
	return *this;
}

void FString::Empty(int32 Slack)
{
	Data.clear();
	Data.shrink_to_fit();
	if (Slack > 0)
	{
		Data.reserve(SIZE_T(Slack));
	}
}

void FString::Reset(int32 NewReservedSize)
{
	Data.clear();
	if (NewReservedSize > 0)
	{
		Data.reserve(SIZE_T(NewReservedSize));
	}
}

void FString::Reserve(int32 CharacterCount)
{
	if (CharacterCount > 0)
	{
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
	Result.Reserve(Len() + 1);
	for (const TCHAR C : Data)
	{
		Result.Add(C);
	}
	Result.Add('\0');
	return Result;
}

TCHAR& FString::operator[](int32 Index)
{
	checkf(IsValidIndex(Index), "String index out of bounds");
	return Data[SIZE_T(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
	checkf(IsValidIndex(Index), "String index out of bounds");
	return Data[SIZE_T(Index)];
}

FString& FString::AppendChar(TCHAR InChar)
{
	Data.push_back(InChar);
	return *this;
}

FString& FString::Append(const FString& Text)
{
	Data.append(Text.Data);
	return *this;
}

FString& FString::Append(const TCHAR* Text)
{
	if (Text)
	{
		Data.append(Text);
	}
	return *this;
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	if (Text && Count > 0)
	{
		Data.append(Text, SIZE_T(Count));
	}
	return *this;
}

void FString::AppendInt(int32 InNum)
{
	Data.append(std::to_string(InNum));
}

FString& FString::operator/=(const TCHAR* Str)
{
	if (Str && *Str)
	{
		const bool bEndsWithSlash = !Data.empty() && (Data.back() == '/' || Data.back() == '\\');
		const bool bStartsWithSlash = Str[0] == '/' || Str[0] == '\\';
		if (!Data.empty() && !bEndsWithSlash && !bStartsWithSlash)
		{
			Data.push_back('/');
		}
		else if (bEndsWithSlash && bStartsWithSlash)
		{
			++Str;
		}
		Data.append(Str);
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
	Result.Reserve(Lhs.Len() + Rhs.Len());
	Result.Append(Lhs);
	Result.Append(Rhs);
	return Result;
}

FString operator+(FString&& Lhs, const FString& Rhs)
{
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
	return Lhs.Len() == Rhs.Len() && FCString::Stricmp(*Lhs, *Rhs) == 0;
}

bool operator==(const FString& Lhs, const TCHAR* Rhs)
{
	return FCString::Stricmp(*Lhs, Rhs ? Rhs : "") == 0;
}

bool operator<(const FString& Lhs, const FString& Rhs)
{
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
	const int32 PrefixLen = FCString::Strlen(InPrefix);
	return PrefixLen <= Len() && (PrefixLen == 0 || UnrealStringPrivate::MatchesAt(Data, 0, InPrefix, PrefixLen, SearchCase));
}

bool FString::StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*InPrefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	return SuffixLen <= Len() && (SuffixLen == 0 || UnrealStringPrivate::MatchesAt(Data, Len() - SuffixLen, InSuffix, SuffixLen, SearchCase));
}

bool FString::EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*InSuffix, SearchCase);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 SubLen = FCString::Strlen(SubStr);
	const int32 Length = Len();
	if (SubLen == 0 || SubLen > Length)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 First = StartPosition == INDEX_NONE ? 0 : UnrealStringPrivate::ClampInt(StartPosition, 0, Length);
		for (int32 Position = First; Position + SubLen <= Length; ++Position)
		{
			if (UnrealStringPrivate::MatchesAt(Data, Position, SubStr, SubLen, SearchCase))
			{
				return Position;
			}
		}
		return INDEX_NONE;
	}
	// Backwards: the last match that ends at or before StartPosition.
	const int32 Limit = (StartPosition == INDEX_NONE || StartPosition > Length) ? Length : (StartPosition < 0 ? 0 : StartPosition);
	for (int32 Position = Limit - SubLen; Position >= 0; --Position)
	{
		if (UnrealStringPrivate::MatchesAt(Data, Position, SubStr, SubLen, SearchCase))
		{
			return Position;
		}
	}
	return INDEX_NONE;
}

int32 FString::Find(const FString& SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	return Find(*SubStr, SearchCase, SearchDir, StartPosition);
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	const SIZE_T Position = Data.find(InChar);
	Index = Position == std::string::npos ? INDEX_NONE : int32(Position);
	return Index != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	const SIZE_T Position = Data.rfind(InChar);
	Index = Position == std::string::npos ? INDEX_NONE : int32(Position);
	return Index != INDEX_NONE;
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Position = Find(InS, SearchCase, SearchDir);
	if (Position == INDEX_NONE)
	{
		return false;
	}
	// Both halves are cut before either output is written, so an output may alias this string.
	FString LeftPart = Left(Position);
	FString RightPart = Mid(Position + InS.Len());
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

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	const TCHAR* Delims[] = { Delim };
	return UnrealStringPrivate::ParseWithDelimiters(*this, OutArray, Delims, 1, bCullEmpty);
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const
{
	return UnrealStringPrivate::ParseWithDelimiters(*this, OutArray, DelimArray, NumDelims, bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	static const TCHAR* const LineEndings[] = { "\r\n", "\r", "\n" };
	return UnrealStringPrivate::ParseWithDelimiters(*this, OutArray, LineEndings, 3, bCullEmpty);
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	const TCHAR* const WhiteSpace[] = { " ", "\t", "\r", "\n", ExtraDelim ? ExtraDelim : "" };
	return UnrealStringPrivate::ParseWithDelimiters(*this, OutArray, WhiteSpace, 5, bCullEmpty);
}

FString FString::Left(int32 Count) const
{
	return FString(Data.substr(0, SIZE_T(UnrealStringPrivate::ClampInt(Count, 0, Len()))));
}

FString FString::LeftChop(int32 Count) const
{
	return FString(Data.substr(0, SIZE_T(Len() - UnrealStringPrivate::ClampInt(Count, 0, Len()))));
}

FString FString::Right(int32 Count) const
{
	const int32 Keep = UnrealStringPrivate::ClampInt(Count, 0, Len());
	return FString(Data.substr(SIZE_T(Len() - Keep)));
}

FString FString::RightChop(int32 Count) const
{
	return FString(Data.substr(SIZE_T(UnrealStringPrivate::ClampInt(Count, 0, Len()))));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	const int64 RequestedEnd = int64(Start) + int64(Count);
	const int32 First = UnrealStringPrivate::ClampInt(Start, 0, Len());
	const int32 Last = UnrealStringPrivate::ClampInt(RequestedEnd, First, Len());
	return FString(Data.substr(SIZE_T(First), SIZE_T(Last - First)));
}

void FString::LeftInline(int32 Count, bool bAllowShrinking)
{
	Data.resize(SIZE_T(UnrealStringPrivate::ClampInt(Count, 0, Len())));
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
	RightChopInline(Len() - UnrealStringPrivate::ClampInt(Count, 0, Len()), bAllowShrinking);
}

void FString::RightChopInline(int32 Count, bool bAllowShrinking)
{
	Data.erase(0, SIZE_T(UnrealStringPrivate::ClampInt(Count, 0, Len())));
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
	Data.insert(SIZE_T(UnrealStringPrivate::ClampInt(Index, 0, Len())), 1, Character);
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	Data.insert(SIZE_T(UnrealStringPrivate::ClampInt(Index, 0, Len())), Characters.Data);
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	const int32 First = UnrealStringPrivate::ClampInt(Index, 0, Len());
	const int32 Last = UnrealStringPrivate::ClampInt(int64(Index) + int64(Count), First, Len());
	Data.erase(SIZE_T(First), SIZE_T(Last - First));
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
	const int32 FromLen = FCString::Strlen(From);
	if (FromLen == 0 || IsEmpty())
	{
		return 0;
	}
	const TCHAR* Replacement = To ? To : "";
	std::string Result;
	Result.reserve(Data.size());
	int32 Replaced = 0;
	int32 Position = 0;
	const int32 Length = Len();
	while (Position < Length)
	{
		if (Position + FromLen <= Length && UnrealStringPrivate::MatchesAt(Data, Position, From, FromLen, SearchCase))
		{
			Result.append(Replacement);
			Position += FromLen;
			++Replaced;
		}
		else
		{
			Result.push_back(Data[SIZE_T(Position)]);
			++Position;
		}
	}
	if (Replaced > 0)
	{
		Data = std::move(Result);
	}
	return Replaced;
}

void FString::ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase)
{
	for (TCHAR& C : Data)
	{
		if (C == From || (SearchCase == ESearchCase::IgnoreCase && FChar::ToLower(C) == FChar::ToLower(From)))
		{
			C = To;
		}
	}
}

FString FString::ToUpper() const&
{
	return UnrealStringPrivate::EditedCopy(*this, &FString::ToUpperInline);
}

FString FString::ToUpper() &&
{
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

void FString::TrimStartInline()
{
	SIZE_T First = 0;
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	Data.erase(0, First);
}

void FString::TrimEndInline()
{
	SIZE_T Last = Data.size();
	while (Last > 0 && FChar::IsWhitespace(Data[Last - 1]))
	{
		--Last;
	}
	Data.resize(Last);
}

void FString::TrimStartAndEndInline()
{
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
	bool bRemoved = false;
	SIZE_T First = 0;
	SIZE_T Last = Data.size();
	if (!Data.empty() && Data.front() == CharacterToTrim)
	{
		First = 1;
		bRemoved = true;
	}
	if (Data.size() > 1 && Data.back() == CharacterToTrim)
	{
		Last = Data.size() - 1;
		bRemoved = true;
	}
	if (bRemoved)
	{
		Data = Data.substr(First, Last > First ? Last - First : 0);
	}
	if (bCharRemoved)
	{
		*bCharRemoved = bRemoved;
	}
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	if (FCString::Strlen(InPrefix) == 0 || !StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	Data.erase(0, SIZE_T(FCString::Strlen(InPrefix)));
	return true;
}

bool FString::RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase)
{
	return RemoveFromStart(*InPrefix, SearchCase);
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	if (FCString::Strlen(InSuffix) == 0 || !EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	Data.resize(Data.size() - SIZE_T(FCString::Strlen(InSuffix)));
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
	std::reverse(Data.begin(), Data.end());
}

FString FString::LeftPad(int32 ChCount) const
{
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
	va_copy(ArgsCopy, Args);
	const int Needed = std::vsnprintf(Buffer, sizeof(Buffer), Fmt, Args);
	va_end(Args);
	FString Result;
	if (Needed < 0)
	{
		va_end(ArgsCopy);
		return Result;
	}
	if (SIZE_T(Needed) < sizeof(Buffer))
	{
		va_end(ArgsCopy);
		Result.Data.assign(Buffer, SIZE_T(Needed));
		return Result;
	}
	Result.Data.resize(SIZE_T(Needed));
	std::vsnprintf(Result.Data.data(), SIZE_T(Needed) + 1, Fmt, ArgsCopy);
	va_end(ArgsCopy);
	return Result;
}

FString FString::Format(const TCHAR* InFormatString, const FStringFormatOrderedArguments& InOrderedArguments)
{
	return UnrealStringPrivate::FormatPattern(InFormatString, [&InOrderedArguments](const FString& Key) -> const FStringFormatArg*
		{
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
	FString Result = Printf("%f", InFloat);
	const SIZE_T Dot = Result.Data.find('.');
	if (Dot == std::string::npos)
	{
		return Result;
	}
	const SIZE_T MinDigits = SIZE_T(InMinFractionalDigits < 0 ? 0 : InMinFractionalDigits);
	SIZE_T End = Result.Data.size();
	while (End > Dot + 1 + MinDigits && Result.Data[End - 1] == '0')
	{
		--End;
	}
	if (End == Dot + 1)
	{
		End = Dot;
	}
	Result.Data.resize(End);
	while (MinDigits > 0 && Result.Data.size() < Dot + 1 + MinDigits)
	{
		if (Result.Data.size() == Dot)
		{
			Result.Data.push_back('.');
		}
		Result.Data.push_back('0');
	}
	if (Result.Data == "-0")
	{
		Result.Data = "0";
	}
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
	const TCHAR* End = Cursor + S.Len();
	while (Cursor < End)
	{
		const uint32 Folded = StringConv::ReadFoldedCodepoint(Cursor, End);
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
	OutValue = Buffer;
}

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	const FString Trimmed = FString(Buffer).TrimStartAndEnd();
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
	if (UnrealStringPrivate::TryParseDouble(Number, *Trimmed))
	{
		OutValue = Number != 0.0;
		return true;
	}
	return false;
}

bool LexTryParseString(int8& OutValue, const TCHAR* Buffer)
{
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
	OutValue = Buffer;
	return true;
}
