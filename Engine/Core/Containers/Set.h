#pragma once

// TSet: a hash set that iterates in insertion order. Elements live in a dense slot array; removing
// leaves a hole (so nothing else moves and iterators stay valid), and holes are squeezed out, order
// kept, when an add would otherwise grow the array. Lookup is a hash chain through the slots.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/Optional.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

// Identifies an element's slot in a set (or map) until the next add compacts the set.
class FSetElementId
{
public:
	constexpr FSetElementId() = default;

	[[nodiscard]] static constexpr FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	[[nodiscard]] constexpr bool IsValidId() const { return Index != INDEX_NONE; }
	[[nodiscard]] constexpr int32 AsInteger() const { return Index; }

	friend constexpr bool operator==(FSetElementId A, FSetElementId B) { return A.Index == B.Index; }
	friend uint32 GetTypeHash(FSetElementId Id) { return static_cast<uint32>(Id.Index); }

private:
	int32 Index = INDEX_NONE;
};

// How a set gets the key of an element, compares keys and hashes them.
template<typename InElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs
{
	using KeyType = InElementType;
	using KeyInitType = const InElementType&;
	using ElementInitType = const InElementType&;

	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	[[nodiscard]] static const KeyType& GetSetKey(const InElementType& Element) { return Element; }

	template<typename ComparableKey>
	[[nodiscard]] static bool Matches(const KeyType& A, const ComparableKey& B) { return A == B; }

	template<typename ComparableKey>
	[[nodiscard]] static uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

template<typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	struct FSlotLink
	{
		uint32 Hash;
		int32 NextInBucket;
	};

public:
	using ElementType = InElementType;
	using KeyFuncsType = KeyFuncs;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using SizeType = int32;

	TSet() = default;
	TSet(const TSet&) = default;
	TSet& operator=(const TSet&) = default;

	TSet(TSet&& Other) noexcept
		: Elements(MoveTemp(Other.Elements))
		, Links(MoveTemp(Other.Links))
		, Buckets(MoveTemp(Other.Buckets))
		, NumElements(Other.NumElements)
	{
		Other.NumElements = 0;
	}

	TSet& operator=(TSet&& Other) noexcept
	{
		if (this != &Other)
		{
			Elements = MoveTemp(Other.Elements);
			Links = MoveTemp(Other.Links);
			Buckets = MoveTemp(Other.Buckets);
			NumElements = Other.NumElements;
			Other.NumElements = 0;
		}
		return *this;
	}

	TSet(std::initializer_list<ElementType> List)
	{
		Append(List);
	}

	template<typename ArrayAllocator>
	explicit TSet(const TArray<ElementType, ArrayAllocator>& Array)
	{
		Append(Array);
	}

	template<typename ArrayAllocator>
	explicit TSet(TArray<ElementType, ArrayAllocator>&& Array)
	{
		Append(MoveTemp(Array));
	}

	TSet& operator=(std::initializer_list<ElementType> List)
	{
		Reset();
		Append(List);
		return *this;
	}

	// --- Size ---

	[[nodiscard]] int32 Num() const { return NumElements; }
	[[nodiscard]] bool IsEmpty() const { return NumElements == 0; }
	[[nodiscard]] SIZE_T GetAllocatedSize() const { return Elements.GetAllocatedSize() + Links.GetAllocatedSize() + Buckets.GetAllocatedSize(); }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.Empty(ExpectedNumElements);
		Links.Empty(ExpectedNumElements);
		Buckets.Empty();
		NumElements = 0;
		if (ExpectedNumElements > 0)
		{
			RebuildBuckets(ExpectedNumElements);
		}
	}

	// Removes every element but keeps the memory.
	void Reset()
	{
		Elements.Reset();
		Links.Reset();
		for (int32& Head : Buckets)
		{
			Head = INDEX_NONE;
		}
		NumElements = 0;
	}

	void Reserve(int32 Number)
	{
		if (Number > Elements.Max())
		{
			Elements.Reserve(Number);
			Links.Reserve(Number);
		}
		if (Number > Buckets.Num())
		{
			RebuildBuckets(Number);
		}
	}

	void Shrink()
	{
		CompactStable();
		Elements.Shrink();
		Links.Shrink();
	}

	void Compact() { CompactStable(); }

	// Squeezes out the holes left by removals, keeping iteration order.
	void CompactStable()
	{
		if (NumElements == Elements.Num())
		{
			return;
		}
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < Elements.Num(); ++ReadIndex)
		{
			TOptional<ElementType>& Slot = Elements.GetData()[ReadIndex];
			if (!Slot.IsSet())
			{
				continue;
			}
			if (WriteIndex != ReadIndex)
			{
				Elements.GetData()[WriteIndex].Emplace(MoveTemp(*Slot));
				Slot.Reset();
				Links.GetData()[WriteIndex] = Links.GetData()[ReadIndex];
			}
			++WriteIndex;
		}
		Elements.SetNum(WriteIndex, false);
		Links.SetNum(WriteIndex, false);
		RebuildBuckets(Buckets.Num());
	}

	// Recomputes every hash, for after elements were edited in place (generic property code does this).
	void Rehash()
	{
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			if (Elements.GetData()[Index].IsSet())
			{
				Links.GetData()[Index].Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(*Elements.GetData()[Index]));
			}
		}
		RebuildBuckets(Buckets.Num());
	}

	// --- Adding ---

	// Adds an element, replacing an equal-keyed one in its place; returns the element's id.
	FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(InElement, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTemp(InElement), bIsAlreadyInSetPtr);
	}

	template<typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(static_cast<ArgType&&>(Arg));
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		return AddByHashInternal(Hash, MoveTemp(Element), bIsAlreadyInSetPtr);
	}

	template<typename ArgType>
	FSetElementId EmplaceByHash(uint32 KeyHash, ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return AddByHashInternal(KeyHash, ElementType(static_cast<ArgType&&>(Arg)), bIsAlreadyInSetPtr);
	}

	// The existing element equal to InElement, or a newly added copy.
	ElementType& FindOrAdd(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(InElement));
		const int32 Existing = FindIndexByHash(Hash, KeyFuncs::GetSetKey(InElement));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			return *Elements.GetData()[Existing];
		}
		return *Elements.GetData()[AddByHashInternal(Hash, ElementType(InElement), nullptr).AsInteger()];
	}

	ElementType& FindOrAdd(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(InElement));
		const int32 Existing = FindIndexByHash(Hash, KeyFuncs::GetSetKey(InElement));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			return *Elements.GetData()[Existing];
		}
		return *Elements.GetData()[AddByHashInternal(Hash, MoveTemp(InElement), nullptr).AsInteger()];
	}

	template<typename ArrayAllocator>
	void Append(const TArray<ElementType, ArrayAllocator>& Array)
	{
		Reserve(NumElements + Array.Num());
		for (const ElementType& Element : Array)
		{
			Add(Element);
		}
	}

	template<typename ArrayAllocator>
	void Append(TArray<ElementType, ArrayAllocator>&& Array)
	{
		Reserve(NumElements + Array.Num());
		for (ElementType& Element : Array)
		{
			Add(MoveTemp(Element));
		}
		Array.Reset();
	}

	void Append(std::initializer_list<ElementType> List)
	{
		Reserve(NumElements + static_cast<int32>(List.size()));
		for (const ElementType& Element : List)
		{
			Add(Element);
		}
	}

	template<typename OtherKeyFuncs, typename OtherAllocator>
	void Append(const TSet<ElementType, OtherKeyFuncs, OtherAllocator>& Other)
	{
		Reserve(NumElements + Other.Num());
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	// --- Removing ---

	// Removes the element(s) with this key; returns how many went.
	int32 Remove(KeyInitType Key)
	{
		return RemoveByHash(KeyFuncs::GetKeyHash(Key), Key);
	}

	template<typename ComparableKey>
	int32 RemoveByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		int32 Removed = 0;
		for (int32 Index = FindIndexByHash(KeyHash, Key); Index != INDEX_NONE; Index = FindIndexByHash(KeyHash, Key))
		{
			RemoveByIndex(Index);
			++Removed;
			if constexpr (!KeyFuncs::bAllowDuplicateKeys)
			{
				break;
			}
		}
		return Removed;
	}

	void Remove(FSetElementId Id)
	{
		checkf(IsValidId(Id), "TSet::Remove with an invalid element id");
		RemoveByIndex(Id.AsInteger());
	}

	// --- Lookup ---

	[[nodiscard]] bool Contains(KeyInitType Key) const
	{
		return FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key) != INDEX_NONE;
	}

	template<typename ComparableKey>
	[[nodiscard]] bool ContainsByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return FindIndexByHash(KeyHash, Key) != INDEX_NONE;
	}

	[[nodiscard]] ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
		return Index != INDEX_NONE ? &*Elements.GetData()[Index] : nullptr;
	}

	[[nodiscard]] const ElementType* Find(KeyInitType Key) const
	{
		return const_cast<TSet*>(this)->Find(Key);
	}

	template<typename ComparableKey>
	[[nodiscard]] ElementType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		const int32 Index = FindIndexByHash(KeyHash, Key);
		return Index != INDEX_NONE ? &*Elements.GetData()[Index] : nullptr;
	}

	template<typename ComparableKey>
	[[nodiscard]] const ElementType* FindByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return const_cast<TSet*>(this)->FindByHash(KeyHash, Key);
	}

	[[nodiscard]] FSetElementId FindId(KeyInitType Key) const
	{
		return FSetElementId::FromInteger(FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key));
	}

	// Calls Func(FSetElementId) for every element with this key, newest first.
	template<typename ComparableKey, typename FuncType>
	void ForEachIdWithKey(const ComparableKey& Key, FuncType&& Func) const
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		if (Buckets.Num() == 0)
		{
			return;
		}
		for (int32 Index = Buckets.GetData()[BucketOf(Hash)]; Index != INDEX_NONE;)
		{
			// Read the link first so Func may remove this element.
			const int32 Next = Links.GetData()[Index].NextInBucket;
			if (Links.GetData()[Index].Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Elements.GetData()[Index]), Key))
			{
				Func(FSetElementId::FromInteger(Index));
			}
			Index = Next;
		}
	}

	// --- Element access by id (also how generic code walks a set: ids run from 0 to GetMaxIndex()) ---

	[[nodiscard]] int32 GetMaxIndex() const { return Elements.Num(); }

	[[nodiscard]] bool IsValidId(FSetElementId Id) const
	{
		const int32 Index = Id.AsInteger();
		return Index >= 0 && Index < Elements.Num() && Elements.GetData()[Index].IsSet();
	}

	[[nodiscard]] ElementType& Get(FSetElementId Id)
	{
		checkf(IsValidId(Id), "TSet element id out of range or removed");
		return *Elements.GetData()[Id.AsInteger()];
	}

	[[nodiscard]] const ElementType& Get(FSetElementId Id) const
	{
		checkf(IsValidId(Id), "TSet element id out of range or removed");
		return *Elements.GetData()[Id.AsInteger()];
	}

	ElementType& operator[](FSetElementId Id) { return Get(Id); }
	const ElementType& operator[](FSetElementId Id) const { return Get(Id); }

	// --- Whole-set operations ---

	[[nodiscard]] TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(NumElements);
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	[[nodiscard]] TSet Union(const TSet& Other) const
	{
		TSet Result(*this);
		Result.Append(Other);
		return Result;
	}

	[[nodiscard]] TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	[[nodiscard]] TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Whether every element of Other is in this set.
	[[nodiscard]] bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	// Reorders iteration; a set of pointers sorts by the pointed-to values.
	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		SortSlots(Predicate, false);
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		SortSlots(Predicate, true);
	}

	// Same elements regardless of order.
	friend bool operator==(const TSet& A, const TSet& B)
	{
		return A.Num() == B.Num() && A.Includes(B);
	}

	// --- Iteration ---

	template<bool bConst>
	class TBaseIterator
	{
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

	public:
		explicit TBaseIterator(SetType& InSet, int32 StartIndex = 0)
			: Set(&InSet)
			, Index(StartIndex)
		{
			SkipHoles();
		}

		TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}

		explicit operator bool() const { return Index < Set->Elements.Num(); }
		bool operator!() const { return !static_cast<bool>(*this); }

		ItElementType& operator*() const { return *Set->Elements.GetData()[Index]; }
		ItElementType* operator->() const { return &*Set->Elements.GetData()[Index]; }

		[[nodiscard]] FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.Set == B.Set && A.Index == B.Index; }

	protected:
		void SkipHoles()
		{
			while (Index < Set->Elements.Num() && !Set->Elements.GetData()[Index].IsSet())
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		using TBaseIterator<false>::TBaseIterator;

		// Removes the current element; ++ then moves on to the next one.
		void RemoveCurrent()
		{
			this->Set->RemoveByIndex(this->Index);
		}
	};

	using TConstIterator = TBaseIterator<true>;

	// Range-for ends when the slots run out, so an add during the loop cannot run it off the end.
	struct FRangeEnd
	{
	};

	template<bool bConst>
	friend bool operator==(const TBaseIterator<bConst>& It, FRangeEnd) { return !static_cast<bool>(It); }

	template<bool bConst>
	friend bool operator!=(const TBaseIterator<bConst>& It, FRangeEnd) { return static_cast<bool>(It); }

	[[nodiscard]] TIterator CreateIterator() { return TIterator(*this); }
	[[nodiscard]] TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this); }
	TConstIterator begin() const { return TConstIterator(*this); }
	FRangeEnd end() const { return FRangeEnd(); }

private:
	[[nodiscard]] int32 BucketOf(uint32 Hash) const
	{
		// Fibonacci mix, then a multiply-shift into range: weak hashes (small integers, pointers) spread well.
		const uint32 Mixed = Hash * 0x9E3779B9u;
		return static_cast<int32>((static_cast<uint64>(Mixed) * static_cast<uint64>(Buckets.Num())) >> 32);
	}

	template<typename ComparableKey>
	[[nodiscard]] int32 FindIndexByHash(uint32 Hash, const ComparableKey& Key) const
	{
		if (Buckets.Num() == 0)
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets.GetData()[BucketOf(Hash)]; Index != INDEX_NONE; Index = Links.GetData()[Index].NextInBucket)
		{
			if (Links.GetData()[Index].Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Elements.GetData()[Index]), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FSetElementId AddByHashInternal(uint32 Hash, ElementType&& Element, bool* bIsAlreadyInSetPtr)
	{
		if constexpr (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Existing = FindIndexByHash(Hash, KeyFuncs::GetSetKey(Element));
			if (Existing != INDEX_NONE)
			{
				Elements.GetData()[Existing].Emplace(MoveTemp(Element));
				if (bIsAlreadyInSetPtr)
				{
					*bIsAlreadyInSetPtr = true;
				}
				return FSetElementId::FromInteger(Existing);
			}
		}
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = false;
		}

		// Reuse the room left by removals before growing, once it is worth a pass.
		const int32 NumHoles = Elements.Num() - NumElements;
		if (NumHoles > 0 && Elements.Num() == Elements.Max() && NumHoles * 4 >= Elements.Num())
		{
			CompactStable();
		}

		const int32 Index = Elements.Emplace(MoveTemp(Element));
		Links.Add(FSlotLink { Hash, INDEX_NONE });
		++NumElements;
		if (Elements.Num() > Buckets.Num())
		{
			RebuildBuckets(Elements.Num());
		}
		else
		{
			LinkIntoBucket(Index);
		}
		return FSetElementId::FromInteger(Index);
	}

	void LinkIntoBucket(int32 Index)
	{
		int32& Head = Buckets.GetData()[BucketOf(Links.GetData()[Index].Hash)];
		Links.GetData()[Index].NextInBucket = Head;
		Head = Index;
	}

	// Rebuilds the bucket heads for at least MinBuckets slots (a power of two).
	void RebuildBuckets(int32 MinBuckets)
	{
		int32 NumBuckets = 8;
		while (NumBuckets < MinBuckets)
		{
			NumBuckets *= 2;
		}
		Buckets.SetNum(NumBuckets, false);
		for (int32& Head : Buckets)
		{
			Head = INDEX_NONE;
		}
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			if (Elements.GetData()[Index].IsSet())
			{
				LinkIntoBucket(Index);
			}
		}
	}

	void RemoveByIndex(int32 Index)
	{
		int32* Link = &Buckets.GetData()[BucketOf(Links.GetData()[Index].Hash)];
		while (*Link != Index)
		{
			check(*Link != INDEX_NONE);
			Link = &Links.GetData()[*Link].NextInBucket;
		}
		*Link = Links.GetData()[Index].NextInBucket;
		Links.GetData()[Index].NextInBucket = INDEX_NONE;
		Elements.GetData()[Index].Reset();
		--NumElements;
	}

	template<typename PredicateType>
	void SortSlots(const PredicateType& Predicate, bool bStable)
	{
		CompactStable();
		PredicateType PredicateCopy(Predicate);
		TDereferenceWrapper<ElementType, PredicateType> Wrapper { PredicateCopy };
		auto CompareSlots = [&Wrapper](const TOptional<ElementType>& A, const TOptional<ElementType>& B) { return Wrapper(*A, *B); };
		if (bStable)
		{
			Elements.StableSort(CompareSlots);
		}
		else
		{
			Elements.Sort(CompareSlots);
		}
		Rehash();
	}

	TArray<TOptional<ElementType>> Elements;
	TArray<FSlotLink> Links;
	TArray<int32> Buckets;
	int32 NumElements = 0;
};
