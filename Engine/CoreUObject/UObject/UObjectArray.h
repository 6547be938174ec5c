#pragma once

// The global object array: every live object has a slot (its index) with a serial number that
// changes whenever the slot is reused, so index + serial identify an object for weak pointers.
// Slots live in fixed chunks that never move, so other threads may read them while objects are made.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

#include <atomic>
#include <mutex>
#include <vector>

class UObjectBase;

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	std::atomic<int32> Flags{0};
	std::atomic<int32> SerialNumber{0};

	bool HasAnyFlags(EInternalObjectFlags InFlags) const { return (Flags.load(std::memory_order_relaxed) & int32(InFlags)) != 0; }
	void SetFlags(EInternalObjectFlags InFlags) { Flags.fetch_or(int32(InFlags), std::memory_order_relaxed); }
	void ClearFlags(EInternalObjectFlags InFlags) { Flags.fetch_and(~int32(InFlags), std::memory_order_relaxed); }
	EInternalObjectFlags GetFlags() const { return EInternalObjectFlags(Flags.load(std::memory_order_relaxed)); }

	bool IsGarbage() const { return HasAnyFlags(EInternalObjectFlags::Garbage); }
	bool IsRootSet() const { return HasAnyFlags(EInternalObjectFlags::RootSet); }
	bool IsUnreachable() const { return HasAnyFlags(EInternalObjectFlags::Unreachable); }
	int32 GetSerialNumber() const { return SerialNumber.load(std::memory_order_acquire); }
};

class COREUOBJECT_API FUObjectArray
{
public:
	static constexpr int32 NumElementsPerChunk = 64 * 1024;
	static constexpr int32 MaxChunks = 1024;

	constexpr FUObjectArray() = default;
	FUObjectArray(const FUObjectArray&) = delete;
	FUObjectArray& operator=(const FUObjectArray&) = delete;

	// Gives Object a slot (a freed one first) with a fresh serial number; returns its index.
	int32 AllocateIndex(UObjectBase* Object);
	// Empties the slot; weak pointers to the old occupant no longer match it.
	void FreeIndex(int32 Index);

	// The slot at Index, or null when Index was never handed out. Every validity test of an
	// object asks it, so it is inline.
	FUObjectItem* IndexToObject(int32 Index) const
	{
		if (!IsValidIndex(Index))
		{
			return nullptr;
		}
		FUObjectItem* Chunk = Chunks[Index / NumElementsPerChunk].load(std::memory_order_acquire);
		return Chunk ? &Chunk[Index % NumElementsPerChunk] : nullptr;
	}
	FUObjectItem* ObjectToObjectItem(const UObjectBase* Object) const;
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < NumElements.load(std::memory_order_acquire); }

	// Slots handed out so far (live and free); iterate 0..GetObjectArrayNum() and skip empty slots.
	int32 GetObjectArrayNum() const { return NumElements.load(std::memory_order_acquire); }
	// Live objects.
	int32 GetObjectArrayNumMinusAvailable() const;

private:
	std::atomic<FUObjectItem*> Chunks[MaxChunks] = {};
	std::atomic<int32> NumElements{0};
	std::atomic<int32> NextSerial{1};
	mutable std::mutex Mutex;
	std::vector<int32> FreeIndices;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
