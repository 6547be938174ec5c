/*
 * Hands out slots for objects and takes them back. AllocateIndex prefers the most recently freed
 * slot and otherwise grows the array by one, adding a chunk when the index enters a new one. Both
 * changes run under the mutex, while lookups go through atomics without it.
 */
#include "UObject/UObjectArray.h"

#include "UObject/UObjectBase.h"

constinit FUObjectArray GUObjectArray;

int32 FUObjectArray::AllocateIndex(UObjectBase* Object)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	int32 Index;
	if (!FreeIndices.empty())
	{
		Index = FreeIndices.back();
		FreeIndices.pop_back();
	}
	else
	{
		Index = NumElements.load(std::memory_order_relaxed);
		const int32 ChunkIndex = Index / NumElementsPerChunk;
		checkf(ChunkIndex < MaxChunks, "Too many objects");
		if (!Chunks[ChunkIndex].load(std::memory_order_acquire))
		{
			Chunks[ChunkIndex].store(new FUObjectItem[NumElementsPerChunk], std::memory_order_release);
		}
		// Published after the chunk pointer, so a reader that accepts this index also finds its
		// chunk.
		NumElements.store(Index + 1, std::memory_order_release);
	}
	FUObjectItem* Item = IndexToObject(Index);
	Item->Object = Object;
	Item->Flags.store(0, std::memory_order_relaxed);
	Item->SerialNumber.store(NextSerial.fetch_add(1, std::memory_order_relaxed), std::memory_order_release);
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	FUObjectItem* Item = IndexToObject(Index);
	if (!Item)
	{
		return;
	}
	// Serials are handed out from 1, so zero marks an empty slot.
	Item->SerialNumber.store(0, std::memory_order_release);
	Item->Object = nullptr;
	Item->Flags.store(0, std::memory_order_relaxed);
	FreeIndices.push_back(Index);
}

FUObjectItem* FUObjectArray::ObjectToObjectItem(const UObjectBase* Object) const
{
	if (!Object)
	{
		return nullptr;
	}
	FUObjectItem* Item = IndexToObject(Object->GetUniqueID());
	return Item && Item->Object == Object ? Item : nullptr;
}

int32 FUObjectArray::GetObjectArrayNumMinusAvailable() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return NumElements.load(std::memory_order_relaxed) - int32(FreeIndices.size());
}
