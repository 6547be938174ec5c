#include "Misc/Guid.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <sys/random.h>

namespace GuidPrivate
{
	// Fills the buffer from the kernel's random source, falling back to a seeded generator.
	void FillRandom(uint32* Words, int32 Count)
	{
		const ssize_t Wanted = ssize_t(sizeof(uint32)) * Count;
		if (getrandom(Words, size_t(Wanted), 0) == Wanted)
		{
			return;
		}
		static std::mt19937_64 Fallback{ std::random_device{}() };
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Words[Index] = uint32(Fallback());
		}
	}

	int32 HexValue(TCHAR Char)
	{
		if (Char >= TEXT('0') && Char <= TEXT('9'))
		{
			return Char - TEXT('0');
		}
		if (Char >= TEXT('a') && Char <= TEXT('f'))
		{
			return Char - TEXT('a') + 10;
		}
		if (Char >= TEXT('A') && Char <= TEXT('F'))
		{
			return Char - TEXT('A') + 10;
		}
		return -1;
	}

	// Reads exactly NumDigits hex digits at Text[Offset].
	bool ReadHex(const TCHAR* Text, int32 Offset, int32 NumDigits, uint32& OutValue)
	{
		uint32 Value = 0;
		for (int32 Index = 0; Index < NumDigits; ++Index)
		{
			const int32 Digit = HexValue(Text[Offset + Index]);
			if (Digit < 0)
			{
				return false;
			}
			Value = (Value << 4) | uint32(Digit);
		}
		OutValue = Value;
		return true;
	}

	bool Expect(const TCHAR* Text, int32 Offset, const TCHAR* Literal)
	{
		return std::strncmp(Text + Offset, Literal, std::strlen(Literal)) == 0;
	}

	// "00000000-0000-0000-0000-000000000000" starting at Offset.
	bool ReadHyphenated(const TCHAR* Text, int32 Offset, FGuid& OutGuid)
	{
		uint32 A, B1, B2, C1, C2, D;
		if (Text[Offset + 8] != TEXT('-') || Text[Offset + 13] != TEXT('-') || Text[Offset + 18] != TEXT('-') || Text[Offset + 23] != TEXT('-'))
		{
			return false;
		}
		if (!ReadHex(Text, Offset, 8, A) || !ReadHex(Text, Offset + 9, 4, B1) || !ReadHex(Text, Offset + 14, 4, B2)
			|| !ReadHex(Text, Offset + 19, 4, C1) || !ReadHex(Text, Offset + 24, 4, C2) || !ReadHex(Text, Offset + 28, 8, D))
		{
			return false;
		}
		OutGuid = FGuid(A, (B1 << 16) | B2, (C1 << 16) | C2, D);
		return true;
	}

	// "{0xAAAAAAAA,0xBBBB,0xBBBB,{0xCC,0xCC,0xCC,0xCC,0xDD,0xDD,0xDD,0xDD}}"; the layout is fixed.
	bool ReadHexValuesInBraces(const TCHAR* Text, int32 Length, FGuid& OutGuid)
	{
		if (Length != 68 || !Expect(Text, 0, TEXT("{0x")) || !Expect(Text, 11, TEXT(",0x")) || !Expect(Text, 18, TEXT(",0x"))
			|| !Expect(Text, 25, TEXT(",{0x")) || !Expect(Text, 66, TEXT("}}")))
		{
			return false;
		}
		uint32 A, B1, B2;
		if (!ReadHex(Text, 3, 8, A) || !ReadHex(Text, 14, 4, B1) || !ReadHex(Text, 21, 4, B2))
		{
			return false;
		}
		uint32 Bytes[8];
		for (int32 Index = 0; Index < 8; ++Index)
		{
			const int32 Offset = 29 + Index * 5;
			if ((Index > 0 && !Expect(Text, Offset - 3, TEXT(",0x"))) || !ReadHex(Text, Offset, 2, Bytes[Index]))
			{
				return false;
			}
		}
		OutGuid = FGuid(A, (B1 << 16) | B2,
			(Bytes[0] << 24) | (Bytes[1] << 16) | (Bytes[2] << 8) | Bytes[3],
			(Bytes[4] << 24) | (Bytes[5] << 16) | (Bytes[6] << 8) | Bytes[7]);
		return true;
	}
}

FGuid FGuid::NewGuid()
{
	FGuid Result;
	do
	{
		uint32 Words[4];
		GuidPrivate::FillRandom(Words, 4);
		// Mark as an RFC 4122 version 4 (random) guid so tools reading it see a well-formed value.
		Words[1] = (Words[1] & 0xFFFF0FFFu) | 0x00004000u;
		Words[2] = (Words[2] & 0x3FFFFFFFu) | 0x80000000u;
		Result = FGuid(Words[0], Words[1], Words[2], Words[3]);
	}
	while (!Result.IsValid());
	return Result;
}

uint32& FGuid::operator[](int32 Index)
{
	switch (Index & 3)
	{
		case 0: return A;
		case 1: return B;
		case 2: return C;
		default: return D;
	}
}

const uint32& FGuid::operator[](int32 Index) const
{
	switch (Index & 3)
	{
		case 0: return A;
		case 1: return B;
		case 2: return C;
		default: return D;
	}
}

FString FGuid::ToString(EGuidFormats Format) const
{
	char Buffer[96];
	switch (Format)
	{
		case EGuidFormats::DigitsLower:
			std::snprintf(Buffer, sizeof(Buffer), "%08x%08x%08x%08x", A, B, C, D);
			break;
		case EGuidFormats::DigitsWithHyphens:
			std::snprintf(Buffer, sizeof(Buffer), "%08X-%04X-%04X-%04X-%04X%08X", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
			break;
		case EGuidFormats::DigitsWithHyphensLower:
			std::snprintf(Buffer, sizeof(Buffer), "%08x-%04x-%04x-%04x-%04x%08x", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
			break;
		case EGuidFormats::DigitsWithHyphensInBraces:
			std::snprintf(Buffer, sizeof(Buffer), "{%08X-%04X-%04X-%04X-%04X%08X}", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
			break;
		case EGuidFormats::DigitsWithHyphensInParentheses:
			std::snprintf(Buffer, sizeof(Buffer), "(%08X-%04X-%04X-%04X-%04X%08X)", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
			break;
		case EGuidFormats::HexValuesInBraces:
			std::snprintf(Buffer, sizeof(Buffer), "{0x%08X,0x%04X,0x%04X,{0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X}}",
				A, B >> 16, B & 0xFFFF,
				C >> 24, (C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF,
				D >> 24, (D >> 16) & 0xFF, (D >> 8) & 0xFF, D & 0xFF);
			break;
		case EGuidFormats::UniqueObjectGuid:
			std::snprintf(Buffer, sizeof(Buffer), "%08X-%08X-%08X-%08X", A, B, C, D);
			break;
		case EGuidFormats::Digits:
		default:
			std::snprintf(Buffer, sizeof(Buffer), "%08X%08X%08X%08X", A, B, C, D);
			break;
	}
	return FString(Buffer);
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	const int32 Length = GuidString.NumBytes();
	const TCHAR* Text = *GuidString;
	if (Length == 32)
	{
		return ParseExact(GuidString, EGuidFormats::Digits, OutGuid);
	}
	if (Length == 36)
	{
		return ParseExact(GuidString, EGuidFormats::DigitsWithHyphens, OutGuid);
	}
	if (Length == 38)
	{
		return ParseExact(GuidString, Text[0] == TEXT('(') ? EGuidFormats::DigitsWithHyphensInParentheses : EGuidFormats::DigitsWithHyphensInBraces, OutGuid);
	}
	if (Length == 35)
	{
		return ParseExact(GuidString, EGuidFormats::UniqueObjectGuid, OutGuid);
	}
	if (Length == 68)
	{
		return ParseExact(GuidString, EGuidFormats::HexValuesInBraces, OutGuid);
	}
	return false;
}

bool FGuid::ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid)
{
	const int32 Length = GuidString.NumBytes();
	const TCHAR* Text = *GuidString;
	FGuid Parsed;
	bool bOk = false;
	switch (Format)
	{
		case EGuidFormats::Digits:
		case EGuidFormats::DigitsLower:
			bOk = Length == 32 && GuidPrivate::ReadHex(Text, 0, 8, Parsed.A) && GuidPrivate::ReadHex(Text, 8, 8, Parsed.B)
				&& GuidPrivate::ReadHex(Text, 16, 8, Parsed.C) && GuidPrivate::ReadHex(Text, 24, 8, Parsed.D);
			break;
		case EGuidFormats::DigitsWithHyphens:
		case EGuidFormats::DigitsWithHyphensLower:
			bOk = Length == 36 && GuidPrivate::ReadHyphenated(Text, 0, Parsed);
			break;
		case EGuidFormats::DigitsWithHyphensInBraces:
			bOk = Length == 38 && Text[0] == TEXT('{') && Text[37] == TEXT('}') && GuidPrivate::ReadHyphenated(Text, 1, Parsed);
			break;
		case EGuidFormats::DigitsWithHyphensInParentheses:
			bOk = Length == 38 && Text[0] == TEXT('(') && Text[37] == TEXT(')') && GuidPrivate::ReadHyphenated(Text, 1, Parsed);
			break;
		case EGuidFormats::HexValuesInBraces:
			bOk = GuidPrivate::ReadHexValuesInBraces(Text, Length, Parsed);
			break;
		case EGuidFormats::UniqueObjectGuid:
			bOk = Length == 35 && Text[8] == TEXT('-') && Text[17] == TEXT('-') && Text[26] == TEXT('-')
				&& GuidPrivate::ReadHex(Text, 0, 8, Parsed.A) && GuidPrivate::ReadHex(Text, 9, 8, Parsed.B)
				&& GuidPrivate::ReadHex(Text, 18, 8, Parsed.C) && GuidPrivate::ReadHex(Text, 27, 8, Parsed.D);
			break;
	}
	if (bOk)
	{
		OutGuid = Parsed;
	}
	return bOk;
}

uint32 GetTypeHash(const FGuid& Guid)
{
	// Mixes all four words; plain xor would map swapped words to the same bucket.
	uint64 Hash = 0xcbf29ce484222325ull;
	for (const uint32 Word : { Guid.A, Guid.B, Guid.C, Guid.D })
	{
		Hash = (Hash ^ Word) * 0x100000001b3ull;
	}
	return uint32(Hash ^ (Hash >> 32));
}
