/*
 * Writes into a caller's array at an offset, overwriting, extending or appending. While AppendTo
 * is set, inline writes grow the array without touching Offset, so methods that depend on Offset
 * call SyncOffset first, and those that move it call UpdateAppending afterwards.
 */
#include "Serialization/MemoryWriter.h"

#include <cstring>
#include <limits>

FMemoryWriter::FMemoryWriter(TArray<uint8>& InBytes, bool bIsPersistent, bool bSetOffset, FName InArchiveName)
	: Bytes(InBytes)
	, ArchiveName(InArchiveName)
{
	SetIsSaving(true);
	SetIsPersistent(bIsPersistent);
	if (bSetOffset)
	{
		Offset = Bytes.Num();
	}
	UpdateAppending();
}

void FMemoryWriter::Serialize(void* Data, int64 Num)
{
	SyncOffset();
	if (Num <= 0 || IsError())
	{
		return;
	}
	const int64 End = Offset + Num;
	// Tested before the int32 casts below, which would otherwise truncate.
	if (Num > std::numeric_limits<int32>::max() || End > std::numeric_limits<int32>::max())
	{
		UE_LOG(LogSerialization, Error, TEXT("%s: writing %lld bytes at offset %lld would exceed the 2 GiB a byte array holds"),
			*GetArchiveName(), static_cast<long long>(Num), static_cast<long long>(Offset));
		SetError();
		UpdateAppending();
		return;
	}
	const int64 OldNum = Bytes.Num();
	if (Offset == OldNum)
	{
		// Appending, the usual case: the array grows by the bytes themselves, nothing zero-filled first.
		Bytes.Append(static_cast<const uint8*>(Data), static_cast<int32>(Num));
	}
	else
	{
		// With 4 bytes held, offset 6 and Num 2, End is 8: four zeros are added, then bytes 6 and
		// 7 are overwritten.
		if (End > OldNum)
		{
			// A seek past the end leaves a gap; it reads back as zeros rather than leftover memory.
			Bytes.AddZeroed(static_cast<int32>(End - OldNum));
		}
		std::memcpy(Bytes.GetData() + Offset, Data, static_cast<size_t>(Num));
	}
	Offset = End;
	UpdateAppending();
}

int64 FMemoryWriter::Tell()
{
	SyncOffset();
	return Offset;
}

void FMemoryWriter::Seek(int64 InPos)
{
	SyncOffset();
	FMemoryArchive::Seek(InPos);
	UpdateAppending();
}

int64 FMemoryWriter::TotalSize()
{
	return Bytes.Num();
}

FString FMemoryWriter::GetArchiveName() const
{
	return ArchiveName.IsNone() ? FString(TEXT("FMemoryWriter")) : ArchiveName.ToString();
}

void FMemoryWriter::SyncOffset()
{
	// When nothing is lent, Offset may lie inside the array and must not jump to its end.
	if (InlineMemory.AppendTo)
	{
		Offset = Bytes.Num();
	}
}

void FMemoryWriter::UpdateAppending()
{
	InlineMemory.AppendTo = !IsError() && Offset == Bytes.Num() ? &Bytes : nullptr;
}
