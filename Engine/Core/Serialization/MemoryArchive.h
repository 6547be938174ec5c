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

	int64 Offset = 0;
};
