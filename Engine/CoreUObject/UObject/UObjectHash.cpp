/*
 * Links each hashed object into a list by name, a list by outer and name, and its outer's chain of
 * inners, and answers searches from these. HashObject and UnhashObject find the lists through the
 * object's current outer and name, so an object must be unhashed before either changes and hashed
 * again afterwards. These lists and the walks over them are guarded by one recursive mutex.
 * Searches by class take another path and scan the global object array. The ForEach functions
 * gather their matches into an array first and call the operation afterwards.
 */
#include "UObject/UObjectHash.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <mutex>
#include <vector>

namespace UObjectHashPrivate
{
struct FNameKeyHash
{
	size_t operator()(FName Name) const { return GetTypeHash(Name); }
};

struct FOuterAndName
{
	const UObjectBase* Outer = nullptr;
	FName Name;

	bool operator==(const FOuterAndName& Other) const { return Outer == Other.Outer && Name == Other.Name; }
};

struct FOuterAndNameHash
{
	size_t operator()(const FOuterAndName& Key) const
	{
		// The address is multiplied before the XOR so that its differences reach the high bits as
		// well; HomeOf then mixes the combined value once more.
		const uint64 OuterBits = static_cast<uint64>(reinterpret_cast<UPTRINT>(Key.Outer));
		return size_t((OuterBits * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64>(GetTypeHash(Key.Name)));
	}
};

// Heads of the lists by key, in one open-addressed array: nearly every object has an outer and
// name of its own (and every actor a name of its own), so a node per key would cost an allocation,
// a free and a scattered read per object. Linear probing; removal shifts later entries back, so
// no tombstones build up.
template<typename FKey, typename FHash>
class TListHeads
{
public:
	// Finds or makes the entry for Key. For a new key the returned head is still null, and a null
	// head marks a free slot, so the caller must store an object in it at once. The reference dies
	// with the next insertion or removal, which may move the slots.
	UObjectBase*& operator[](const FKey& Key)
	{
		// Keeps the array at most half full, so a probe always meets an empty slot and ends. With
		// 64 slots the 33rd key gives 2 * 33 = 66 and doubles the array; with no slots the first
		// key gives 2 > 0 and creates them.
		if (2 * (Num + 1) > Slots.size())
		{
			Grow();
		}
		size_t Index = Find(Key);
		if (!Slots[Index].Head)
		{
			Slots[Index].Key = Key;
			++Num;
		}
		return Slots[Index].Head;
	}

	UObjectBase* FindHead(const FKey& Key) const
	{
		// An empty array must be caught here, since Find would compute its mask from size 0.
		return Slots.empty() ? nullptr : Slots[Find(Key)].Head;
	}

	// The key's list head; it must be present.
	UObjectBase*& HeadOf(const FKey& Key)
	{
		const size_t Index = Find(Key);
		check(Slots[Index].Head);
		return Slots[Index].Head;
	}

	// The key must be present. Entries after it in the same run are moved back where needed,
	// because a lookup stops at the first empty slot and would otherwise miss them.
	void Remove(const FKey& Key)
	{
		size_t Hole = Find(Key);
		check(Slots[Hole].Head);
		const size_t Mask = Slots.size() - 1;
		for (size_t Next = (Hole + 1) & Mask; Slots[Next].Head; Next = (Next + 1) & Mask)
		{
			// An entry may fill the hole if its home is not between the hole and itself.
			const size_t Home = HomeOf(Slots[Next].Key);
			// Both distances are masked, so they hold across the end of the array. With 64 slots,
			// hole 62 and Next 1, an entry with home 62 is 3 from home and 3 from the hole, so it
			// moves; one with home 63 is 2 from home and stays, as slot 62 lies before its home.
			if (((Next - Home) & Mask) >= ((Next - Hole) & Mask))
			{
				Slots[Hole] = Slots[Next];
				Hole = Next;
			}
		}
		Slots[Hole] = FSlot();
		--Num;
	}

	// Visits in slot order, which says nothing about age. Visit must not add or remove keys, as
	// that would move the slots under the loop.
	template<typename FVisit>
	void ForEach(FVisit&& Visit) const
	{
		for (const FSlot& Slot : Slots)
		{
			if (Slot.Head)
			{
				Visit(Slot.Key, Slot.Head);
			}
		}
	}

private:
	struct FSlot
	{
		FKey Key;
		UObjectBase* Head = nullptr;
	};
	std::vector<FSlot> Slots;
	size_t Num = 0;

	// 64 minus the base-2 logarithm of the slot count: 64 slots give 58, leaving the top 6 bits as
	// a home from 0 to 63. It is 64 only while there are no slots, when HomeOf must not be called,
	// since shifting a 64-bit value by 64 is undefined.
	int32 Shift = 64;

	// Keys holding object addresses hash with weak low bits: take the top bits of a
	// multiplicative mix instead.
	size_t HomeOf(const FKey& Key) const
	{
		return size_t((uint64(FHash()(Key)) * 0x9E3779B97F4A7C15ull) >> Shift);
	}

	// The slot holding Key, or the empty slot where it would go.
	size_t Find(const FKey& Key) const
	{
		const size_t Mask = Slots.size() - 1;
		size_t Index = HomeOf(Key);
		while (Slots[Index].Head && !(Slots[Index].Key == Key))
		{
			Index = (Index + 1) & Mask;
		}
		return Index;
	}

	// Starts at 64 slots and doubles, so the size stays a power of two, as the masks and Shift
	// require.
	void Grow()
	{
		std::vector<FSlot> Old = std::move(Slots);
		Slots.assign(Old.empty() ? 64 : Old.size() * 2, FSlot());
		// Must be set before the entries are put back, because Find takes their new homes from it.
		Shift = int32(64 - FMath::FloorLog2_64(uint64(Slots.size())));
		for (const FSlot& Slot : Old)
		{
			if (Slot.Head)
			{
				Slots[Find(Slot.Key)] = Slot;
			}
		}
	}
};

// Objects by name (for searches in any outer) and by outer and name together, so that many
// objects sharing one name under different outers (every actor's "Root") stay cheap to find.
// Each key heads an intrusive list through the objects, newest first; a key goes when its list
// empties, so freeing objects costs the same whatever names they share.
struct FTables
{
	// Recursive, so a thread that holds it can call another function here that locks it again.
	std::recursive_mutex Mutex;
	TListHeads<FName, FNameKeyHash> ByName;
	TListHeads<FOuterAndName, FOuterAndNameHash> ByOuterAndName;
};

using FLink = UObjectBase* UObjectBase::*;

// Next and Prev choose which pair of link members to use, so one routine serves both tables. Head
// stays a valid reference throughout because nothing else touches the map in between.
template<typename FMap, typename FKey>
void LinkFirst(FMap& Map, const FKey& Key, UObjectBase* Object, FLink Next, FLink Prev)
{
	UObjectBase*& Head = Map[Key];
	Object->*Prev = nullptr;
	Object->*Next = Head;
	if (Head)
	{
		Head->*Prev = Object;
	}
	Head = Object;
}

// Key must be the one Object was linked under. An object with a predecessor is taken out through
// its neighbours alone; only the first in a list needs a map lookup.
template<typename FMap, typename FKey>
void Unlink(FMap& Map, const FKey& Key, UObjectBase* Object, FLink Next, FLink Prev)
{
	if (UObjectBase* Before = Object->*Prev)
	{
		Before->*Next = Object->*Next;
	}
	else
	{
		UObjectBase*& Head = Map.HeadOf(Key);
		check(Head == Object);
		if (Object->*Next)
		{
			Head = Object->*Next;
		}
		else
		{
			// Head refers to a slot that Remove may clear or refill, so it must not be used after
			// this call.
			Map.Remove(Key);
		}
	}
	if (UObjectBase* After = Object->*Next)
	{
		After->*Prev = Object->*Prev;
	}
	Object->*Next = nullptr;
	Object->*Prev = nullptr;
}


// A local static is built on the first call, so objects hashed during static initialization
// already find working tables.
FTables& GetTables()
{
	static FTables Tables;
	return Tables;
}

// One matching flag in either set is enough to reject the object.
bool PassesFilter(const UObjectBase* Object, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	return !Object->HasAnyFlags(ExclusionFlags) && (ExclusionInternalFlags == EInternalObjectFlags::None || !Object->HasAnyInternalFlags(ExclusionInternalFlags));
}
}

void FUObjectHashTables::HashObject(UObjectBase* Object)
{
	using namespace UObjectHashPrivate;
	FTables& Tables = GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	LinkFirst(Tables.ByName, Object->NamePrivate, Object, &UObjectBase::NextWithName, &UObjectBase::PrevWithName);
	LinkFirst(Tables.ByOuterAndName, FOuterAndName{Object->OuterPrivate, Object->NamePrivate}, Object, &UObjectBase::NextWithOuterAndName,
		&UObjectBase::PrevWithOuterAndName);
	// Inners are appended at the tail, so the chain runs from oldest to newest, the reverse of the
	// name lists. A top-level object has no outer and joins no chain.
	if (UObjectBase* Outer = Object->OuterPrivate)
	{
		Object->PrevSibling = Outer->LastInner;
		Object->NextSibling = nullptr;
		if (Outer->LastInner)
		{
			Outer->LastInner->NextSibling = Object;
		}
		else
		{
			Outer->FirstInner = Object;
		}
		Outer->LastInner = Object;
	}
}

void FUObjectHashTables::UnhashObject(UObjectBase* Object)
{
	using namespace UObjectHashPrivate;
	FTables& Tables = GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	Unlink(Tables.ByName, Object->NamePrivate, Object, &UObjectBase::NextWithName, &UObjectBase::PrevWithName);
	Unlink(Tables.ByOuterAndName, FOuterAndName{Object->OuterPrivate, Object->NamePrivate}, Object, &UObjectBase::NextWithOuterAndName,
		&UObjectBase::PrevWithOuterAndName);
	// Each conditional picks the pointer to repair: the neighbour's link, or the outer's end
	// pointer when there is no neighbour. For a sole inner, both FirstInner and LastInner become
	// null.
	if (UObjectBase* Outer = Object->OuterPrivate)
	{
		(Object->PrevSibling ? Object->PrevSibling->NextSibling : Outer->FirstInner) = Object->NextSibling;
		(Object->NextSibling ? Object->NextSibling->PrevSibling : Outer->LastInner) = Object->PrevSibling;
	}
	Object->PrevSibling = nullptr;
	Object->NextSibling = nullptr;
}

// Appends to OutObjects without clearing it and applies no flag filter, so unreachable objects
// that are still hashed are included.
void FUObjectHashTables::FindObjectsByName(FName Name, TArray<UObject*>& OutObjects)
{
	using namespace UObjectHashPrivate;
	FTables& Tables = GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	for (UObjectBase* Object = Tables.ByName.FindHead(Name); Object; Object = Object->NextWithName)
	{
		OutObjects.Add(static_cast<UObject*>(Object));
	}
}

// An object counts once in each table. Two objects called Name under different outers give 1 + 2 =
// 3 lists and 2 + 2 = 4 entries.
FUObjectHashTables::FEntryCounts FUObjectHashTables::CountEntriesNamed(FName Name)
{
	using namespace UObjectHashPrivate;
	FTables& Tables = GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	FEntryCounts Counts;
	if (UObjectBase* First = Tables.ByName.FindHead(Name))
	{
		++Counts.Lists;
		for (UObjectBase* Object = First; Object; Object = Object->NextWithName)
		{
			++Counts.Entries;
		}
	}
	// This table cannot be looked up by name alone, so the whole of it is scanned.
	Tables.ByOuterAndName.ForEach([&](const FOuterAndName& Key, UObjectBase* First) {
		if (Key.Name == Name)
		{
			++Counts.Lists;
			for (UObjectBase* Object = First; Object; Object = Object->NextWithOuterAndName)
			{
				++Counts.Entries;
			}
		}
	});
	return Counts;
}

// Returns the most recently hashed object that passes. Unreachable objects are considered unless
// the caller excludes them; StaticFindObjectFast adds that exclusion.
UObject* StaticFindObjectFastInternal(UClass* Class, const UObject* InOuter, FName InName, bool bExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	using namespace UObjectHashPrivate;
	FTables& Tables = GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	// ANY_PACKAGE is only compared here, not followed. A null InOuter is an ordinary key, the one
	// top-level objects are hashed under.
	const bool bAnyOuter = InOuter == ANY_PACKAGE;
	UObjectBase* First = bAnyOuter ? Tables.ByName.FindHead(InName) : Tables.ByOuterAndName.FindHead(FOuterAndName{InOuter, InName});
	for (UObjectBase* Base = First; Base;
		 Base = bAnyOuter ? FObjectSystemInternals::NextWithName(Base) : FObjectSystemInternals::NextWithOuterAndName(Base))
	{
		UObject* Object = static_cast<UObject*>(Base);
		if (!PassesFilter(Object, ExclusiveFlags, ExclusiveInternalFlags))
		{
			continue;
		}
		// A null Class accepts objects of any class.
		if (Class && (bExactClass ? Object->GetClass() != Class : !Object->IsA(Class)))
		{
			continue;
		}
		return Object;
	}
	return nullptr;
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	return StaticFindObjectFastInternal(Class, InOuter, InName, bExactClass, ExclusiveFlags, ExclusiveInternalFlags | EInternalObjectFlags::Unreachable);
}

// Operation runs on a snapshot, after the search has let go of its lock, so it can hash or unhash
// objects without upsetting the walk. Objects it creates are not visited.
void ForEachObjectWithOuter(const UObjectBase* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (!Outer)
	{
		return;
	}
	TArray<UObject*> Objects;
	GetObjectsWithOuter(Outer, Objects, bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

void GetObjectsWithOuter(const UObjectBase* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (!Outer)
	{
		return;
	}
	UObjectHashPrivate::FTables& Tables = UObjectHashPrivate::GetTables();
	std::lock_guard<std::recursive_mutex> Lock(Tables.Mutex);
	TArray<const UObjectBase*> Pending;
	Pending.Add(Outer);
	// Pending serves as the queue of a breadth-first walk and grows inside the loop, so its count
	// is read again each time. If Outer holds A then B, and A holds C, the results are A, B, C.
	for (int32 Index = 0; Index < Pending.Num(); ++Index)
	{
		// Pending[Index] is read once, before the Add below can move the array's storage.
		for (const UObjectBase* Inner = FObjectSystemInternals::FirstInner(Pending[Index]); Inner; Inner = FObjectSystemInternals::NextSibling(Inner))
		{
			if (UObjectHashPrivate::PassesFilter(Inner, ExclusionFlags, ExclusionInternalFlags))
			{
				Results.Add(const_cast<UObject*>(static_cast<const UObject*>(Inner)));
			}
			// Done even for an inner that failed the filter, so that its own inners are still
			// reached.
			if (bIncludeNestedObjects)
			{
				Pending.Add(Inner);
			}
		}
	}
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	TArray<UObject*> Objects;
	GetObjectsOfClass(ClassToLookFor, Objects, bIncludeDerivedClasses, ExclusionFlags, ExclusionInternalFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

// Scans every slot of the object array, so the cost follows the total number of objects and not
// the number of matches.
void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	if (!ClassToLookFor)
	{
		return;
	}
	const int32 Num = GUObjectArray.GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObjectBase* Base = Item ? Item->Object : nullptr;
		// Unreachable objects and those still under construction are skipped whatever exclusion
		// flags the caller gave.
		if (!Base || Item->HasAnyFlags(EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingConstruction))
		{
			continue;
		}
		UObject* Object = static_cast<UObject*>(Base);
		if (!Object->GetClass() || !UObjectHashPrivate::PassesFilter(Object, ExclusionFlags, ExclusionInternalFlags))
		{
			continue;
		}
		if (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor)
		{
			Results.Add(Object);
		}
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	TArray<UObject*> Classes;
	// RF_NoFlags replaces the default exclusion of class default objects; garbage classes remain
	// excluded through the default internal flags.
	GetObjectsOfClass(UClass::StaticClass(), Classes, true, RF_NoFlags);
	for (UObject* Object : Classes)
	{
		UClass* Class = static_cast<UClass*>(Object);
		// ClassToLookFor itself is not one of its derived classes.
		if (Class == ClassToLookFor)
		{
			continue;
		}
		if (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Class);
		}
	}
}
