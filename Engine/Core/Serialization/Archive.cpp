/*
 * Holds the base archive's default behaviour and the stream formats of bool, strings, names and
 * texts. Each operator serves both directions: IsLoading picks the branch, and the bytes go
 * through the archive's Serialize or its inline shortcut. Failure is carried by the archive's
 * error flag, which stays set until cleared, so loaders test it after reading and before they use
 * what was read. Strings are the base layer: names are sent as one string, texts as flags, a
 * storage kind and one or three strings.
 */
#include "Serialization/Archive.h"

#include "Containers/StringConv.h"

#include <limits>

DEFINE_LOG_CATEGORY(LogSerialization);

void FArchive::Serialize(void* /*Data*/, int64 /*Num*/)
{
}

int64 FArchive::Tell()
{
	return INDEX_NONE;
}

int64 FArchive::TotalSize()
{
	return INDEX_NONE;
}

void FArchive::Seek(int64 /*InPos*/)
{
}

// Without a position the answer is false, so a loop that waits for the end needs an archive that
// overrides Tell and TotalSize.
bool FArchive::AtEnd()
{
	const int64 Pos = Tell();
	return Pos != INDEX_NONE && Pos >= TotalSize();
}

void FArchive::Flush()
{
}

bool FArchive::Close()
{
	return !IsError();
}

FString FArchive::GetArchiveName() const
{
	return TEXT("FArchive");
}

bool FArchive::IsLoadCountSafe(int64 Count, int64 MinSerializedBytesPerElement, int64 MemoryBytesPerElement, const TCHAR* What)
{
	if (IsError())
	{
		return false;
	}
	// The upper bound matters because callers narrow the accepted count to the int32 that arrays
	// are sized with.
	if (Count < 0 || Count > std::numeric_limits<int32>::max())
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: %s count %lld is not a valid size"), *GetArchiveName(), What,
			static_cast<long long>(Count));
		SetError();
		return false;
	}
	if (Count == 0)
	{
		return true;
	}
	const int64 MemoryBytes = MemoryBytesPerElement > 0 ? MemoryBytesPerElement : 1;
	// Dividing the limit avoids the overflow that Count * MemoryBytes could cause. With the
	// default 536870912 bytes and 16-byte elements, 33554432 elements pass and one more is
	// refused.
	if (ArMaxSerializeSize > 0 && Count > ArMaxSerializeSize / MemoryBytes)
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: %s count %lld would need more than the %lld bytes allowed"),
			*GetArchiveName(), What, static_cast<long long>(Count), static_cast<long long>(ArMaxSerializeSize));
		SetError();
		return false;
	}
	const int64 Size = TotalSize();
	const int64 Pos = Tell();
	// Archives that report INDEX_NONE for size or position skip this test and rely on the memory
	// limit alone.
	if (Size >= 0 && Pos >= 0)
	{
		const int64 Remaining = Size > Pos ? Size - Pos : 0;
		const int64 MinBytes = MinSerializedBytesPerElement > 0 ? MinSerializedBytesPerElement : 1;
		// With 10 bytes left and at least 4 per element, 10 / 4 gives 2, so a count of 3 is
		// refused.
		if (Count > Remaining / MinBytes)
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: %s count %lld cannot fit in the %lld bytes left"),
				*GetArchiveName(), What, static_cast<long long>(Count), static_cast<long long>(Remaining));
			SetError();
			return false;
		}
	}
	return true;
}

FArchive& operator<<(FArchive& Ar, bool& Value)
{
	uint32 Raw = Value ? 1 : 0;
	Ar << Raw;
	// Saving never assigns Value, so a bool reached through a const_cast is only read.
	if (Ar.IsLoading())
	{
		if (Raw > 1)
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: bool holds %u instead of 0 or 1"), *Ar.GetArchiveName(), Raw);
			Ar.SetError();
			Raw = 0;
		}
		Value = Raw != 0;
	}
	return Ar;
}

namespace ArchivePrivate
{
void SaveString(FArchive& Ar, const FString& Value)
{
	// The count's sign tells LoadString the encoding. "abc" is written as count 4, three bytes and
	// a zero, 8 bytes in all.
	const int32 Len = Value.NumBytes();
	if (Len == 0)
	{
		int32 Count = 0;
		Ar << Count;
		return;
	}
	if (IsPureAnsi(Value))
	{
		// Len + 1 would overflow int32 here.
		if (Len == std::numeric_limits<int32>::max())
		{
			Ar.SetError();
			return;
		}
		int32 Count = Len + 1;
		Ar << Count;
		// Serialize takes a mutable pointer because it serves both directions; when saving it is
		// the source.
		Ar.Serialize(const_cast<TCHAR*>(*Value), Len);
		uint8 Terminator = 0;
		Ar << Terminator;
		return;
	}
	// The terminator is added before counting, so "é" becomes two units: count -2, then 4 bytes.
	TArray<UTF16CHAR> Units = StringToUtf16(Value);
	Units.Add(0);
	int32 Count = -Units.Num();
	Ar << Count;
	Ar.Serialize(Units.GetData(), int64(Units.Num()) * int64(sizeof(UTF16CHAR)));
}

// Reads the stream's string into Value, which stays empty on any failure. Text ends at the first
// zero character, as it would in the engine's character arrays.
void LoadString(FArchive& Ar, FString& Value)
{
	Value = FString();
	int32 Count = 0;
	Ar << Count;
	if (Count == 0 || Ar.IsError())
	{
		return;
	}
	if (Count > 0)
	{
		if (!Ar.IsLoadCountSafe(Count, 1, 1, TEXT("string")))
		{
			return;
		}
		TArray<uint8> Raw;
		Raw.SetNumUninitialized(Count);
		Ar.Serialize(Raw.GetData(), Count);
		if (Ar.IsError())
		{
			return;
		}
		// Count is at least 1 here, so the index is valid.
		if (Raw[Count - 1] != 0)
		{
			UE_LOG(LogSerialization, Warning, TEXT("%s: 8-bit string of %d characters lacks its terminating zero"),
				*Ar.GetArchiveName(), Count);
			Ar.SetError();
			return;
		}
		// 8-bit strings are Latin-1, so a byte at or above 128 is that code point.
		FString Result;
		Result.Reserve(Count - 1);
		// Bytes 65, 0, 66, 0 load as the single character "A": the terminator test looks only at
		// the last byte, and the text ends at the first zero.
		for (int32 Index = 0; Index < Count && Raw[Index] != 0; ++Index)
		{
			StringConv::AppendCodepoint(Result, Raw[Index]);
		}
		Value = MoveTemp(Result);
		return;
	}
	// Widened first: negating INT32_MIN in 32 bits overflows.
	const int64 NumUnits = -int64(Count);
	if (!Ar.IsLoadCountSafe(NumUnits, sizeof(UTF16CHAR), sizeof(UTF16CHAR), TEXT("string")))
	{
		return;
	}
	TArray<UTF16CHAR> Raw;
	Raw.SetNumUninitialized(static_cast<int32>(NumUnits));
	Ar.Serialize(Raw.GetData(), NumUnits * int64(sizeof(UTF16CHAR)));
	if (Ar.IsError())
	{
		return;
	}
	if (Raw[Raw.Num() - 1] != 0)
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: UTF-16 string of %lld units lacks its terminating zero"),
			*Ar.GetArchiveName(), static_cast<long long>(NumUnits));
		Ar.SetError();
		return;
	}
	int32 Len = 0;
	// Needs no bounds test, because the last unit was just found to be zero.
	while (Raw[Len] != 0)
	{
		++Len;
	}
	Value = Utf16ToString(Raw.GetData(), Len);
}
}

FArchive& operator<<(FArchive& Ar, FString& Value)
{
	if (Ar.IsLoading())
	{
		ArchivePrivate::LoadString(Ar, Value);
	}
	else
	{
		ArchivePrivate::SaveString(Ar, Value);
	}
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FName& Value)
{
	// Loading starts from an empty string, and a failed load leaves the default name rather than
	// the previous one.
	FString Text = Ar.IsLoading() ? FString() : Value.ToString();
	Ar << Text;
	if (Ar.IsLoading())
	{
		Value = Ar.IsError() ? FName() : FName(*Text);
	}
	return Ar;
}

namespace ArchivePrivate
{
// How a text is stored: its string as shown, or the namespace, key and source it is translated from.
enum class ETextStorage : int8
{
	String = -1,
	Localized = 0,
};
}

FArchive& operator<<(FArchive& Ar, FText& Value)
{
	using ArchivePrivate::ETextStorage;
	if (!Ar.IsLoading())
	{
		uint32 Flags = FTextInspector::GetFlags(Value);
		const TOptional<FString> Namespace = FTextInspector::GetNamespace(Value);
		const TOptional<FString> Key = FTextInspector::GetKey(Value);
		// Both parts are needed to look a translation up again; with either one absent, only the
		// displayed string is kept.
		int8 Storage = static_cast<int8>(Namespace.IsSet() && Key.IsSet() ? ETextStorage::Localized : ETextStorage::String);
		// Four bytes of flags, one of storage kind and a string count of four give the 9-byte
		// minimum that MinSerializedSize returns for FText.
		Ar << Flags;
		Ar << Storage;
		if (Storage == static_cast<int8>(ETextStorage::Localized))
		{
			FString Source = FTextInspector::GetSourceString(Value);
			Ar << ArchivePrivate::AsMutable(Namespace.GetValue());
			Ar << ArchivePrivate::AsMutable(Key.GetValue());
			Ar << Source;
		}
		else
		{
			Ar << ArchivePrivate::AsMutable(Value.ToString());
		}
		return Ar;
	}

	uint32 Flags = 0;
	int8 Storage = 0;
	Ar << Flags;
	Ar << Storage;
	// Cleared before the first early return, so no failed load leaves the old text in place.
	Value = FText::GetEmpty();
	if (Ar.IsError())
	{
		return Ar;
	}
	if (Storage == static_cast<int8>(ETextStorage::Localized))
	{
		FString Namespace;
		FString Key;
		FString Source;
		Ar << Namespace;
		Ar << Key;
		Ar << Source;
		if (!Ar.IsError())
		{
			Value = FText::AsLocalizable_Advanced(Namespace, Key, Source);
		}
	}
	else if (Storage == static_cast<int8>(ETextStorage::String))
	{
		FString Display;
		Ar << Display;
		if (!Ar.IsError() && !Display.IsEmpty())
		{
			// CultureInvariant is the only stored flag that affects the result, and only for this
			// kind; localised texts read the flags just to keep the stream in step.
			Value = (Flags & ETextFlag::CultureInvariant) != 0 ? FText::AsCultureInvariant(MoveTemp(Display)) : FText::FromString(MoveTemp(Display));
		}
	}
	else
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: text has unknown storage kind %d"), *Ar.GetArchiveName(), int32(Storage));
		Ar.SetError();
	}
	return Ar;
}
