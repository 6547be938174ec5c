#include "Misc/CString.h"

#include "Containers/StringConv.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace CStringPrivate
{
// Case-insensitive compare of at most Count bytes, stopping at the terminator.
int32 CompareIgnoreCase(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	const TCHAR* StartA = A;
	const TCHAR* StartB = B;
	const TCHAR* EndA = A + strnlen(A, Count);
	const TCHAR* EndB = B + strnlen(B, Count);
	while (A < EndA && B < EndB)
	{
		const uint32 FoldA = StringConv::ReadFoldedCodepoint(A, EndA);
		const uint32 FoldB = StringConv::ReadFoldedCodepoint(B, EndB);
		if (FoldA != FoldB)
		{
			return FoldA < FoldB ? -1 : 1;
		}
	}
	if (SIZE_T(A - StartA) >= Count || SIZE_T(B - StartB) >= Count)
	{
		return 0;
	}
	const bool bEndA = A >= EndA;
	const bool bEndB = B >= EndB;
	if (bEndA && bEndB)
	{
		return 0;
	}
	return bEndA ? -1 : 1;
}

constexpr uint64 HighBits = 0x8080808080808080ull;

// Up to eight bytes as one little-endian word, zero-padded.
inline uint64 LoadWord(const TCHAR* Bytes, SIZE_T Count)
{
	uint64 Word = 0;
	std::memcpy(&Word, Bytes, Count < 8 ? Count : 8);
	return Word;
}

// Lower-cases the ASCII letters of a word whose bytes are all below 0x80: adding 0x3F sets a byte's
// top bit from 'A' up, adding 0x25 from past 'Z', and no byte carries into the next.
inline uint64 FoldAsciiWord(uint64 Word)
{
	const uint64 FromA = Word + 0x3F3F3F3F3F3F3F3Full;
	const uint64 PastZ = Word + 0x2525252525252525ull;
	return Word | (((FromA & ~PastZ) & HighBits) >> 2);
}

inline uint64 Mix(uint64 A, uint64 B)
{
	const unsigned __int128 Product = (unsigned __int128)A * B;
	return uint64(Product) ^ uint64(Product >> 64);
}

// Text with any non-ASCII byte hashes by folded code point; such text never equals pure ASCII text
// of the same byte length, so the two kinds of hash need not agree.
uint64 HashFoldedCodepoints(const TCHAR* String, SIZE_T Count)
{
	uint64 Hash = 14695981039346656037ull ^ Count;
	const TCHAR* End = String + Count;
	while (String < End)
	{
		Hash ^= StringConv::ReadFoldedCodepoint(String, End);
		Hash *= 1099511628211ull;
	}
	return Mix(Hash, 0x9E3779B97F4A7C15ull);
}

// Character by character over exactly Count bytes of each, as HashFoldedCodepoints reads them.
bool EqualFoldedCodepoints(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	const TCHAR* EndA = A + Count;
	const TCHAR* EndB = B + Count;
	while (A < EndA && B < EndB)
	{
		if (StringConv::ReadFoldedCodepoint(A, EndA) != StringConv::ReadFoldedCodepoint(B, EndB))
		{
			return false;
		}
	}
	return A == EndA && B == EndB;
}

// Strtoi64 and Strtoui64: a null string or a base the C library does not take reads as 0 with
// nothing consumed; otherwise StdParse (strtoll or strtoull) clamps on overflow, and the errno it
// sets on the way is not passed on.
template<typename ResultType, typename StdParseType>
ResultType ParseInteger(const TCHAR* Start, TCHAR** End, int32 Base, StdParseType StdParse)
{
	if (!Start || (Base != 0 && (Base < 2 || Base > 36)))
	{
		if (End)
		{
			*End = const_cast<TCHAR*>(Start);
		}
		return 0;
	}
	const int SavedErrno = errno;
	const ResultType Value = ResultType(StdParse(Start, End, Base));
	errno = SavedErrno;
	return Value;
}

// The span of a decimal number at the start of Str (after whitespace); empty when there is none.
std::string ExtractDecimal(const TCHAR* Str)
{
	if (!Str)
	{
		return std::string();
	}
	while (FChar::IsWhitespace(*Str))
	{
		++Str;
	}
	return std::string(Str, StringConv::ScanDecimal(Str));
}
}

int32 FCString::Strlen(const TCHAR* String)
{
	return String ? int32(std::strlen(String)) : 0;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	const int32 Result = std::strcmp(A ? A : "", B ? B : "");
	return Result < 0 ? -1 : (Result > 0 ? 1 : 0);
}

int32 FCString::Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	const int32 Result = std::strncmp(A ? A : "", B ? B : "", Count);
	return Result < 0 ? -1 : (Result > 0 ? 1 : 0);
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	return CStringPrivate::CompareIgnoreCase(A ? A : "", B ? B : "", SIZE_MAX);
}

int32 FCString::Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	if (Count == 0)
	{
		return 0;
	}
	return CStringPrivate::CompareIgnoreCase(A ? A : "", B ? B : "", Count);
}

bool FCString::StrnieqBytes(const TCHAR* A, const TCHAR* B, SIZE_T Count)
{
	using namespace CStringPrivate;
	for (SIZE_T Offset = 0; Offset < Count; Offset += 8)
	{
		const SIZE_T Step = Count - Offset < 8 ? Count - Offset : 8;
		const uint64 WordA = LoadWord(A + Offset, Step);
		const uint64 WordB = LoadWord(B + Offset, Step);
		if (((WordA | WordB) & HighBits) != 0)
		{
			// Non-ASCII from this word on; everything before it was ASCII, so a character starts here.
			return EqualFoldedCodepoints(A + Offset, B + Offset, Count - Offset);
		}
		if (WordA != WordB && FoldAsciiWord(WordA) != FoldAsciiWord(WordB))
		{
			return false;
		}
	}
	return true;
}

uint64 FCString::StrihashBytes(const TCHAR* String, SIZE_T Count)
{
	using namespace CStringPrivate;
	uint64 Hash = Mix(Count ^ 0x2D358DCCAA6C78A5ull, 0x9E3779B97F4A7C15ull);
	for (SIZE_T Offset = 0; Offset < Count; Offset += 8)
	{
		const uint64 Word = LoadWord(String + Offset, Count - Offset);
		if ((Word & HighBits) != 0)
		{
			return HashFoldedCodepoints(String, Count);
		}
		Hash = Mix(Hash ^ FoldAsciiWord(Word), 0x8BB84B93962EACC9ull);
	}
	return Hash;
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	if (!String || !Find)
	{
		return nullptr;
	}
	return std::strstr(String, Find);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	if (!String || !Find)
	{
		return nullptr;
	}
	const SIZE_T FindLen = std::strlen(Find);
	if (FindLen == 0)
	{
		return String;
	}
	const SIZE_T StringLen = std::strlen(String);
	for (SIZE_T Start = 0; Start + FindLen <= StringLen; ++Start)
	{
		if (CStringPrivate::CompareIgnoreCase(String + Start, Find, FindLen) == 0)
		{
			return String + Start;
		}
	}
	return nullptr;
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR C)
{
	return String ? std::strchr(String, C) : nullptr;
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR C)
{
	return String ? std::strrchr(String, C) : nullptr;
}

TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, SIZE_T DestCount)
{
	if (!Dest || DestCount == 0)
	{
		return Dest;
	}
	SIZE_T Index = 0;
	if (Src)
	{
		for (; Index + 1 < DestCount && Src[Index]; ++Index)
		{
			Dest[Index] = Src[Index];
		}
	}
	Dest[Index] = '\0';
	return Dest;
}

TCHAR* FCString::Strncat(TCHAR* Dest, const TCHAR* Src, SIZE_T DestCount)
{
	if (!Dest || DestCount == 0)
	{
		return Dest;
	}
	SIZE_T Length = 0;
	while (Length < DestCount && Dest[Length])
	{
		++Length;
	}
	if (Length >= DestCount)
	{
		Dest[DestCount - 1] = '\0';
		return Dest;
	}
	Strncpy(Dest + Length, Src, DestCount - Length);
	return Dest;
}

int32 FCString::Atoi(const TCHAR* String)
{
	const int64 Value = Atoi64(String);
	return Value > INT32_MAX ? INT32_MAX : (Value < INT32_MIN ? INT32_MIN : int32(Value));
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return Strtoi64(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	const double Value = Atod(String);
	if (Value > 3.4028234663852886e38)
	{
		return 3.4028234663852886e38f;
	}
	if (Value < -3.4028234663852886e38)
	{
		return -3.4028234663852886e38f;
	}
	return float(Value);
}

double FCString::Atod(const TCHAR* String)
{
	const std::string Number = CStringPrivate::ExtractDecimal(String);
	if (Number.empty())
	{
		return 0.0;
	}
	const double Value = std::strtod(Number.c_str(), nullptr);
	if (std::isinf(Value))
	{
		return Value > 0.0 ? 1.7976931348623157e308 : -1.7976931348623157e308;
	}
	return Value;
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	const int64 Value = Strtoi64(Start, End, Base);
	return Value > INT32_MAX ? INT32_MAX : (Value < INT32_MIN ? INT32_MIN : int32(Value));
}

int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return CStringPrivate::ParseInteger<int64>(Start, End, Base, [](const TCHAR* Text, TCHAR** TextEnd, int NumberBase) { return std::strtoll(Text, TextEnd, NumberBase); });
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return CStringPrivate::ParseInteger<uint64>(Start, End, Base, [](const TCHAR* Text, TCHAR** TextEnd, int NumberBase) { return std::strtoull(Text, TextEnd, NumberBase); });
}

bool FCString::ToBool(const TCHAR* String)
{
	if (!String)
	{
		return false;
	}
	while (FChar::IsWhitespace(*String))
	{
		++String;
	}
	if (Stricmp(String, "true") == 0 || Stricmp(String, "yes") == 0 || Stricmp(String, "on") == 0)
	{
		return true;
	}
	return Atod(String) != 0.0;
}

bool FCString::IsNumeric(const TCHAR* String)
{
	if (!String)
	{
		return false;
	}
	if (*String == '-' || *String == '+')
	{
		++String;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *String; ++String)
	{
		if (*String == '.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*String))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	return bHasDigit;
}

const TCHAR* FCString::Spc(int32 NumSpaces)
{
	static constexpr int32 MaxSpaces = 255;
	static const std::string Spaces(MaxSpaces, ' ');
	NumSpaces = NumSpaces < 0 ? 0 : (NumSpaces > MaxSpaces ? MaxSpaces : NumSpaces);
	return Spaces.c_str() + (MaxSpaces - NumSpaces);
}

const TCHAR* FCString::Tab(int32 NumTabs)
{
	static constexpr int32 MaxTabs = 255;
	static const std::string Tabs(MaxTabs, '\t');
	NumTabs = NumTabs < 0 ? 0 : (NumTabs > MaxTabs ? MaxTabs : NumTabs);
	return Tabs.c_str() + (MaxTabs - NumTabs);
}
