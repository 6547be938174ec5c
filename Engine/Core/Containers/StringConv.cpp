/*
 * Walks UTF-8 bytes one character at a time and converts them to and from code points, UTF-16
 * units and folded case. Nearly everything rests on DecodeUtf8, which steps over a whole valid
 * sequence or over exactly one bad byte, so counting, skipping, folding and sanitizing agree on
 * where characters begin. The counting loops add a fast path for runs of ASCII. In the other
 * direction, EncodeUtf8 makes the bytes that AppendCodepoint adds to a string. The functions keep
 * no state; callers hold the cursor and pass the end.
 */
#include "Containers/StringConv.h"

#include <cstring>

namespace StringConv
{
bool DecodeUtf8(const TCHAR*& Cursor, const TCHAR* End, uint32& OutCodepoint)
{
	// The first byte is read without a test, so Cursor must be below End.
	const uint8 Lead = uint8(*Cursor);
	if (Lead < 0x80)
	{
		++Cursor;
		OutCodepoint = Lead;
		return true;
	}

	int32 TrailCount = 0;
	uint32 Codepoint = 0;
	// MinCodepoint is the smallest value that needs this length. It rejects overlong forms: C0 80
	// decodes to 0, which is below 0x80.
	uint32 MinCodepoint = 0;
	if ((Lead & 0xE0) == 0xC0)
	{
		TrailCount = 1;
		Codepoint = Lead & 0x1F;
		MinCodepoint = 0x80;
	}
	else if ((Lead & 0xF0) == 0xE0)
	{
		TrailCount = 2;
		Codepoint = Lead & 0x0F;
		MinCodepoint = 0x800;
	}
	else if ((Lead & 0xF8) == 0xF0)
	{
		TrailCount = 3;
		Codepoint = Lead & 0x07;
		MinCodepoint = 0x10000;
	}
	else
	{
		++Cursor;
		OutCodepoint = ReplacementCodepoint;
		return false;
	}

	// The sequence needs TrailCount + 1 bytes. A three-byte lead with two bytes left gives 2 <= 2
	// and counts as truncated.
	if (End - Cursor <= TrailCount)
	{
		++Cursor;
		OutCodepoint = ReplacementCodepoint;
		return false;
	}
	for (int32 Trail = 1; Trail <= TrailCount; ++Trail)
	{
		const uint8 Byte = uint8(Cursor[Trail]);
		if ((Byte & 0xC0) != 0x80)
		{
			// Only the lead byte is consumed, so a good character behind it survives: in E2 41 the
			// E2 is replaced and 'A' is read next.
			++Cursor;
			OutCodepoint = ReplacementCodepoint;
			return false;
		}
		Codepoint = (Codepoint << 6) | (Byte & 0x3F);
	}
	if (Codepoint < MinCodepoint || Codepoint > 0x10FFFF || (Codepoint >= 0xD800 && Codepoint <= 0xDFFF))
	{
		++Cursor;
		OutCodepoint = ReplacementCodepoint;
		return false;
	}
	Cursor += TrailCount + 1;
	OutCodepoint = Codepoint;
	return true;
}

int32 EncodeUtf8(uint32 Codepoint, TCHAR (&OutBytes)[4])
{
	if (Codepoint > 0x10FFFF || (Codepoint >= 0xD800 && Codepoint <= 0xDFFF))
	{
		Codepoint = ReplacementCodepoint;
	}
	if (Codepoint < 0x80)
	{
		OutBytes[0] = TCHAR(Codepoint);
		return 1;
	}
	if (Codepoint < 0x800)
	{
		// U+00E9 as an example: 0xE9 >> 6 is 3, giving C3, and the low six bits are 0x29, giving
		// A9.
		OutBytes[0] = TCHAR(0xC0 | (Codepoint >> 6));
		OutBytes[1] = TCHAR(0x80 | (Codepoint & 0x3F));
		return 2;
	}
	if (Codepoint < 0x10000)
	{
		OutBytes[0] = TCHAR(0xE0 | (Codepoint >> 12));
		OutBytes[1] = TCHAR(0x80 | ((Codepoint >> 6) & 0x3F));
		OutBytes[2] = TCHAR(0x80 | (Codepoint & 0x3F));
		return 3;
	}
	OutBytes[0] = TCHAR(0xF0 | (Codepoint >> 18));
	OutBytes[1] = TCHAR(0x80 | ((Codepoint >> 12) & 0x3F));
	OutBytes[2] = TCHAR(0x80 | ((Codepoint >> 6) & 0x3F));
	OutBytes[3] = TCHAR(0x80 | (Codepoint & 0x3F));
	return 4;
}

void AppendCodepoint(FString& Out, uint32 Codepoint)
{
	TCHAR Bytes[4];
	const int32 Count = EncodeUtf8(Codepoint, Bytes);
	Out.Append(Bytes, Count);
}

int32 CharacterSize(const TCHAR* Cursor, const TCHAR* End)
{
	if (uint8(*Cursor) < 0x80)
	{
		return 1;
	}
	// A copy of the cursor is advanced. The result of the decode can be ignored, because a failed
	// one moves by one byte and so yields size 1.
	const TCHAR* Next = Cursor;
	uint32 Codepoint = 0;
	DecodeUtf8(Next, End, Codepoint);
	return int32(Next - Cursor);
}

// Eight bytes at once while they are all ASCII: the common text costs one test per word.
static bool IsAsciiWord(const TCHAR* Cursor)
{
	// memcpy allows a read at any alignment. The mask tests the top bit of each byte, so byte
	// order does not matter.
	uint64 Word;
	std::memcpy(&Word, Cursor, sizeof(Word));
	return (Word & 0x8080808080808080ull) == 0;
}

int32 CountCharacters(const TCHAR* Begin, const TCHAR* End)
{
	int64 Count = 0;
	const TCHAR* Cursor = Begin;
	while (Cursor < End)
	{
		while (End - Cursor >= 8 && IsAsciiWord(Cursor))
		{
			Cursor += 8;
			Count += 8;
		}
		// Steps over one character that the word loop could not take, either a non-ASCII one or
		// part of a tail under eight bytes, then lets the word loop try again.
		if (Cursor < End)
		{
			Cursor += uint8(*Cursor) < 0x80 ? 1 : CharacterSize(Cursor, End);
			++Count;
		}
	}
	return int32(Count);
}

const TCHAR* SkipCharacters(const TCHAR* Cursor, const TCHAR* End, int32 Count)
{
	while (Count > 0 && Cursor < End)
	{
		// The test on Count keeps a block of eight from running past the requested number of
		// characters.
		while (Count >= 8 && End - Cursor >= 8 && IsAsciiWord(Cursor))
		{
			Cursor += 8;
			Count -= 8;
		}
		if (Count > 0 && Cursor < End)
		{
			Cursor += uint8(*Cursor) < 0x80 ? 1 : CharacterSize(Cursor, End);
			--Count;
		}
	}
	return Cursor;
}

uint32 ToLowerCodepoint(uint32 C)
{
	if (C < 0x80)
	{
		return (C >= 'A' && C <= 'Z') ? C + 0x20 : C;
	}
	// Upper and lower case lie 0x20 apart here, as 0x410 and 0x430 do. 0xD7 is the multiplication
	// sign and 0x3A2 is unassigned, so both stay as they are.
	if ((C >= 0xC0 && C <= 0xDE && C != 0xD7) || (C >= 0x391 && C <= 0x3AB && C != 0x3A2) || (C >= 0x410 && C <= 0x42F))
	{
		return C + 0x20;
	}
	if (C == 0x178)
	{
		return 0xFF;
	}
	// Latin Extended-A alternates upper/lower, the parity flipping after the dotless i and kra.
	if ((C >= 0x100 && C <= 0x12F) || (C >= 0x132 && C <= 0x137) || (C >= 0x14A && C <= 0x177) || (C >= 0x460 && C <= 0x481) ||
		(C >= 0x48A && C <= 0x4BF))
	{
		return (C % 2 == 0) ? C + 1 : C;
	}
	// In these ranges the odd value is the capital: 0x139 becomes 0x13A.
	if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E))
	{
		return (C % 2 == 1) ? C + 1 : C;
	}
	if (C >= 0x400 && C <= 0x40F)
	{
		return C + 0x50;
	}
	switch (C)
	{
	case 0x386: return 0x3AC;
	case 0x388: return 0x3AD;
	case 0x389: return 0x3AE;
	case 0x38A: return 0x3AF;
	case 0x38C: return 0x3CC;
	case 0x38E: return 0x3CD;
	case 0x38F: return 0x3CE;
	default: return C;
	}
}

uint32 ToUpperCodepoint(uint32 C)
{
	if (C < 0x80)
	{
		return (C >= 'a' && C <= 'z') ? C - 0x20 : C;
	}
	if ((C >= 0xE0 && C <= 0xFE && C != 0xF7) || (C >= 0x3B1 && C <= 0x3CB && C != 0x3C2) || (C >= 0x430 && C <= 0x44F))
	{
		return C - 0x20;
	}
	if (C == 0xFF)
	{
		return 0x178;
	}
	// 0x130 and 0x131 are left out: their partners are ASCII letters, which take one byte instead
	// of two.
	if ((C >= 0x100 && C <= 0x12F) || (C >= 0x132 && C <= 0x137) || (C >= 0x14A && C <= 0x177) || (C >= 0x460 && C <= 0x481) ||
		(C >= 0x48A && C <= 0x4BF))
	{
		return (C % 2 == 1) ? C - 1 : C;
	}
	if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E))
	{
		return (C % 2 == 0) ? C - 1 : C;
	}
	if (C >= 0x450 && C <= 0x45F)
	{
		return C - 0x50;
	}
	switch (C)
	{
	// Final sigma shares its capital with 0x3C3, so lowering the result gives 0x3C3 and not 0x3C2
	// again.
	case 0x3C2: return 0x3A3;
	case 0x3AC: return 0x386;
	case 0x3AD: return 0x388;
	case 0x3AE: return 0x389;
	case 0x3AF: return 0x38A;
	case 0x3CC: return 0x38C;
	case 0x3CD: return 0x38E;
	case 0x3CE: return 0x38F;
	default: return C;
	}
}

uint32 ReadFoldedCodepoint(const TCHAR*& Cursor, const TCHAR* End)
{
	const uint8 Byte = uint8(*Cursor);
	if (Byte < 0x80)
	{
		++Cursor;
		return (Byte >= 'A' && Byte <= 'Z') ? Byte + 0x20u : Byte;
	}
	const TCHAR* Start = Cursor;
	uint32 Codepoint = 0;
	if (!DecodeUtf8(Cursor, End, Codepoint))
	{
		Cursor = Start + 1;
		// A stray E9 becomes 0x1100E9, which cannot equal the real U+00E9.
		return 0x110000u + Byte;
	}
	return ToLowerCodepoint(Codepoint);
}

const TCHAR* ScanDecimal(const TCHAR* Start)
{
	// There is no end pointer, so the text must be null-terminated.
	const TCHAR* Cursor = Start;
	if (*Cursor == '+' || *Cursor == '-')
	{
		++Cursor;
	}
	bool bAnyDigit = false;
	while (FChar::IsDigit(*Cursor))
	{
		++Cursor;
		bAnyDigit = true;
	}
	if (*Cursor == '.')
	{
		++Cursor;
		while (FChar::IsDigit(*Cursor))
		{
			++Cursor;
			bAnyDigit = true;
		}
	}
	if (!bAnyDigit)
	{
		return Start;
	}
	if (*Cursor == 'e' || *Cursor == 'E')
	{
		// The exponent is scanned with its own pointer and accepted only once a digit is seen, so
		// "2e+" ends after the 2.
		const TCHAR* Exponent = Cursor + 1;
		if (*Exponent == '+' || *Exponent == '-')
		{
			++Exponent;
		}
		if (FChar::IsDigit(*Exponent))
		{
			while (FChar::IsDigit(*Exponent))
			{
				++Exponent;
			}
			Cursor = Exponent;
		}
	}
	return Cursor;
}
}

TArray<UTF16CHAR> StringToUtf16(const FString& Str)
{
	TArray<UTF16CHAR> Result;
	// A starting size only, since a character above U+FFFF takes two units.
	Result.Reserve(Str.Len());
	const TCHAR* Cursor = *Str;
	const TCHAR* End = Cursor + Str.NumBytes();
	while (Cursor < End)
	{
		uint32 Codepoint = 0;
		StringConv::DecodeUtf8(Cursor, End, Codepoint);
		if (Codepoint >= 0x10000)
		{
			// U+1F600 leaves 0xF600: its upper ten bits are 0x3D, giving D83D, and its lower ten
			// are 0x200, giving DE00.
			Codepoint -= 0x10000;
			Result.Add(UTF16CHAR(0xD800 + (Codepoint >> 10)));
			Result.Add(UTF16CHAR(0xDC00 + (Codepoint & 0x3FF)));
		}
		else
		{
			Result.Add(UTF16CHAR(Codepoint));
		}
	}
	return Result;
}

FString Utf16ToString(const UTF16CHAR* Data, int32 Count)
{
	FString Result;
	if (!Data || Count <= 0)
	{
		return Result;
	}
	Result.Reserve(Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const uint32 Unit = Data[Index];
		uint32 Codepoint = Unit;
		if (Unit >= 0xD800 && Unit <= 0xDBFF)
		{
			// A high surrogate at the very end sees 0 as its partner and is replaced. Index moves
			// on only for a real pair, so an unmatched next unit is still handled by itself.
			const uint32 Next = (Index + 1 < Count) ? uint32(Data[Index + 1]) : 0u;
			if (Next >= 0xDC00 && Next <= 0xDFFF)
			{
				Codepoint = 0x10000 + ((Unit - 0xD800) << 10) + (Next - 0xDC00);
				++Index;
			}
			else
			{
				Codepoint = StringConv::ReplacementCodepoint;
			}
		}
		else if (Unit >= 0xDC00 && Unit <= 0xDFFF)
		{
			Codepoint = StringConv::ReplacementCodepoint;
		}
		StringConv::AppendCodepoint(Result, Codepoint);
	}
	return Result;
}

bool IsPureAnsi(const TCHAR* Str)
{
	if (!Str)
	{
		return true;
	}
	for (; *Str; ++Str)
	{
		if (uint8(*Str) >= 0x80)
		{
			return false;
		}
	}
	return true;
}

bool IsPureAnsi(const FString& Str)
{
	for (const TCHAR C : Str)
	{
		if (uint8(C) >= 0x80)
		{
			return false;
		}
	}
	return true;
}

FString SanitizeUtf8(const TCHAR* Data, int32 Count)
{
	FString Result;
	if (!Data || Count <= 0)
	{
		return Result;
	}
	Result.Reserve(Count);
	const TCHAR* Cursor = Data;
	const TCHAR* End = Data + Count;
	while (Cursor < End)
	{
		const TCHAR* Start = Cursor;
		uint32 Codepoint = 0;
		if (StringConv::DecodeUtf8(Cursor, End, Codepoint))
		{
			// Valid bytes are copied as they stand. Each rejected byte becomes the three bytes of
			// U+FFFD, so the result can be longer than Count.
			Result.Append(Start, int32(Cursor - Start));
		}
		else
		{
			StringConv::AppendCodepoint(Result, Codepoint);
		}
	}
	return Result;
}
