#pragma once

// A byte array that is also the saving archive writing into it: serialise, then use the bytes.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Serialization/MemoryWriter.h"
#include "UObject/NameTypes.h"

// The array base comes first so it is fully built before the writer takes a reference to it.
class CORE_API FBufferArchive : public TArray<uint8>, public FMemoryWriter
{
public:
	explicit FBufferArchive(bool bIsPersistent = false, FName InArchiveName = NAME_None);

	FBufferArchive(const FBufferArchive&) = delete;
	FBufferArchive& operator=(const FBufferArchive&) = delete;

	virtual FString GetArchiveName() const override;
};
