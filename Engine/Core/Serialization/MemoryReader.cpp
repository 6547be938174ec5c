/*
 * Implements two loading archives that share ReadFromMemory's checks: one follows a caller's array
 * by reference, the other a view held by value.
 */
#include "Serialization/MemoryReader.h"

FMemoryReader::FMemoryReader(const TArray<uint8>& InBytes, bool bIsPersistent)
	: Bytes(InBytes)
{
	SetIsLoading(true);
	SetIsPersistent(bIsPersistent);
}

void FMemoryReader::Serialize(void* Data, int64 Num)
{
	// Refreshed on each call, since an array that has grown may have moved and left the lent
	// pointer stale.
	LendBytes(Bytes.GetData(), Bytes.Num());
	ReadFromMemory(Bytes.GetData(), Bytes.Num(), Data, Num);
}

int64 FMemoryReader::TotalSize()
{
	return Bytes.Num();
}

FString FMemoryReader::GetArchiveName() const
{
	return TEXT("FMemoryReader");
}

FMemoryReaderView::FMemoryReaderView(TArrayView<const uint8> InBytes, bool bIsPersistent)
	: Bytes(InBytes)
{
	SetIsLoading(true);
	SetIsPersistent(bIsPersistent);
	// The view stays the same afterwards, so lending once is enough.
	LendBytes(Bytes.GetData(), Bytes.Num());
}

void FMemoryReaderView::Serialize(void* Data, int64 Num)
{
	ReadFromMemory(Bytes.GetData(), Bytes.Num(), Data, Num);
}

int64 FMemoryReaderView::TotalSize()
{
	return Bytes.Num();
}

FString FMemoryReaderView::GetArchiveName() const
{
	return TEXT("FMemoryReaderView");
}
