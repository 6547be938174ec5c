#pragma once

// Saving archive that writes into a caller's byte array, growing it as needed. While it writes at
// the array's end it lends the array to SerializeInline, so small values are appended inline; its
// offset then follows the array's size.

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
	virtual int64 Tell() override;
	virtual void Seek(int64 InPos) override;
	virtual int64 TotalSize() override;
	virtual FString GetArchiveName() const override;

protected:
	void SyncOffset();
	void UpdateAppending();

	TArray<uint8>& Bytes;
	FName ArchiveName;
};
