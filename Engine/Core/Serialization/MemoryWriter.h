#pragma once

// Saving archive that writes into a caller's byte array, growing it as needed.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Serialization/MemoryArchive.h"
#include "UObject/NameTypes.h"

class CORE_API FMemoryWriter : public FMemoryArchive
{
public:
	/** bSetOffset appends to what Bytes already holds instead of overwriting it from the start. */
	FMemoryWriter(TArray<uint8>& InBytes, bool bIsPersistent = false, bool bSetOffset = false, FName InArchiveName = NAME_None);

	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override;
	virtual FString GetArchiveName() const override;

protected:
	TArray<uint8>& Bytes;
	FName ArchiveName;
};
