/*
 * Sets the writer up over the object's own array base, so whatever is serialized becomes its
 * elements.
 */
#include "Serialization/BufferArchive.h"

FBufferArchive::FBufferArchive(bool bIsPersistent, FName InArchiveName)
	: TArray<uint8>()
	, FMemoryWriter(static_cast<TArray<uint8>&>(*this), bIsPersistent, false, InArchiveName)
{
}

FString FBufferArchive::GetArchiveName() const
{
	return ArchiveName.IsNone() ? FString(TEXT("FBufferArchive")) : ArchiveName.ToString();
}
