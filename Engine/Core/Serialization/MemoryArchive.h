#pragma once

// Shared base of the archives that work on bytes held in memory: a plain offset into them.

#include "CoreTypes.h"
#include "Serialization/Archive.h"

class CORE_API FMemoryArchive : public FArchive
{
public:
	virtual int64 Tell() override { return Offset; }
	virtual void Seek(int64 InPos) override;

protected:
	FMemoryArchive() = default;

	/** Copies Num bytes at the offset out of Source; a short or failed source zero-fills Data and sets the error flag. */
	void ReadFromMemory(const uint8* Source, int64 SourceSize, void* Data, int64 Num);

	// Lets SerializeInline read these bytes at the offset; a reader over an array the caller may
	// still be filling lends them on its first read, and again on every read that is not inline.
	void LendBytes(const uint8* Source, int64 SourceSize)
	{
		InlineMemory.ReadData = Source;
		InlineMemory.ReadSize = SourceSize;
		InlineMemory.ReadOffset = &Offset;
	}

	int64 Offset = 0;
};
