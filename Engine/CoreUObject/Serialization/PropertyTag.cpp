/*
 * Reads and writes property tags in a compact form: name text, then array index and value size as
 * variable-length integers. A tag named None is the name alone and ends the list. The readers
 * report bad data by setting the archive's error flag, so callers of the tag operator must check
 * that flag before using the tag.
 */
#include "Serialization/PropertyTag.h"

#include "Logging/LogMacros.h"
#include "Serialization/Archive.h"

#include <limits>

namespace CompactEncoding
{
// Stores seven bits per byte, lowest first, with the top bit meaning that more follow: 300 becomes
// 0xAC 0x02. Out needs room for ten bytes in the worst case.
int32 EncodeVarUInt(uint64 Value, uint8* Out)
{
	int32 Num = 0;
	while (Value >= 0x80)
	{
		Out[Num++] = uint8(Value) | 0x80;
		Value >>= 7;
	}
	Out[Num++] = uint8(Value);
	return Num;
}

void WriteVarUInt(FArchive& Ar, uint64 Value)
{
	if (Value < 0x80)
	{
		uint8 Byte = uint8(Value);
		Ar.SerializeInline(&Byte, 1);
		return;
	}
	uint8 Bytes[MaxVarUIntBytes];
	Ar.SerializeInline(Bytes, EncodeVarUInt(Value, Bytes));
}

bool ReadVarUInt(FArchive& Ar, uint64& OutValue)
{
	OutValue = 0;
	for (int32 Shift = 0; Shift < 64; Shift += 7)
	{
		uint8 Byte = 0;
		Ar.SerializeInline(&Byte, 1);
		if (Ar.IsError())
		{
			OutValue = 0;
			return false;
		}
		// Nine bytes have supplied 63 bits, so the tenth may add just one; a larger value or a
		// continuation bit is an error.
		if (Shift == 63 && Byte > 1)
		{
			break;
		}
		OutValue |= uint64(Byte & 0x7F) << Shift;
		if ((Byte & 0x80) == 0)
		{
			return true;
		}
	}
	UE_LOG(LogSerialization, Warning, TEXT("%s: a number in the stream runs over 64 bits"), *Ar.GetArchiveName());
	Ar.SetError();
	OutValue = 0;
	return false;
}

void WriteString(FArchive& Ar, const TCHAR* Bytes, int32 NumBytes)
{
	WriteVarUInt(Ar, uint64(NumBytes));
	if (NumBytes > 0)
	{
		Ar.SerializeInline(const_cast<TCHAR*>(Bytes), NumBytes);
	}
}

bool ReadString(FArchive& Ar, FString& OutValue, int64 MaxBytes)
{
	OutValue = FString();
	uint64 NumBytes = 0;
	if (!ReadVarUInt(Ar, NumBytes))
	{
		return false;
	}
	if (NumBytes == 0)
	{
		return true;
	}
	// The length comes from the stream, so it is checked before anything is allocated or narrowed
	// to int32.
	if (NumBytes > uint64(MaxBytes) || !Ar.IsLoadCountSafe(int64(NumBytes), 1, 1, TEXT("string")))
	{
		// Logs only if the count check has not already failed the archive.
		if (!Ar.IsError())
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: string of %llu bytes is longer than the %lld allowed"), *Ar.GetArchiveName(),
				static_cast<unsigned long long>(NumBytes), static_cast<long long>(MaxBytes));
			Ar.SetError();
		}
		return false;
	}
	if (const uint8* InPlace = Ar.ReadInPlace(int64(NumBytes)))
	{
		OutValue = FString(int32(NumBytes), reinterpret_cast<const TCHAR*>(InPlace));
		return true;
	}
	std::string Bytes(size_t(NumBytes), '\0');
	Ar.Serialize(Bytes.data(), int64(NumBytes));
	if (Ar.IsError())
	{
		return false;
	}
	OutValue = FString(std::move(Bytes));
	return true;
}
}

FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag)
{
	if (!Ar.IsLoading())
	{
		FString NameText = Tag.Name.ToString();
		CompactEncoding::WriteString(Ar, *NameText, NameText.NumBytes());
		if (Tag.Name.IsNone())
		{
			return Ar;
		}
		CompactEncoding::WriteVarUInt(Ar, uint64(Tag.ArrayIndex));
		CompactEncoding::WriteVarUInt(Ar, uint64(Tag.Size));
		return Ar;
	}

	Tag = FPropertyTag();
	FString NameText;
	if (!CompactEncoding::ReadString(Ar, NameText, NAME_SIZE - 1))
	{
		return Ar;
	}
	if (NameText.IsEmpty())
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: a property tag has no name"), *Ar.GetArchiveName());
		Ar.SetError();
		return Ar;
	}
	// Compared as text, since the lookup below also gives None for a name the table does not know.
	if (NameText.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		Tag.bEndOfList = true;
		return Ar;
	}
	// Does not add unknown names to the table. Index and size are still read, so the caller knows
	// how many bytes the value takes.
	Tag.Name = FName(NameText, FNAME_Find);
	uint64 ArrayIndex = 0;
	uint64 Size = 0;
	if (!CompactEncoding::ReadVarUInt(Ar, ArrayIndex) || !CompactEncoding::ReadVarUInt(Ar, Size))
	{
		return Ar;
	}
	// Both fields are int32 in the tag, so larger values are refused before the casts.
	constexpr uint64 MaxCount = uint64(std::numeric_limits<int32>::max());
	if (ArrayIndex > MaxCount || Size > MaxCount)
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: tag of %s claims index %llu and %llu bytes"), *Ar.GetArchiveName(), *NameText,
			static_cast<unsigned long long>(ArrayIndex), static_cast<unsigned long long>(Size));
		Ar.SetError();
		return Ar;
	}
	Tag.ArrayIndex = int32(ArrayIndex);
	Tag.Size = int32(Size);
	return Ar;
}
