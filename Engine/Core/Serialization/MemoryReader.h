#pragma once

// Loading archives over bytes in memory; reading past the end fails softly (error flag, zeros).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ArrayView.h"
#include "Serialization/MemoryArchive.h"

/** Reads a byte array the caller keeps alive for the reader's lifetime. */
class CORE_API FMemoryReader : public FMemoryArchive
{
public:
	explicit FMemoryReader(const TArray<uint8>& InBytes, bool bIsPersistent = false);

	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override;
	virtual FString GetArchiveName() const override;

private:
	const TArray<uint8>& Bytes;
};

/** Reads bytes that are not in a TArray of their own (a slice of one, or pointer and size). */
class CORE_API FMemoryReaderView : public FMemoryArchive
{
public:
	explicit FMemoryReaderView(TArrayView<const uint8> InBytes, bool bIsPersistent = false);

	virtual void Serialize(void* Data, int64 Num) override;
	virtual int64 TotalSize() override;
	virtual FString GetArchiveName() const override;

private:
	TArrayView<const uint8> Bytes;
};
