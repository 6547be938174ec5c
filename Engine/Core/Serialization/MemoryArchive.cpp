/*
 * Moves the offset and copies bytes out under bounds checks; a refused seek or read leaves the
 * offset where it was.
 */
#include "Serialization/MemoryArchive.h"

#include <cstring>

void FMemoryArchive::Seek(int64 InPos)
{
	// Writers may seek past their end (the gap is zero-filled on the next write); readers may not.
	const int64 Size = TotalSize();
	if (InPos < 0 || (IsLoading() && InPos > Size))
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: seek to %lld is outside the %lld bytes of the stream"),
			*GetArchiveName(), static_cast<long long>(InPos), static_cast<long long>(Size));
		SetError();
		return;
	}
	Offset = InPos;
}

void FMemoryArchive::ReadFromMemory(const uint8* Source, int64 SourceSize, void* Data, int64 Num)
{
	if (Num <= 0)
	{
		return;
	}
	// Later reads after a failure still zero Data, so callers do not pick up uninitialised values.
	if (IsError())
	{
		std::memset(Data, 0, static_cast<size_t>(Num));
		return;
	}
	// Comparing with the remainder avoids overflow in Offset + Num. At offset 8 of 10 bytes, a
	// read of 3 fails because 2 remain.
	if (Offset < 0 || Offset > SourceSize || Num > SourceSize - Offset)
	{
		UE_LOG(LogSerialization, Warning, TEXT("%s: read of %lld bytes at offset %lld runs past the end of the %lld bytes"),
			*GetArchiveName(), static_cast<long long>(Num), static_cast<long long>(Offset), static_cast<long long>(SourceSize));
		SetError();
		std::memset(Data, 0, static_cast<size_t>(Num));
		return;
	}
	std::memcpy(Data, Source + Offset, static_cast<size_t>(Num));
	Offset += Num;
}
