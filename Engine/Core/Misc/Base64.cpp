/*
 * Converts between bytes and Base64 text by way of 24-bit groups: three bytes on one side, four
 * 6-bit characters on the other. The Encode overloads all end in the pointer version, and both
 * Decode overloads go through DecodeBytes, which builds its result apart from the output.
 */
#include "Misc/Base64.h"

#include <string>

namespace Base64Private
{
	constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

	// 0-63 for alphabet characters, 0xFF for everything else.
	struct FDecodeTable
	{
		uint8 Values[256];
		constexpr FDecodeTable() : Values()
		{
			for (uint8& Value : Values)
			{
				Value = 0xFF;
			}
			for (int32 Index = 0; Index < 64; ++Index)
			{
				// Inverts Alphabet at compile time. '=' keeps 0xFF, so padding outside the counted
				// tail is rejected like any other foreign character.
				Values[uint8(Alphabet[Index])] = uint8(Index);
			}
		}
	};
	constexpr FDecodeTable DecodeTable;

	bool DecodeBytes(std::string_view Text, TArray<uint8>& Out)
	{
		if (Text.size() % 4 != 0)
		{
			return false;
		}
		// At most two trailing '=' count as padding; in "====" the first two are still looked up
		// and fail.
		SIZE_T Padding = 0;
		if (!Text.empty() && Text.back() == '=')
		{
			Padding = (Text.size() >= 2 && Text[Text.size() - 2] == '=') ? 2 : 1;
		}
		TArray<uint8> Decoded;
		Decoded.Reserve(int32(Text.size() / 4 * 3));
		for (SIZE_T Quad = 0; Quad < Text.size(); Quad += 4)
		{
			const bool bLast = Quad + 4 == Text.size();
			const SIZE_T Significant = bLast ? 4 - Padding : 4;
			uint32 Bits = 0;
			for (SIZE_T Index = 0; Index < 4; ++Index)
			{
				uint32 Value = 0;
				if (Index < Significant)
				{
					// The cast to uint8 matters where char is signed, as bytes from 0x80 up would
					// otherwise index below the table.
					Value = DecodeTable.Values[uint8(Text[Quad + Index])];
					if (Value == 0xFF)
					{
						return false;
					}
				}
				// Padding shifts in zero bits, so each group fills 24 bits: "TWE=" gives 0x4D6100,
				// of which the bytes 0x4D and 0x61 are kept.
				Bits = (Bits << 6) | Value;
			}
			Decoded.Add(uint8(Bits >> 16));
			if (Significant > 2)
			{
				Decoded.Add(uint8(Bits >> 8));
			}
			if (Significant > 3)
			{
				Decoded.Add(uint8(Bits));
			}
		}
		// Assigned only after the whole text has decoded, so a failure midway leaves Out
		// untouched. Empty text succeeds with an empty array.
		Out = MoveTemp(Decoded);
		return true;
	}
}

FString FBase64::Encode(const uint8* Source, uint32 Length)
{
	using namespace Base64Private;
	std::string Out;
	Out.reserve(GetEncodedDataSize(Length));
	uint32 Index = 0;
	for (; Index + 3 <= Length; Index += 3)
	{
		const uint32 Bits = (uint32(Source[Index]) << 16) | (uint32(Source[Index + 1]) << 8) | Source[Index + 2];
		Out += Alphabet[(Bits >> 18) & 63];
		Out += Alphabet[(Bits >> 12) & 63];
		Out += Alphabet[(Bits >> 6) & 63];
		Out += Alphabet[Bits & 63];
	}
	// One or two bytes may remain. One gives two characters and "==", two give three characters
	// and "=": 0x4D alone becomes "TQ==".
	const uint32 Left = Length - Index;
	if (Left > 0)
	{
		const uint32 Bits = (uint32(Source[Index]) << 16) | (Left > 1 ? uint32(Source[Index + 1]) << 8 : 0u);
		Out += Alphabet[(Bits >> 18) & 63];
		Out += Alphabet[(Bits >> 12) & 63];
		Out += Left > 1 ? Alphabet[(Bits >> 6) & 63] : '=';
		Out += '=';
	}
	return FString(std::move(Out));
}

FString FBase64::Encode(const TArray<uint8>& Source)
{
	return Encode(Source.GetData(), uint32(Source.Num()));
}

FString FBase64::Encode(const FString& Source)
{
	const std::string_view Bytes = Source.View();
	return Encode(reinterpret_cast<const uint8*>(Bytes.data()), uint32(Bytes.size()));
}

bool FBase64::Decode(const FString& Source, TArray<uint8>& Dest)
{
	return Base64Private::DecodeBytes(Source.View(), Dest);
}

bool FBase64::Decode(const FString& Source, FString& Dest)
{
	TArray<uint8> Bytes;
	if (!Base64Private::DecodeBytes(Source.View(), Bytes))
	{
		return false;
	}
	Dest = FString(std::string_view(reinterpret_cast<const char*>(Bytes.GetData()), SIZE_T(Bytes.Num())));
	return true;
}
