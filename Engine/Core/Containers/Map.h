#pragma once

// TMap / TMultiMap: key-value maps built on TSet<TPair<Key, Value>>, so they iterate in insertion
// order and keep that order across removals. Keys compare with operator== and hash with GetTypeHash.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Templates/Pair.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapKeyFuncs
{
	using PairType = TPair<KeyType, ValueType>;
	using KeyInitType = const KeyType&;
	using ElementInitType = const PairType&;

	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	[[nodiscard]] static const KeyType& GetSetKey(const PairType& Element) { return Element.Key; }

	template<typename ComparableKey>
	[[nodiscard]] static bool Matches(const KeyType& A, const ComparableKey& B) { return A == B; }

	template<typename ComparableKey>
	[[nodiscard]] static uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

template<typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, bInAllowDuplicateKeys>
{
};

// What TMap and TMultiMap share: lookup, removal, iteration and sorting.
template<typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMapBase
{
public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using KeyConstPointerType = const KeyType*;
	using KeyInitType = typename KeyFuncs::KeyInitType;
	using ElementType = TPair<KeyType, ValueType>;
	using PairSetType = TSet<ElementType, KeyFuncs, SetAllocator>;

	// --- Size ---

	[[nodiscard]] int32 Num() const { return Pairs.Num(); }
	[[nodiscard]] bool IsEmpty() const { return Pairs.IsEmpty(); }
	[[nodiscard]] SIZE_T GetAllocatedSize() const { return Pairs.GetAllocatedSize(); }

	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }
	void Shrink() { Pairs.Shrink(); }
	void Compact() { Pairs.Compact(); }
	void CompactStable() { Pairs.CompactStable(); }

	// --- Lookup ---

	[[nodiscard]] ValueType* Find(KeyInitType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	[[nodiscard]] const ValueType* Find(KeyInitType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}

	template<typename ComparableKey>
	[[nodiscard]] ValueType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		ElementType* Pair = Pairs.FindByHash(KeyHash, Key);
		return Pair ? &Pair->Value : nullptr;
	}

	template<typename ComparableKey>
	[[nodiscard]] const ValueType* FindByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		const ElementType* Pair = Pairs.FindByHash(KeyHash, Key);
		return Pair ? &Pair->Value : nullptr;
	}

	// A copy of the value, or a default-constructed one if the key is absent.
	[[nodiscard]] ValueType FindRef(KeyInitType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? Pair->Value : ValueType();
	}

	[[nodiscard]] ValueType FindRef(KeyInitType Key, ValueType DefaultValue) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		return Pair ? Pair->Value : DefaultValue;
	}

	[[nodiscard]] ValueType& FindChecked(KeyInitType Key)
	{
		ElementType* Pair = Pairs.Find(Key);
		checkf(Pair != nullptr, "TMap::FindChecked: key not found");
		return Pair->Value;
	}

	[[nodiscard]] const ValueType& FindChecked(KeyInitType Key) const
	{
		const ElementType* Pair = Pairs.Find(Key);
		checkf(Pair != nullptr, "TMap::FindChecked: key not found");
		return Pair->Value;
	}

	// The first key (in iteration order) whose value equals Value, or null.
	[[nodiscard]] const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	[[nodiscard]] bool Contains(KeyInitType Key) const { return Pairs.Contains(Key); }

	template<typename ComparableKey>
	[[nodiscard]] bool ContainsByHash(uint32 KeyHash, const ComparableKey& Key) const { return Pairs.ContainsByHash(KeyHash, Key); }

	[[nodiscard]] FSetElementId FindId(KeyInitType Key) const { return Pairs.FindId(Key); }

	// --- Adding when absent ---

	ValueType& FindOrAdd(const KeyType& Key) { return FindOrAddImpl(Key); }
	ValueType& FindOrAdd(KeyType&& Key) { return FindOrAddImpl(MoveTemp(Key)); }
	ValueType& FindOrAdd(const KeyType& Key, const ValueType& Value) { return FindOrAddImpl(Key, Value); }
	ValueType& FindOrAdd(const KeyType& Key, ValueType&& Value) { return FindOrAddImpl(Key, MoveTemp(Value)); }
	ValueType& FindOrAdd(KeyType&& Key, const ValueType& Value) { return FindOrAddImpl(MoveTemp(Key), Value); }
	ValueType& FindOrAdd(KeyType&& Key, ValueType&& Value) { return FindOrAddImpl(MoveTemp(Key), MoveTemp(Value)); }

	// --- Removing ---

	// Removes the pair(s) with this key; returns how many went.
	int32 Remove(KeyInitType Key) { return Pairs.Remove(Key); }

	void Remove(FSetElementId Id) { Pairs.Remove(Id); }

	template<typename ComparableKey>
	int32 RemoveByHash(uint32 KeyHash, const ComparableKey& Key) { return Pairs.RemoveByHash(KeyHash, Key); }

	// Removes the key, copying its value out first; false if it was absent.
	bool RemoveAndCopyValue(KeyInitType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		OutRemovedValue = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyInitType Key)
	{
		const FSetElementId Id = Pairs.FindId(Key);
		checkf(Id.IsValidId(), "TMap::FindAndRemoveChecked: key not found");
		ValueType Result = MoveTemp(Pairs[Id].Value);
		Pairs.Remove(Id);
		return Result;
	}

	// --- Keys and values ---

	// Fills OutKeys with the distinct keys; returns how many.
	template<typename ArrayAllocator>
	int32 GetKeys(TArray<KeyType, ArrayAllocator>& OutKeys) const
	{
		OutKeys.Reset();
		if constexpr (KeyFuncs::bAllowDuplicateKeys)
		{
			TSet<KeyType> Seen;
			for (const ElementType& Pair : Pairs)
			{
				bool bAlreadySeen = false;
				Seen.Add(Pair.Key, &bAlreadySeen);
				if (!bAlreadySeen)
				{
					OutKeys.Add(Pair.Key);
				}
			}
		}
		else
		{
			OutKeys.Reserve(Pairs.Num());
			for (const ElementType& Pair : Pairs)
			{
				OutKeys.Add(Pair.Key);
			}
		}
		return OutKeys.Num();
	}

	template<typename OtherKeyFuncs, typename OtherAllocator>
	int32 GetKeys(TSet<KeyType, OtherKeyFuncs, OtherAllocator>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	template<typename ArrayAllocator>
	void GenerateKeyArray(TArray<KeyType, ArrayAllocator>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}

	template<typename ArrayAllocator>
	void GenerateValueArray(TArray<ValueType, ArrayAllocator>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	[[nodiscard]] TArray<ElementType> Array() const { return Pairs.Array(); }

	// --- Ordering (changes iteration order) ---

	template<typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		TDereferenceWrapper<KeyType, const PredicateType> Wrapper { Predicate };
		Pairs.Sort([&Wrapper](const ElementType& A, const ElementType& B) { return Wrapper(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		TDereferenceWrapper<KeyType, const PredicateType> Wrapper { Predicate };
		Pairs.StableSort([&Wrapper](const ElementType& A, const ElementType& B) { return Wrapper(A.Key, B.Key); });
	}

	template<typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		TDereferenceWrapper<ValueType, const PredicateType> Wrapper { Predicate };
		Pairs.Sort([&Wrapper](const ElementType& A, const ElementType& B) { return Wrapper(A.Value, B.Value); });
	}

	template<typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		TDereferenceWrapper<ValueType, const PredicateType> Wrapper { Predicate };
		Pairs.StableSort([&Wrapper](const ElementType& A, const ElementType& B) { return Wrapper(A.Value, B.Value); });
	}

	// --- Element access by id (generic code walks ids 0..GetMaxIndex()) ---

	[[nodiscard]] int32 GetMaxIndex() const { return Pairs.GetMaxIndex(); }
	[[nodiscard]] bool IsValidId(FSetElementId Id) const { return Pairs.IsValidId(Id); }
	[[nodiscard]] ElementType& Get(FSetElementId Id) { return Pairs.Get(Id); }
	[[nodiscard]] const ElementType& Get(FSetElementId Id) const { return Pairs.Get(Id); }

	// Same pairs regardless of order.
	[[nodiscard]] bool OrderIndependentCompareEqual(const TMapBase& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			bool bFound = false;
			Other.Pairs.ForEachIdWithKey(Pair.Key, [&](FSetElementId Id) { bFound = bFound || Other.Pairs[Id].Value == Pair.Value; });
			if (!bFound)
			{
				return false;
			}
		}
		return true;
	}

	friend bool operator==(const TMapBase& A, const TMapBase& B) { return A.OrderIndependentCompareEqual(B); }

	// --- Iteration ---

	template<bool bConst>
	class TBaseIterator
	{
	protected:
		using SetIteratorType = std::conditional_t<bConst, typename PairSetType::TConstIterator, typename PairSetType::TIterator>;
		using ItPairType = std::conditional_t<bConst, const ElementType, ElementType>;
		using ItValueType = std::conditional_t<bConst, const ValueType, ValueType>;

	public:
		explicit TBaseIterator(const SetIteratorType& InPairIt)
			: PairIt(InPairIt)
		{
		}

		TBaseIterator& operator++()
		{
			++PairIt;
			return *this;
		}

		explicit operator bool() const { return static_cast<bool>(PairIt); }
		bool operator!() const { return !PairIt; }

		[[nodiscard]] const KeyType& Key() const { return PairIt->Key; }
		[[nodiscard]] ItValueType& Value() const { return PairIt->Value; }
		[[nodiscard]] FSetElementId GetId() const { return PairIt.GetId(); }

		ItPairType& operator*() const { return *PairIt; }
		ItPairType* operator->() const { return &*PairIt; }

		friend bool operator==(const TBaseIterator& A, const TBaseIterator& B) { return A.PairIt == B.PairIt; }
		friend bool operator==(const TBaseIterator& It, typename PairSetType::FRangeEnd) { return !It.PairIt; }
		friend bool operator!=(const TBaseIterator& It, typename PairSetType::FRangeEnd) { return static_cast<bool>(It.PairIt); }

	protected:
		SetIteratorType PairIt;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(TMapBase& Map)
			: TBaseIterator<false>(typename PairSetType::TIterator(Map.Pairs))
		{
		}

		// Removes the current pair; ++ then moves on to the next one.
		void RemoveCurrent()
		{
			this->PairIt.RemoveCurrent();
		}
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		explicit TConstIterator(const TMapBase& Map)
			: TBaseIterator<true>(typename PairSetType::TConstIterator(Map.Pairs))
		{
		}
	};

	[[nodiscard]] TIterator CreateIterator() { return TIterator(*this); }
	[[nodiscard]] TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Iterates the map's pairs in insertion order: for (auto& Pair : Map) { Pair.Key; Pair.Value; }
	typename PairSetType::TIterator begin() { return Pairs.begin(); }
	typename PairSetType::TConstIterator begin() const { return Pairs.begin(); }
	typename PairSetType::FRangeEnd end() const { return Pairs.end(); }

protected:
	TMapBase() = default;

	template<typename KeyArg, typename ValueArg>
	ValueType& EmplacePair(KeyArg&& Key, ValueArg&& Value)
	{
		const FSetElementId Id = Pairs.Emplace(ElementType(static_cast<KeyArg&&>(Key), static_cast<ValueArg&&>(Value)));
		return Pairs[Id].Value;
	}

	template<typename KeyArg, typename... ValueArgs>
	ValueType& FindOrAddImpl(KeyArg&& Key, ValueArgs&&... Value)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		if (ElementType* Existing = Pairs.FindByHash(Hash, Key))
		{
			return Existing->Value;
		}
		const FSetElementId Id = Pairs.EmplaceByHash(Hash, ElementType(static_cast<KeyArg&&>(Key), ValueType(static_cast<ValueArgs&&>(Value)...)));
		return Pairs[Id].Value;
	}

	PairSetType Pairs;
};

template<typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap : public TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>
{
	using Super = TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>;
	static_assert(!KeyFuncs::bAllowDuplicateKeys, "TMap keys are unique; use TMultiMap for duplicates");

public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = typename Super::ElementType;
	using KeyInitType = typename Super::KeyInitType;

	TMap() = default;

	TMap(std::initializer_list<ElementType> List)
	{
		this->Reserve(static_cast<int32>(List.size()));
		for (const ElementType& Pair : List)
		{
			Add(Pair);
		}
	}

	TMap& operator=(std::initializer_list<ElementType> List)
	{
		this->Reset();
		for (const ElementType& Pair : List)
		{
			Add(Pair);
		}
		return *this;
	}

	// Adds or replaces the value for Key (an existing key keeps its place); returns the stored value.
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return this->EmplacePair(Key, Value); }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return this->EmplacePair(Key, MoveTemp(Value)); }
	ValueType& Add(KeyType&& Key, const ValueType& Value) { return this->EmplacePair(MoveTemp(Key), Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return this->EmplacePair(MoveTemp(Key), MoveTemp(Value)); }
	ValueType& Add(const KeyType& Key) { return this->EmplacePair(Key, ValueType()); }
	ValueType& Add(KeyType&& Key) { return this->EmplacePair(MoveTemp(Key), ValueType()); }
	ValueType& Add(const ElementType& Pair) { return this->EmplacePair(Pair.Key, Pair.Value); }
	ValueType& Add(ElementType&& Pair) { return this->EmplacePair(MoveTemp(Pair.Key), MoveTemp(Pair.Value)); }

	template<typename KeyArg, typename... ValueArgs>
	ValueType& Emplace(KeyArg&& Key, ValueArgs&&... Value)
	{
		return this->EmplacePair(static_cast<KeyArg&&>(Key), ValueType(static_cast<ValueArgs&&>(Value)...));
	}

	template<typename OtherAllocator, typename OtherKeyFuncs>
	void Append(const TMap<KeyType, ValueType, OtherAllocator, OtherKeyFuncs>& Other)
	{
		this->Reserve(this->Num() + Other.Num());
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	template<typename OtherAllocator, typename OtherKeyFuncs>
	void Append(TMap<KeyType, ValueType, OtherAllocator, OtherKeyFuncs>&& Other)
	{
		this->Reserve(this->Num() + Other.Num());
		for (ElementType& Pair : Other)
		{
			Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
		Other.Reset();
	}

	// The value for a key that must exist.
	ValueType& operator[](KeyInitType Key) { return this->FindChecked(Key); }
	const ValueType& operator[](KeyInitType Key) const { return this->FindChecked(Key); }

	template<typename PredicateType>
	[[nodiscard]] TMap FilterByPredicate(PredicateType Predicate) const
	{
		TMap Result;
		for (const ElementType& Pair : *this)
		{
			if (Predicate(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}
};

template<typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMultiMap : public TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>
{
	using Super = TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>;
	static_assert(KeyFuncs::bAllowDuplicateKeys, "TMultiMap needs key funcs that allow duplicate keys");

public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = typename Super::ElementType;
	using KeyInitType = typename Super::KeyInitType;

	TMultiMap() = default;

	TMultiMap(std::initializer_list<ElementType> List)
	{
		for (const ElementType& Pair : List)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	using Super::Num;
	using Super::Remove;

	// Always adds a new pair, even when the key is already present.
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return this->EmplacePair(Key, Value); }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return this->EmplacePair(Key, MoveTemp(Value)); }
	ValueType& Add(KeyType&& Key, const ValueType& Value) { return this->EmplacePair(MoveTemp(Key), Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return this->EmplacePair(MoveTemp(Key), MoveTemp(Value)); }
	ValueType& Add(const KeyType& Key) { return this->EmplacePair(Key, ValueType()); }

	template<typename KeyArg, typename... ValueArgs>
	ValueType& Emplace(KeyArg&& Key, ValueArgs&&... Value)
	{
		return this->EmplacePair(static_cast<KeyArg&&>(Key), ValueType(static_cast<ValueArgs&&>(Value)...));
	}

	// Adds the pair unless exactly this key-value pair is already present.
	ValueType& AddUnique(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Found = FindPair(Key, Value))
		{
			return *Found;
		}
		return Add(Key, Value);
	}

	// Every value stored under Key; in insertion order when bMaintainOrder.
	template<typename ArrayAllocator>
	void MultiFind(KeyInitType Key, TArray<ValueType, ArrayAllocator>& OutValues, bool bMaintainOrder = false) const
	{
		const int32 FirstNew = OutValues.Num();
		this->Pairs.ForEachIdWithKey(Key, [&](FSetElementId Id) { OutValues.Add(this->Pairs[Id].Value); });
		if (bMaintainOrder)
		{
			ReverseRange(OutValues, FirstNew);
		}
	}

	template<typename ArrayAllocator>
	void MultiFindPointer(KeyInitType Key, TArray<ValueType*, ArrayAllocator>& OutValues, bool bMaintainOrder = false)
	{
		const int32 FirstNew = OutValues.Num();
		this->Pairs.ForEachIdWithKey(Key, [&](FSetElementId Id) { OutValues.Add(&this->Pairs[Id].Value); });
		if (bMaintainOrder)
		{
			ReverseRange(OutValues, FirstNew);
		}
	}

	template<typename ArrayAllocator>
	void MultiFindPointer(KeyInitType Key, TArray<const ValueType*, ArrayAllocator>& OutValues, bool bMaintainOrder = false) const
	{
		const int32 FirstNew = OutValues.Num();
		this->Pairs.ForEachIdWithKey(Key, [&](FSetElementId Id) { OutValues.Add(&this->Pairs[Id].Value); });
		if (bMaintainOrder)
		{
			ReverseRange(OutValues, FirstNew);
		}
	}

	[[nodiscard]] ValueType* FindPair(KeyInitType Key, const ValueType& Value)
	{
		ValueType* Result = nullptr;
		this->Pairs.ForEachIdWithKey(Key, [&](FSetElementId Id) { if (this->Pairs[Id].Value == Value) { Result = &this->Pairs[Id].Value; } });
		return Result;
	}

	[[nodiscard]] const ValueType* FindPair(KeyInitType Key, const ValueType& Value) const
	{
		return const_cast<TMultiMap*>(this)->FindPair(Key, Value);
	}

	// Number of values stored under Key.
	[[nodiscard]] int32 Num(KeyInitType Key) const
	{
		int32 Count = 0;
		this->Pairs.ForEachIdWithKey(Key, [&Count](FSetElementId) { ++Count; });
		return Count;
	}

	// Removes every pair with this key and value; returns how many went.
	int32 Remove(KeyInitType Key, const ValueType& Value)
	{
		int32 Removed = 0;
		this->Pairs.ForEachIdWithKey(Key, [&](FSetElementId Id) {
			if (this->Pairs[Id].Value == Value)
			{
				this->Pairs.Remove(Id);
				++Removed;
			}
		});
		return Removed;
	}

	// Removes the oldest pair with this key and value.
	int32 RemoveSingle(KeyInitType Key, const ValueType& Value)
	{
		FSetElementId Oldest;
		this->Pairs.ForEachIdWithKey(Key, [&](FSetElementId Id) {
			if (this->Pairs[Id].Value == Value)
			{
				Oldest = Id;
			}
		});
		if (!Oldest.IsValidId())
		{
			return 0;
		}
		this->Pairs.Remove(Oldest);
		return 1;
	}

private:
	template<typename ArrayType>
	static void ReverseRange(ArrayType& Array, int32 First)
	{
		for (int32 Low = First, High = Array.Num() - 1; Low < High; ++Low, --High)
		{
			Array.Swap(Low, High);
		}
	}
};
