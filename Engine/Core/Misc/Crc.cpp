/*
 * Builds its lookup tables at compile time and runs two unrelated hashes over them: a byte-wise
 * CRC-32, and a string hash that decodes UTF-8 and feeds UTF-16 units to a two-byte step. Both
 * public string overloads only work out where the text ends and then share one routine. The tables
 * are constants, so calls share no changing state.
 */
#include "Misc/Crc.h"

#include "Containers/StringConv.h"

#include <array>
#include <cstring>

namespace CrcPrivate
{
	constexpr std::array<uint32, 256> MakeReflectedTable()
	{
		std::array<uint32, 256> Table{};
		for (uint32 Index = 0; Index < 256; ++Index)
		{
			uint32 Value = Index;
			for (int32 Bit = 0; Bit < 8; ++Bit)
			{
				Value = (Value & 1) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
			}
			Table[Index] = Value;
		}
		return Table;
	}

	constexpr std::array<uint32, 256> MakeMsbFirstTable()
	{
		std::array<uint32, 256> Table{};
		for (uint32 Index = 0; Index < 256; ++Index)
		{
			uint32 Value = Index << 24;
			for (int32 Bit = 0; Bit < 8; ++Bit)
			{
				Value = (Value & 0x80000000u) ? (Value << 1) ^ 0x04C11DB7u : Value << 1;
			}
			Table[Index] = Value;
		}
		return Table;
	}

	constexpr std::array<uint32, 256> ReflectedTable = MakeReflectedTable();
	constexpr std::array<uint32, 256> MsbFirstTable = MakeMsbFirstTable();

	// Two byte steps of the string hash at once: the step is linear, so feeding a unit's low byte
	// and then its high byte equals two independent lookups, the first in this table (a byte step
	// followed by a zero-byte step). That halves the chain of dependent lookups per character.
	constexpr std::array<uint32, 256> MakeMsbFirstPairTable()
	{
		std::array<uint32, 256> Table{};
		for (uint32 Index = 0; Index < 256; ++Index)
		{
			const uint32 Value = MsbFirstTable[Index];
			Table[Index] = (Value >> 8) ^ MsbFirstTable[Value & 0xFF];
		}
		return Table;
	}

	// Must stay below MsbFirstTable, whose entries its compile-time initialiser reads.
	constexpr std::array<uint32, 256> MsbFirstPairTable = MakeMsbFirstPairTable();

	uint32 StrihashUtf8(const TCHAR* Begin, const TCHAR* End)
	{
		uint32 Hash = 0;
		auto Feed = [&Hash](uint32 Unit)
		{
			if (Unit >= 'a' && Unit <= 'z')
			{
				Unit -= 'a' - 'A';
			}
			// For "a" with Hash 0 the unit folds to 0x41, so the result is
			// MsbFirstPairTable[0x41], because MsbFirstTable[0] is 0.
			Hash = (Hash >> 16) ^ MsbFirstPairTable[(Hash ^ Unit) & 0xFF] ^ MsbFirstTable[((Hash >> 8) ^ (Unit >> 8)) & 0xFF];
		};
		for (const TCHAR* Cursor = Begin; Cursor < End;)
		{
			uint32 Codepoint = uint8(*Cursor);
			if (Codepoint < 0x80)
			{
				++Cursor;
			}
			else
			{
				StringConv::DecodeUtf8(Cursor, End, Codepoint);
			}
			if (Codepoint >= 0x10000)
			{
				// U+1F600 leaves 0xF600, which feeds 0xD83D and then 0xDE00.
				Codepoint -= 0x10000;
				Feed(0xD800 + (Codepoint >> 10));
				Feed(0xDC00 + (Codepoint & 0x3FF));
			}
			else
			{
				Feed(Codepoint);
			}
		}
		return Hash;
	}
}

uint32 FCrc::MemCrc32(const void* InData, int32 Length, uint32 CRC)
{
	const uint8* Data = static_cast<const uint8*>(InData);
	// Undoes the final inversion of the previous call, which is what lets blocks chain. With
	// Length 0 the two inversions cancel and CRC comes back unchanged.
	CRC = ~CRC;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		CRC = (CRC >> 8) ^ CrcPrivate::ReflectedTable[(CRC ^ Data[Index]) & 0xFF];
	}
	return ~CRC;
}

uint32 FCrc::Strihash_DEPRECATED(const TCHAR* Data)
{
	// Null hashes to 0, the same as an empty string.
	return Data != nullptr ? CrcPrivate::StrihashUtf8(Data, Data + std::strlen(Data)) : 0;
}

uint32 FCrc::Strihash_DEPRECATED(const FString& Data)
{
	const std::string_view Bytes = Data.View();
	return CrcPrivate::StrihashUtf8(Bytes.data(), Bytes.data() + Bytes.size());
}
