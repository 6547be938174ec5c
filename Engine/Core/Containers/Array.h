/*
 * Stores elements in one heap block where the first ArrayNum slots hold live objects and the rest,
 * up to ArrayMax, is raw memory. Methods that add elements construct into raw slots, growing the
 * block when it is full, and removals destroy elements, close the hole and may then give memory
 * back. Growth and shrinking end in Allocate, Relocate and Free, so any pointer or reference into
 * the array can go stale after such a call. Several adding methods deal with arguments that live
 * inside the array being changed. Sorting and heap methods hand the raw block to AlgoImpl through
 * a predicate wrapper.
 */
#pragma once

// TArray: the engine's growable contiguous array. Indices are int32; a bad index is a check failure.
// The allocator parameter is accepted for source compatibility and storage is always on the heap.

#include "CoreTypes.h"
#include "Algo/IntroSort.h"
#include "Algo/StableSort.h"
#include "Containers/ArrayView.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Containers/ContainersFwd.h"
#include "Templates/Greater.h"
#include "Templates/Less.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>

// Sorting a container of raw pointers orders the pointed-to values, as engine containers do.
template<typename T, typename PredicateType>
struct TDereferenceWrapper
{
	// Held by reference, so state the predicate gathers during a sort stays in the caller's
	// object, which must outlive the wrapper.
	PredicateType& Predicate;

	template<typename A, typename B>
	bool operator()(A&& Left, B&& Right) const
	{
		return Predicate(static_cast<A&&>(Left), static_cast<B&&>(Right));
	}
};

// Chosen when the element type is a raw pointer. Both pointers are dereferenced without a test, so
// arrays ordered this way must not hold null.
template<typename T, typename PredicateType>
struct TDereferenceWrapper<T*, PredicateType>
{
	PredicateType& Predicate;

	bool operator()(T* Left, T* Right) const
	{
		return Predicate(*Left, *Right);
	}
};

// Index-based iterator with RemoveCurrent, used by CreateIterator on indexed containers.
template<typename ContainerType, typename ElementType, typename SizeType = int32>
class TIndexedContainerIterator
{
public:
	// Keeps the container and an index rather than an element address, so the iterator stays
	// usable when the array reallocates.
	TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(&InContainer)
		, Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++() { ++Index; return *this; }
	TIndexedContainerIterator operator++(int) { TIndexedContainerIterator Tmp(*this); ++Index; return Tmp; }
	TIndexedContainerIterator& operator--() { --Index; return *this; }
	TIndexedContainerIterator operator--(int) { TIndexedContainerIterator Tmp(*this); --Index; return Tmp; }
	TIndexedContainerIterator& operator+=(SizeType Offset) { Index += Offset; return *this; }
	TIndexedContainerIterator& operator-=(SizeType Offset) { Index -= Offset; return *this; }
	TIndexedContainerIterator operator+(SizeType Offset) const { TIndexedContainerIterator Tmp(*this); return Tmp += Offset; }
	TIndexedContainerIterator operator-(SizeType Offset) const { TIndexedContainerIterator Tmp(*this); return Tmp -= Offset; }

	ElementType& operator*() const { return (*Container)[Index]; }
	ElementType* operator->() const { return &(*Container)[Index]; }

	// Doubles as the loop condition in both directions: an index of Num after ++ and an index of
	// -1 after -- both end the loop.
	explicit operator bool() const { return Container->IsValidIndex(Index); }

	[[nodiscard]] SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	// Leaves the index one past the last element, so the iterator tests false until it is
	// decremented.
	void SetToEnd() { Index = Container->Num(); }

	// Removes the current element keeping order; the next ++ moves to the element after it.
	void RemoveCurrent()
	{
		Container->RemoveAt(Index);
		// The following element has slid into this index, so stepping back lets the loop's ++ land
		// on it. Removing at index 0 leaves -1 for a moment, and the next ++ returns to 0; the
		// iterator must not be dereferenced in between.
		--Index;
	}

	// Removes the current element by swapping the last one into its place.
	void RemoveCurrentSwap()
	{
		Container->RemoveAtSwap(Index);
		// The element swapped in from the end has not been visited yet in a forward loop, and
		// stepping back makes the next ++ visit it.
		--Index;
	}

	friend bool operator==(const TIndexedContainerIterator& A, const TIndexedContainerIterator& B)
	{
		return A.Container == B.Container && A.Index == B.Index;
	}

private:
	ContainerType* Container;
	SizeType Index;
};

// Range-for iterator that fails a check when the array is resized during the loop.
template<typename ElementType>
class TCheckedPointerIterator
{
public:
	using iterator_category = std::random_access_iterator_tag;
	using value_type = std::remove_cv_t<ElementType>;
	using difference_type = std::ptrdiff_t;
	using pointer = ElementType*;
	using reference = ElementType&;

	TCheckedPointerIterator() = default;

	// InNumPtr points at the container's live element count, and its value at this moment is
	// remembered for later comparison. A null pointer turns the check off.
	TCheckedPointerIterator(const int32* InNumPtr, ElementType* InPtr)
		: Ptr(InPtr)
		, NumPtr(InNumPtr)
		, InitialNum(InNumPtr ? *InNumPtr : 0)
	{
	}

	ElementType& operator*() const { return *Ptr; }
	ElementType* operator->() const { return Ptr; }
	ElementType& operator[](difference_type Offset) const { return Ptr[Offset]; }

	TCheckedPointerIterator& operator++() { ++Ptr; return *this; }
	TCheckedPointerIterator operator++(int) { TCheckedPointerIterator Tmp(*this); ++Ptr; return Tmp; }
	TCheckedPointerIterator& operator--() { --Ptr; return *this; }
	TCheckedPointerIterator operator--(int) { TCheckedPointerIterator Tmp(*this); --Ptr; return Tmp; }
	TCheckedPointerIterator& operator+=(difference_type Offset) { Ptr += Offset; return *this; }
	TCheckedPointerIterator& operator-=(difference_type Offset) { Ptr -= Offset; return *this; }
	friend TCheckedPointerIterator operator+(TCheckedPointerIterator It, difference_type Offset) { return It += Offset; }
	friend TCheckedPointerIterator operator+(difference_type Offset, TCheckedPointerIterator It) { return It += Offset; }
	friend TCheckedPointerIterator operator-(TCheckedPointerIterator It, difference_type Offset) { return It -= Offset; }
	friend difference_type operator-(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B) { return A.Ptr - B.Ptr; }

	friend bool operator==(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		// A range-for evaluates this comparison before each pass, so adding an element in the
		// body, say from 5 to 6, fails here before a possibly stale pointer is read again. Only
		// the count is compared, so assigning to elements in place is allowed.
		checkf(!A.NumPtr || *A.NumPtr == A.InitialNum, "Array has changed during ranged-for iteration!");
		return A.Ptr == B.Ptr;
	}

	friend auto operator<=>(const TCheckedPointerIterator& A, const TCheckedPointerIterator& B)
	{
		// Ordering looks at the addresses alone and does not test the element count as equality
		// does.
		return A.Ptr <=> B.Ptr;
	}

private:
	ElementType* Ptr = nullptr;
	// Address of the array's own ArrayNum, so the array object must stay where it is while the
	// iterator is in use.
	const int32* NumPtr = nullptr;
	int32 InitialNum = 0;
};

// Lets the generic range overload of Append exclude the types that have an Append overload of
// their own, which keeps those calls from being ambiguous or picking the slower element-by-element
// path.
template<typename T>
struct TIsTArrayOrView : std::false_type
{
};

template<typename ElementType, typename AllocatorType>
struct TIsTArrayOrView<TArray<ElementType, AllocatorType>> : std::true_type
{
};

template<typename ElementType>
struct TIsTArrayOrView<TArrayView<ElementType>> : std::true_type
{
};

template<typename ElementType>
struct TIsTArrayOrView<std::initializer_list<ElementType>> : std::true_type
{
};

template<typename InElementType, typename InAllocatorType>
class TArray
{
	// Arrays that differ only in allocator are separate classes, and this gives them access to
	// each other's Data, ArrayNum and ArrayMax for copying, stealing and comparing.
	template<typename, typename>
	friend class TArray;

public:
	using ElementType = InElementType;
	using AllocatorType = InAllocatorType;
	using SizeType = int32;

	using TIterator = TIndexedContainerIterator<TArray, ElementType, int32>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType, int32>;
	using RangedForIteratorType = TCheckedPointerIterator<ElementType>;
	using RangedForConstIteratorType = TCheckedPointerIterator<const ElementType>;

	// User-provided (not defaulted) so a const TArray member needs no initializer under Clang too,
	// which deletes a defaulted constructor of a class holding one.
	constexpr TArray() noexcept {}

	TArray(std::initializer_list<ElementType> List)
	{
		// The first allocation made by AppendCopies is exact. Three items give Max 3, and adding a
		// fourth then grows the block to 4 + 12 / 8 + 16 = 21 slots.
		AppendCopies(List.begin(), static_cast<int32>(List.size()));
	}

	TArray(const ElementType* Ptr, int32 Count)
	{
		// A null pointer is accepted only together with a count of zero.
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		AppendCopies(Ptr, Count);
	}

	TArray(const TArray& Other)
	{
		AppendCopies(Other.Data, Other.ArrayNum);
	}

	TArray(TArray&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		// The source must forget the block, or both destructors would free it. It is left as a
		// valid empty array that can be filled again.
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	// The requires clause keeps this template away from the same-allocator case, which the
	// ordinary copy constructor handles.
	template<typename OtherAllocator>
		requires (!std::is_same_v<OtherAllocator, AllocatorType>)
	TArray(const TArray<ElementType, OtherAllocator>& Other)
	{
		AppendCopies(Other.Data, Other.ArrayNum);
	}

	// Stealing the block across allocator types works because storage comes from the same Allocate
	// and Free logic whatever the allocator parameter is.
	template<typename OtherAllocator>
		requires (!std::is_same_v<OtherAllocator, AllocatorType>)
	TArray(TArray<ElementType, OtherAllocator>&& Other) noexcept
		: Data(Other.Data)
		, ArrayNum(Other.ArrayNum)
		, ArrayMax(Other.ArrayMax)
	{
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	template<typename OtherElementType>
		requires std::is_constructible_v<ElementType, const OtherElementType&>
	explicit TArray(const TArrayView<OtherElementType>& View)
	{
		// Reserving the exact count up front means none of the Emplace calls below has to
		// reallocate.
		Reserve(View.Num());
		for (const OtherElementType& Element : View)
		{
			Emplace(Element);
		}
	}

	~TArray()
	{
		// Only the first ArrayNum slots hold objects; the slack is raw memory and must not be
		// destroyed.
		std::destroy_n(Data, ArrayNum);
		Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		// Without this test, self-assignment would destroy the elements in Reset before they could
		// be copied.
		if (this != &Other)
		{
			// Makes room before copying, so AppendCopies takes its non-growing branch. A block
			// that is already large enough is reused, and its spare capacity is kept.
			Reset(Other.ArrayNum);
			AppendCopies(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			// The old elements and block go first, since the pointer to them is overwritten next.
			// Assigning an array to itself must therefore be skipped.
			std::destroy_n(Data, ArrayNum);
			Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> List)
	{
		Reset(static_cast<int32>(List.size()));
		AppendCopies(List.begin(), static_cast<int32>(List.size()));
		return *this;
	}

	template<typename OtherAllocator>
		requires (!std::is_same_v<OtherAllocator, AllocatorType>)
	TArray& operator=(const TArray<ElementType, OtherAllocator>& Other)
	{
		// No self-assignment test is needed, because an array with a different allocator type is a
		// different object.
		Reset(Other.ArrayNum);
		AppendCopies(Other.Data, Other.ArrayNum);
		return *this;
	}

	// --- Size and storage ---

	[[nodiscard]] FORCEINLINE int32 Num() const { return ArrayNum; }
	[[nodiscard]] FORCEINLINE int32 Max() const { return ArrayMax; }
	[[nodiscard]] FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	[[nodiscard]] FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	[[nodiscard]] FORCEINLINE ElementType* GetData() { return Data; }
	[[nodiscard]] FORCEINLINE const ElementType* GetData() const { return Data; }
	[[nodiscard]] static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	[[nodiscard]] SIZE_T GetAllocatedSize() const { return static_cast<SIZE_T>(ArrayMax) * sizeof(ElementType); }
	[[nodiscard]] int32 GetSlack() const { return ArrayMax - ArrayNum; }

	FORCEINLINE void RangeCheck(int32 Index) const
	{
		// Also rejects index 0 on an empty array, which is how Pop, HeapPop and HeapTop detect
		// that there is nothing to return.
		checkf(Index >= 0 && Index < ArrayNum, "Array index out of bounds");
	}

	FORCEINLINE ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	[[nodiscard]] ElementType& Last(int32 IndexFromEnd = 0)
	{
		// Counts backwards from the end: with 5 elements, IndexFromEnd 1 gives index 3. On an
		// empty array the default gives index -1, which fails the check.
		RangeCheck(ArrayNum - IndexFromEnd - 1);
		return Data[ArrayNum - IndexFromEnd - 1];
	}

	[[nodiscard]] const ElementType& Last(int32 IndexFromEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromEnd - 1);
		return Data[ArrayNum - IndexFromEnd - 1];
	}

	[[nodiscard]] ElementType& Top() { return Last(); }
	[[nodiscard]] const ElementType& Top() const { return Last(); }

	// Destroys all elements and leaves room for Slack elements.
	void Empty(int32 Slack = 0)
	{
		check(Slack >= 0);
		std::destroy_n(Data, ArrayNum);
		ArrayNum = 0;
		// The block is replaced whenever its size differs from Slack, so Empty() frees it entirely
		// and a smaller Slack shrinks it. Reset is the variant that keeps a larger block.
		if (ArrayMax != Slack)
		{
			ResizeTo(Slack);
		}
	}

	// Destroys all elements but keeps the allocation (growing it to NewSize if smaller).
	void Reset(int32 NewSize = 0)
	{
		std::destroy_n(Data, ArrayNum);
		ArrayNum = 0;
		// The count is already zero here, so a resize allocates the new block without moving
		// anything.
		if (NewSize > ArrayMax)
		{
			ResizeTo(NewSize);
		}
	}

	void Reserve(int32 Number)
	{
		check(Number >= 0);
		if (Number > ArrayMax)
		{
			// Allocates exactly Number slots, without the extra slack that growth through Emplace
			// adds. Calling Reserve before each single addition would therefore reallocate every
			// time.
			ResizeTo(Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			ResizeTo(ArrayNum);
		}
	}

	// Grows with value-initialised elements or shrinks by destroying the tail.
	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			// The removed range is the tail, so no element has to move; only destruction and the
			// optional shrink take place.
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNum(int32 NewNum, EAllowShrinking AllowShrinking) { SetNum(NewNum, AllowShrinking == EAllowShrinking::Yes); }

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNumZeroed(int32 NewNum, EAllowShrinking AllowShrinking) { SetNumZeroed(NewNum, AllowShrinking == EAllowShrinking::Yes); }

	// Goes through SetNum, so new elements are value-initialised and removed ones are destroyed
	// just as there.
	void SetNumUninitialized(int32 NewNum, bool bAllowShrinking = true) { SetNum(NewNum, bAllowShrinking); }
	void SetNumUninitialized(int32 NewNum, EAllowShrinking AllowShrinking) { SetNum(NewNum, AllowShrinking); }

	// Changes Num within the current allocation only.
	void SetNumUnsafeInternal(int32 NewNum)
	{
		check(NewNum >= 0 && NewNum <= ArrayMax);
		// Elements are still constructed or destroyed to match the new count. Passing false keeps
		// the block in place, and the check above rules out growth, so pointers to surviving
		// elements remain good.
		SetNum(NewNum, false);
	}

	void Init(const ElementType& Element, int32 Number)
	{
		check(Number >= 0);
		// Element may refer to an item of this very array, and Empty below destroys those.
		const ElementType Copy(Element);
		Empty(Number);
		for (int32 Index = 0; Index < Number; ++Index)
		{
			::new (static_cast<void*>(Data + Index)) ElementType(Copy);
		}
		// Set only after the loop, when all Number slots hold live objects.
		ArrayNum = Number;
	}

	// --- Adding ---

	template<typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// Build the new element in the new block first: the arguments may live in the old one.
			const int32 NewMax = CalculateSlackGrow(ArrayNum + 1);
			// The old block stays untouched until the new element exists, so a call such as
			// Add(Array[0]) on a full array still reads a live source.
			ElementType* NewData = Allocate(NewMax);
			::new (static_cast<void*>(NewData + ArrayNum)) ElementType(static_cast<ArgTypes&&>(Args)...);
			Relocate(NewData, Data, ArrayNum);
			Free(Data);
			Data = NewData;
			ArrayMax = NewMax;
		}
		else
		{
			::new (static_cast<void*>(Data + ArrayNum)) ElementType(static_cast<ArgTypes&&>(Args)...);
		}
		// Returns the index of the new element, then counts it.
		return ArrayNum++;
	}

	template<typename... ArgTypes>
	ElementType& Emplace_GetRef(ArgTypes&&... Args)
	{
		// The index first: Data may move while the element is added.
		const int32 Index = Emplace(static_cast<ArgTypes&&>(Args)...);
		return Data[Index];
	}

	int32 Add(const ElementType& Item) { return Emplace(Item); }
	int32 Add(ElementType&& Item) { return Emplace(static_cast<ElementType&&>(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(static_cast<ElementType&&>(Item)); }
	void Push(const ElementType& Item) { Emplace(Item); }
	void Push(ElementType&& Item) { Emplace(static_cast<ElementType&&>(Item)); }

	// Adds Item unless an equal element exists; returns the index of the element either way.
	int32 AddUnique(const ElementType& Item)
	{
		// The search is linear and needs operator== on the element type, so filling a large array
		// this way takes quadratic time.
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Emplace(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Emplace(static_cast<ElementType&&>(Item));
	}

	// Adds Count value-initialised elements; returns the index of the first.
	int32 AddDefaulted(int32 Count = 1)
	{
		check(Count >= 0);
		const int32 First = ArrayNum;
		// When the elements already fit, the current ArrayMax is passed and Reserve does nothing.
		// Otherwise the block grows with slack, so repeated small additions do not reallocate each
		// time.
		Reserve(ArrayNum + Count > ArrayMax ? CalculateSlackGrow(ArrayNum + Count) : ArrayMax);
		// Value initialisation sets plain numbers and pointers to zero, and runs the default
		// constructor for types that provide one.
		std::uninitialized_value_construct_n(Data + ArrayNum, Count);
		ArrayNum += Count;
		return First;
	}

	ElementType& AddDefaulted_GetRef()
	{
		const int32 Index = AddDefaulted(1);
		return Data[Index];
	}

	// Adds Count elements with zeroed memory (value-initialised for types with a constructor).
	int32 AddZeroed(int32 Count = 1)
	{
		check(Count >= 0);
		const int32 First = ArrayNum;
		Reserve(ArrayNum + Count > ArrayMax ? CalculateSlackGrow(ArrayNum + Count) : ArrayMax);
		ConstructZeroed(Data + ArrayNum, Count);
		ArrayNum += Count;
		return First;
	}

	ElementType& AddZeroed_GetRef()
	{
		const int32 Index = AddZeroed(1);
		return Data[Index];
	}

	// Engine code fills these in right after; here they are value-initialised so nothing reads garbage.
	int32 AddUninitialized(int32 Count = 1)
	{
		// Takes the zeroing path, so the cost of clearing the memory is paid even if the caller
		// overwrites it at once.
		return AddZeroed(Count);
	}

	template<typename... ArgTypes>
	void EmplaceAt(int32 Index, ArgTypes&&... Args)
	{
		// Index may equal ArrayNum, which inserts at the end.
		checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds");
		// Built before the gap is opened, because the arguments may refer to elements that OpenGap
		// moves or whose block it frees.
		ElementType Temp(static_cast<ArgTypes&&>(Args)...);
		OpenGap(Index, 1);
		::new (static_cast<void*>(Data + Index)) ElementType(static_cast<ElementType&&>(Temp));
	}

	template<typename... ArgTypes>
	ElementType& EmplaceAt_GetRef(int32 Index, ArgTypes&&... Args)
	{
		EmplaceAt(Index, static_cast<ArgTypes&&>(Args)...);
		return Data[Index];
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}

	int32 Insert(ElementType&& Item, int32 Index)
	{
		EmplaceAt(Index, static_cast<ElementType&&>(Item));
		return Index;
	}

	ElementType& Insert_GetRef(const ElementType& Item, int32 Index)
	{
		EmplaceAt(Index, Item);
		return Data[Index];
	}

	ElementType& Insert_GetRef(ElementType&& Item, int32 Index)
	{
		EmplaceAt(Index, static_cast<ElementType&&>(Item));
		return Data[Index];
	}

	int32 Insert(const ElementType* Ptr, int32 Count, int32 Index)
	{
		checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds");
		check(Count >= 0);
		if (Count == 0)
		{
			return Index;
		}
		if (IsInArray(Ptr))
		{
			// The source lies in this array and would be shifted or freed by OpenGap, so a
			// separate copy is inserted instead. The recursive call then sees a pointer outside
			// the array and goes straight on.
			const TArray Copy(Ptr, Count);
			return Insert(Copy.Data, Count, Index);
		}
		OpenGap(Index, Count);
		// OpenGap has already added Count to ArrayNum although the gap is raw memory, so the slots
		// must be constructed here before anything reads or destroys them.
		std::uninitialized_copy_n(Ptr, Count, Data + Index);
		return Index;
	}

	int32 Insert(std::initializer_list<ElementType> List, int32 Index)
	{
		return Insert(List.begin(), static_cast<int32>(List.size()), Index);
	}

	template<typename OtherAllocator>
	int32 Insert(const TArray<ElementType, OtherAllocator>& Items, int32 Index)
	{
		return Insert(Items.GetData(), Items.Num(), Index);
	}

	template<typename OtherAllocator>
	int32 Insert(TArray<ElementType, OtherAllocator>&& Items, int32 Index)
	{
		checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds");
		// Opening the gap would move the very elements being taken, and the final Empty would wipe
		// the result.
		checkf(static_cast<const void*>(&Items) != static_cast<const void*>(this), "Cannot move an array into itself");
		const int32 Count = Items.Num();
		if (Count > 0)
		{
			OpenGap(Index, Count);
			std::uninitialized_move_n(Items.GetData(), Count, Data + Index);
			// Moving leaves objects behind in the source; this destroys them and frees their
			// block, so Items ends up empty.
			Items.Empty();
		}
		return Index;
	}

	int32 InsertDefaulted(int32 Index, int32 Count = 1)
	{
		checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds");
		OpenGap(Index, Count);
		std::uninitialized_value_construct_n(Data + Index, Count);
		return Index;
	}

	ElementType& InsertDefaulted_GetRef(int32 Index)
	{
		InsertDefaulted(Index, 1);
		return Data[Index];
	}

	int32 InsertZeroed(int32 Index, int32 Count = 1)
	{
		checkf(Index >= 0 && Index <= ArrayNum, "Array insert index out of bounds");
		OpenGap(Index, Count);
		ConstructZeroed(Data + Index, Count);
		return Index;
	}

	ElementType& InsertZeroed_GetRef(int32 Index)
	{
		InsertZeroed(Index, 1);
		return Data[Index];
	}

	int32 InsertUninitialized(int32 Index, int32 Count = 1)
	{
		// Shares InsertZeroed, so the new slots hold initialised elements when this returns.
		return InsertZeroed(Index, Count);
	}

	template<typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& Source)
	{
		AppendCopies(Source.GetData(), Source.Num());
	}

	template<typename OtherAllocator>
	void Append(TArray<ElementType, OtherAllocator>&& Source)
	{
		if (static_cast<const void*>(&Source) == static_cast<const void*>(this))
		{
			// Moving an array onto its own end would finish by emptying it, so the contents are
			// duplicated instead: [1, 2] becomes [1, 2, 1, 2].
			AppendCopies(Data, ArrayNum);
			return;
		}
		const int32 Count = Source.Num();
		if (Count == 0)
		{
			return;
		}
		Reserve(ArrayNum + Count > ArrayMax ? CalculateSlackGrow(ArrayNum + Count) : ArrayMax);
		// The existing elements may have moved in Reserve, so the destination is computed from
		// Data afterwards.
		std::uninitialized_move_n(Source.GetData(), Count, Data + ArrayNum);
		ArrayNum += Count;
		Source.Empty();
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		AppendCopies(Ptr, Count);
	}

	// Copies Count elements to the end when the allocation already has room for them, inline and
	// without the growing path, for byte writers' many tiny appends; false (nothing changed) when
	// it has not. A count of 0 or less copies nothing.
	FORCEINLINE bool AppendWithinSlack(const ElementType* Ptr, int32 Count)
		requires std::is_trivially_copyable_v<ElementType>
	{
		if (Count > ArrayMax - ArrayNum)
		{
			// The test above subtracts instead of adding Count to ArrayNum, so a very large Count
			// cannot overflow int32 and slip through.
			return false;
		}
		if (Count > 0)
		{
			// The target is unused slack, so it cannot overlap a source among this array's live
			// elements. Trivially copyable elements need no constructor call.
			std::memcpy(static_cast<void*>(Data + ArrayNum), Ptr, static_cast<size_t>(Count) * sizeof(ElementType));
			ArrayNum += Count;
		}
		return true;
	}

	void Append(std::initializer_list<ElementType> List)
	{
		AppendCopies(List.begin(), static_cast<int32>(List.size()));
	}

	template<typename OtherElementType>
		requires std::is_constructible_v<ElementType, const OtherElementType&>
	void Append(const TArrayView<OtherElementType>& View)
	{
		// The view looks into this array's own block, which Reserve may free, so its elements are
		// copied out first.
		if (View.GetData() >= Data && View.GetData() < Data + ArrayNum)
		{
			const TArray Copy(View);
			Append(Copy);
			return;
		}
		// Makes exactly enough room for the whole view, so the references handed to Emplace are
		// not followed by a reallocation partway through.
		Reserve(ArrayNum + View.Num());
		for (const OtherElementType& Element : View)
		{
			Emplace(Element);
		}
	}

	// Any other range whose elements convert, e.g. a TSet.
	template<typename RangeType>
		requires (!TIsTArrayOrView<std::remove_cvref_t<RangeType>>::value && !std::is_pointer_v<std::remove_cvref_t<RangeType>>
			&& requires(const RangeType& Range) { Range.begin(); Range.end(); })
	void Append(const RangeType& Range)
	{
		for (const auto& Element : Range)
		{
			// The range is only known to have begin and end, so no size is reserved and the block
			// grows as elements arrive.
			Emplace(Element);
		}
	}

	template<typename OtherAllocator>
	TArray& operator+=(const TArray<ElementType, OtherAllocator>& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		Append(static_cast<TArray&&>(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> List)
	{
		Append(List);
		return *this;
	}

	// --- Removing ---

	// Removes Count elements at Index, keeping the order of the rest.
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum, "Array RemoveAt out of bounds");
		if (Count == 0)
		{
			return;
		}
		// The hole is destroyed first, which turns it into raw memory that the tail can be
		// constructed into.
		std::destroy_n(Data + Index, Count);
		const int32 NumToMove = ArrayNum - Index - Count;
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			if (NumToMove > 0)
			{
				// Source and destination overlap whenever the tail is longer than the hole, which
				// memmove permits and memcpy does not.
				std::memmove(static_cast<void*>(Data + Index), static_cast<const void*>(Data + Index + Count), sizeof(ElementType) * NumToMove);
			}
		}
		else
		{
			// Runs upwards so that each target slot is already raw. With 6 elements, Index 1 and
			// Count 2, slots 3, 4 and 5 move to 1, 2 and 3, and slot 3 was vacated by the first
			// step.
			for (int32 Offset = 0; Offset < NumToMove; ++Offset)
			{
				ElementType* From = Data + Index + Count + Offset;
				::new (static_cast<void*>(Data + Index + Offset)) ElementType(static_cast<ElementType&&>(*From));
				From->~ElementType();
			}
		}
		ArrayNum -= Count;
		if (bAllowShrinking)
		{
			// May reallocate, so callers that hold pointers into the array should pass false for
			// bAllowShrinking.
			ShrinkIfSlackTooLarge();
		}
	}

	void RemoveAt(int32 Index, EAllowShrinking AllowShrinking) { RemoveAt(Index, 1, AllowShrinking == EAllowShrinking::Yes); }
	void RemoveAt(int32 Index, int32 Count, EAllowShrinking AllowShrinking) { RemoveAt(Index, Count, AllowShrinking == EAllowShrinking::Yes); }

	// Removes Count elements at Index and fills the hole from the end; faster, but reorders.
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum, "Array RemoveAtSwap out of bounds");
		if (Count == 0)
		{
			return;
		}
		std::destroy_n(Data + Index, Count);
		const int32 NumAfterHole = ArrayNum - Index - Count;
		// Moves no more than the hole needs and no more than exists behind it. With 10 elements,
		// removing 3 at index 2 moves slots 7 to 9 into 2 to 4; removing 3 at index 6 moves only
		// slot 9 into 6.
		const int32 NumToMove = NumAfterHole < Count ? NumAfterHole : Count;
		for (int32 Offset = 0; Offset < NumToMove; ++Offset)
		{
			ElementType* From = Data + ArrayNum - NumToMove + Offset;
			::new (static_cast<void*>(Data + Index + Offset)) ElementType(static_cast<ElementType&&>(*From));
			From->~ElementType();
		}
		ArrayNum -= Count;
		if (bAllowShrinking)
		{
			ShrinkIfSlackTooLarge();
		}
	}

	void RemoveAtSwap(int32 Index, EAllowShrinking AllowShrinking) { RemoveAtSwap(Index, 1, AllowShrinking == EAllowShrinking::Yes); }
	void RemoveAtSwap(int32 Index, int32 Count, EAllowShrinking AllowShrinking) { RemoveAtSwap(Index, Count, AllowShrinking == EAllowShrinking::Yes); }

	// Removes every element matching Predicate, keeping order; returns how many went.
	template<typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		// WriteIndex is where the next kept element goes, and it never passes ReadIndex. Filtering
		// the even numbers out of [1, 2, 3, 4] moves 3 into slot 1 and leaves WriteIndex at 2.
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (Predicate(Data[ReadIndex]))
			{
				continue;
			}
			if (WriteIndex != ReadIndex)
			{
				// This is a move assignment onto a live object, so the element type must be
				// move-assignable; RemoveAt needs only move construction for its shift.
				Data[WriteIndex] = static_cast<ElementType&&>(Data[ReadIndex]);
			}
			++WriteIndex;
		}
		const int32 Removed = ArrayNum - WriteIndex;
		// The slots past the kept elements still hold live objects, removed or moved from, and
		// have to be destroyed before the count drops.
		std::destroy_n(Data + WriteIndex, Removed);
		// The allocation keeps its size here; call Shrink to release the unused part.
		ArrayNum = WriteIndex;
		return Removed;
	}

	template<typename PredicateType>
	int32 RemoveAllSwap(const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		int32 Removed = 0;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				// Index stays put afterwards, because the element swapped in from the end has not
				// been tested yet. Shrinking is held back until the loop is over, so the block is
				// resized at most once.
				RemoveAtSwap(Index, 1, false);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		if (Removed > 0 && bAllowShrinking)
		{
			ShrinkIfSlackTooLarge();
		}
		return Removed;
	}

	template<typename PredicateType>
	int32 RemoveAllSwap(const PredicateType& Predicate, EAllowShrinking AllowShrinking) { return RemoveAllSwap(Predicate, AllowShrinking == EAllowShrinking::Yes); }

	// Removes all elements equal to Item, keeping order; returns the count.
	int32 Remove(const ElementType& Item)
	{
		// Types that cannot be copied skip this branch at compile time and are compared against
		// Item directly.
		if constexpr (std::is_copy_constructible_v<ElementType>)
		{
			if (IsInArray(&Item))
			{
				// Item is an element of this array, and RemoveAll may assign another value over it
				// partway through, which would change what is being searched for.
				const ElementType Copy(Item);
				return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
			}
		}
		return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
	}

	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		// Item is not read again once its index is known, so it may itself be an element of the
		// array.
		RemoveAt(Index);
		return 1;
	}

	int32 RemoveSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		if constexpr (std::is_copy_constructible_v<ElementType>)
		{
			if (IsInArray(&Item))
			{
				// Swapping destroys and refills slots, so an Item inside the array has to be
				// copied before the first removal.
				const ElementType Copy(Item);
				return RemoveAllSwap([&Copy](const ElementType& Element) { return Element == Copy; }, bAllowShrinking);
			}
		}
		return RemoveAllSwap([&Item](const ElementType& Element) { return Element == Item; }, bAllowShrinking);
	}

	int32 RemoveSingleSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, bAllowShrinking);
		return 1;
	}

	// Removes and returns the last element.
	ElementType Pop(bool bAllowShrinking = true)
	{
		RangeCheck(0);
		// Moves the value out first; the slot still holds a moved-from object, which RemoveAt then
		// destroys.
		ElementType Result(static_cast<ElementType&&>(Data[ArrayNum - 1]));
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}

	ElementType Pop(EAllowShrinking AllowShrinking) { return Pop(AllowShrinking == EAllowShrinking::Yes); }

	// --- Searching ---

	[[nodiscard]] int32 Find(const ElementType& Item) const
	{
		return IndexOfByKey(Item);
	}

	bool Find(const ElementType& Item, int32& OutIndex) const
	{
		// OutIndex is written even when the search fails, and holds INDEX_NONE in that case.
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}

	[[nodiscard]] int32 FindLast(const ElementType& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = FindLast(Item);
		return OutIndex != INDEX_NONE;
	}

	template<typename KeyType>
	[[nodiscard]] int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			// Key may be any type the element can be compared with, so looking up by a name or id
			// does not require building a whole element.
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename PredicateType>
	[[nodiscard]] int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		const ElementType* Found = FindByPredicate(static_cast<PredicateType&&>(Predicate));
		// The distance between the found address and the start of the block is the index.
		return Found != nullptr ? int32(Found - Data) : INDEX_NONE;
	}

	template<typename KeyType>
	[[nodiscard]] ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		// The returned pointer refers into the block and goes stale when the array reallocates or
		// its elements shift.
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename KeyType>
	[[nodiscard]] const ElementType* FindByKey(const KeyType& Key) const
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template<typename PredicateType>
	[[nodiscard]] ElementType* FindByPredicate(PredicateType Predicate)
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Data + Index;
			}
		}
		return nullptr;
	}

	template<typename PredicateType>
	[[nodiscard]] const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		// Reuses the mutable search. The lambda passes each element on as const, so the predicate
		// cannot alter the array through the const_cast.
		return const_cast<TArray*>(this)->FindByPredicate([&Predicate](const ElementType& Element) { return Predicate(Element); });
	}

	// Index of the last element matching Predicate, or INDEX_NONE.
	template<typename PredicateType>
	[[nodiscard]] int32 FindLastByPredicate(PredicateType Predicate) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename ComparisonType>
	[[nodiscard]] bool Contains(const ComparisonType& Item) const
	{
		return IndexOfByKey(Item) != INDEX_NONE;
	}

	template<typename PredicateType>
	[[nodiscard]] bool ContainsByPredicate(PredicateType Predicate) const
	{
		return FindByPredicate(Predicate) != nullptr;
	}

	template<typename PredicateType>
	[[nodiscard]] TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				// Matching elements are copied in their original order, so the element type must
				// be copyable.
				Result.Add(Data[Index]);
			}
		}
		return Result;
	}

	// First element that is an object of SearchType (arrays of object pointers).
	template<typename SearchType>
	bool FindItemByClass(SearchType** OutItem = nullptr, int32* OutIndex = nullptr, int32 StartIndex = 0) const
	{
		// Passing the last found index plus one as StartIndex continues the search with the next
		// match.
		for (int32 Index = StartIndex; Index < ArrayNum; ++Index)
		{
			// Null entries are skipped before IsA is called on them. When nothing matches, neither
			// output argument is written.
			if (Data[Index] != nullptr && Data[Index]->IsA(SearchType::StaticClass()))
			{
				if (OutItem)
				{
					*OutItem = static_cast<SearchType*>(Data[Index]);
				}
				if (OutIndex)
				{
					*OutIndex = Index;
				}
				return true;
			}
		}
		return false;
	}

	// --- Ordering ---

	void Sort()
	{
		// Uses the element type's less-than ordering through TLess, giving ascending order; for
		// arrays of pointers the pointed-to values are compared.
		Sort(TLess<>());
	}

	template<typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// Introsort does not keep equal elements in their original order; use StableSort where
		// that matters.
		WithElementPredicate(Predicate, [this](auto& Wrapper) { AlgoImpl::IntroSortInternal(Data, ArrayNum, Wrapper); });
	}

	void StableSort()
	{
		StableSort(TLess<>());
	}

	template<typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		WithElementPredicate(Predicate, [this](auto& Wrapper) { AlgoImpl::StableSortInternal(Data, ArrayNum, Wrapper); });
	}

	void HeapSort()
	{
		HeapSort(TLess<>());
	}

	template<typename PredicateType>
	void HeapSort(const PredicateType& Predicate)
	{
		WithElementPredicate(Predicate, [this](auto& Wrapper) { AlgoImpl::HeapSortInternal(Data, ArrayNum, Wrapper); });
	}

	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		// Both indices are checked before either element is touched. Equal indices are then
		// accepted and do nothing, which avoids moving an element onto itself.
		RangeCheck(FirstIndex);
		RangeCheck(SecondIndex);
		if (FirstIndex != SecondIndex)
		{
			::Swap(Data[FirstIndex], Data[SecondIndex]);
		}
	}

	void SwapMemory(int32 FirstIndex, int32 SecondIndex)
	{
		Swap(FirstIndex, SecondIndex);
	}

	// --- Binary heap (priority queue); the top is the element Predicate puts first ---

	template<typename PredicateType>
	void Heapify(const PredicateType& Predicate)
	{
		// Establishes the order the other heap methods rely on. They must be given an equivalent
		// predicate, and changing an element by hand can break the order until Heapify runs again.
		WithElementPredicate(Predicate, [this](auto& Wrapper) { AlgoImpl::HeapifyInternal(Data, ArrayNum, Wrapper); });
	}

	void Heapify() { Heapify(TLess<>()); }

	template<typename PredicateType>
	int32 HeapPush(const ElementType& Item, const PredicateType& Predicate)
	{
		// The new element starts as the last leaf, and sifting it up restores the heap order along
		// its path to the top.
		Emplace(Item);
		return HeapSiftUpLast(Predicate);
	}

	template<typename PredicateType>
	int32 HeapPush(ElementType&& Item, const PredicateType& Predicate)
	{
		Emplace(static_cast<ElementType&&>(Item));
		return HeapSiftUpLast(Predicate);
	}

	int32 HeapPush(const ElementType& Item) { return HeapPush(Item, TLess<>()); }
	int32 HeapPush(ElementType&& Item) { return HeapPush(static_cast<ElementType&&>(Item), TLess<>()); }

	template<typename PredicateType>
	void HeapPop(ElementType& OutItem, const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		RangeCheck(0);
		// Takes the top element out before the slot is destroyed. OutItem must not refer to an
		// element of this array, since the heap is rearranged right after.
		OutItem = static_cast<ElementType&&>(Data[0]);
		HeapPopDiscard(Predicate, bAllowShrinking);
	}

	void HeapPop(ElementType& OutItem, bool bAllowShrinking = true) { HeapPop(OutItem, TLess<>(), bAllowShrinking); }

	template<typename PredicateType>
	void HeapPopDiscard(const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		// The last element takes the place of the top and is then sifted down to where it belongs.
		// An empty heap fails the bounds check in RemoveAtSwap.
		RemoveAtSwap(0, 1, bAllowShrinking);
		WithElementPredicate(Predicate, [this](auto& Wrapper) { AlgoImpl::HeapSiftDown(Data, 0, ArrayNum, Wrapper); });
	}

	void HeapPopDiscard(bool bAllowShrinking = true) { HeapPopDiscard(TLess<>(), bAllowShrinking); }

	// This is the element the heap's predicate puts first. Changing it through the reference so
	// that it would order differently breaks the heap.
	[[nodiscard]] ElementType& HeapTop() { RangeCheck(0); return Data[0]; }
	[[nodiscard]] const ElementType& HeapTop() const { RangeCheck(0); return Data[0]; }

	template<typename PredicateType>
	void HeapRemoveAt(int32 Index, const PredicateType& Predicate, bool bAllowShrinking = true)
	{
		RemoveAtSwap(Index, 1, bAllowShrinking);
		// If the removed element was the last one, nothing was swapped into its place and the heap
		// order still holds.
		if (Index < ArrayNum)
		{
			WithElementPredicate(Predicate, [this, Index](auto& Wrapper)
				{
					// The replacement comes from the end and may belong to another branch, so it
					// can be too large or too small for this spot. Removing 11 at index 3 from [1,
					// 10, 2, 11, 12, 3, 4] puts 4 beneath 10, where it has to rise rather than
					// sink.
					AlgoImpl::HeapSiftDown(Data, Index, ArrayNum, Wrapper);
					AlgoImpl::HeapSiftUp(Data, 0, Index, Wrapper);
				});
		}
	}

	void HeapRemoveAt(int32 Index, bool bAllowShrinking = true) { HeapRemoveAt(Index, TLess<>(), bAllowShrinking); }

	// --- Iteration ---

	[[nodiscard]] TIterator CreateIterator() { return TIterator(*this); }
	[[nodiscard]] TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Passes the address of ArrayNum so that the iterator can notice a change of size during the
	// loop.
	RangedForIteratorType begin() { return RangedForIteratorType(&ArrayNum, Data); }
	RangedForIteratorType end() { return RangedForIteratorType(&ArrayNum, Data + ArrayNum); }
	RangedForConstIteratorType begin() const { return RangedForConstIteratorType(&ArrayNum, Data); }
	RangedForConstIteratorType end() const { return RangedForConstIteratorType(&ArrayNum, Data + ArrayNum); }

	// --- Comparison ---

	template<typename OtherAllocator>
	[[nodiscard]] bool operator==(const TArray<ElementType, OtherAllocator>& Other) const
	{
		// Arrays are equal when they hold equal elements in the same order; capacity plays no
		// part, and two empty arrays are equal.
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	friend uint32 GetTypeHash(const TArray& Array)
	{
		uint32 Hash = 0;
		for (int32 Index = 0; Index < Array.ArrayNum; ++Index)
		{
			// Folds in the element hashes in index order, starting from 0, so an empty array
			// hashes to 0. Capacity is left out, in agreement with operator==.
			Hash = HashCombineFast(Hash, GetTypeHash(Array.Data[Index]));
		}
		return Hash;
	}

private:
	[[nodiscard]] bool IsInArray(const ElementType* Ptr) const
	{
		// Tests the live elements only, so a pointer to just past the last one counts as outside.
		return Ptr >= Data && Ptr < Data + ArrayNum;
	}

	static ElementType* Allocate(int32 Count)
	{
		if (Count <= 0)
		{
			// An array without capacity owns no block at all, and Free accepts the resulting null.
			return nullptr;
		}
		const SIZE_T Bytes = sizeof(ElementType) * static_cast<SIZE_T>(Count);
		// The aligned form costs a detour through memalign; plain new already gives this much.
		if constexpr (alignof(ElementType) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
		{
			// Plain operator new guarantees only the default alignment, so types that ask for more
			// need this form. The memory is raw; constructing elements in it is up to the caller.
			return static_cast<ElementType*>(::operator new(Bytes, std::align_val_t(alignof(ElementType))));
		}
		else
		{
			return static_cast<ElementType*>(::operator new(Bytes));
		}
	}

	static void Free(ElementType* Block)
	{
		if (Block)
		{
			// Must repeat the condition used in Allocate, since memory from the aligned operator
			// new has to go back through the aligned operator delete. Elements must already be
			// destroyed or relocated.
			if constexpr (alignof(ElementType) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
			{
				::operator delete(static_cast<void*>(Block), std::align_val_t(alignof(ElementType)));
			}
			else
			{
				::operator delete(static_cast<void*>(Block));
			}
		}
	}

	// Moves Count live elements into raw memory at Dest, leaving the source slots raw.
	static void Relocate(ElementType* Dest, ElementType* Source, int32 Count)
	{
		if (Count <= 0)
		{
			return;
		}
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			// Copying the bytes is enough for such types, and the old slots need no destructor
			// call. The two blocks must not overlap.
			std::memcpy(static_cast<void*>(Dest), static_cast<const void*>(Source), sizeof(ElementType) * static_cast<SIZE_T>(Count));
		}
		else
		{
			std::uninitialized_move_n(Source, Count, Dest);
			// Moved-from objects are still alive and must be destroyed here, because callers free
			// or reuse the source block without doing it themselves.
			std::destroy_n(Source, Count);
		}
	}

	static void ConstructZeroed(ElementType* Dest, int32 Count)
	{
		// Types without a constructor of their own can be cleared as bytes in one call. Others
		// must run their constructors, since zeroed bytes need not form a valid object.
		if constexpr (std::is_trivially_default_constructible_v<ElementType>)
		{
			if (Count > 0)
			{
				std::memset(static_cast<void*>(Dest), 0, sizeof(ElementType) * static_cast<SIZE_T>(Count));
			}
		}
		else
		{
			std::uninitialized_value_construct_n(Dest, Count);
		}
	}

	int32 CalculateSlackGrow(int32 NumElements) const
	{
		// Gives small arrays a modest first block, so adding one element to an empty array
		// allocates 4 slots.
		if (ArrayMax == 0 && NumElements <= 4)
		{
			return 4;
		}
		// Adds three eighths plus 16 to the request, so the cost of growing spreads over many
		// additions. Needing 5 slots gives 5 + 1 + 16 = 22, and needing 100 gives 100 + 37 + 16 =
		// 153. The sum is done in 64 bits so that it can be checked before it is narrowed.
		const int64 Grown = static_cast<int64>(NumElements) + 3 * static_cast<int64>(NumElements) / 8 + 16;
		checkf(Grown <= 0x7fffffff, "TArray would grow past int32 elements");
		return static_cast<int32>(Grown);
	}

	void ResizeTo(int32 NewMax)
	{
		// The live elements must fit in the new block, because Relocate moves all of them.
		check(NewMax >= ArrayNum);
		ElementType* NewData = Allocate(NewMax);
		// A null block means a capacity of zero, and then the check above guarantees that there
		// are no elements to move.
		if (NewData)
		{
			Relocate(NewData, Data, ArrayNum);
		}
		Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
	}

	// Frees memory once much of the block is unused, as the engine's default allocator policy does.
	void ShrinkIfSlackTooLarge()
	{
		const int32 Slack = ArrayMax - ArrayNum;
		// Shrinks when less than two thirds of the block is used or the slack reaches 16384 bytes,
		// but leaves slack of up to 64 elements alone unless the array is empty. With Max 200, a
		// count of 130 shrinks (390 < 400, slack 70), while 134 four-byte elements stay (402,
		// slack 66). An emptied array gives up its whole block.
		if ((3 * static_cast<int64>(ArrayNum) < 2 * static_cast<int64>(ArrayMax) || static_cast<SIZE_T>(Slack) * sizeof(ElementType) >= 16384)
			&& (Slack > 64 || ArrayNum == 0))
		{
			ResizeTo(ArrayNum);
		}
	}

	// Makes slots [Index, Index + Count) raw memory, shifting the tail up.
	void OpenGap(int32 Index, int32 Count)
	{
		if (Count <= 0)
		{
			return;
		}
		if (ArrayNum + Count > ArrayMax)
		{
			const int32 NewMax = CalculateSlackGrow(ArrayNum + Count);
			ElementType* NewData = Allocate(NewMax);
			// Moves the part before the gap and the part after it separately, so each element
			// moves once. With 5 elements, Index 2 and Count 3, slots 0 and 1 keep their places
			// and slots 2 to 4 land in 5 to 7.
			Relocate(NewData, Data, Index);
			Relocate(NewData + Index + Count, Data + Index, ArrayNum - Index);
			Free(Data);
			Data = NewData;
			ArrayMax = NewMax;
		}
		else if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			if (ArrayNum > Index)
			{
				std::memmove(static_cast<void*>(Data + Index + Count), static_cast<const void*>(Data + Index), sizeof(ElementType) * static_cast<SIZE_T>(ArrayNum - Index));
			}
		}
		else
		{
			// Runs downwards so that no live element is overwritten. With 4 elements, Index 1 and
			// Count 2, slot 3 goes to 5, 2 to 4, and 1 to 3, which the first step vacated.
			for (int32 From = ArrayNum - 1; From >= Index; --From)
			{
				::new (static_cast<void*>(Data + From + Count)) ElementType(static_cast<ElementType&&>(Data[From]));
				Data[From].~ElementType();
			}
		}
		// Counts the gap as elements while it is still raw, so the caller must construct all Count
		// slots straight away.
		ArrayNum += Count;
	}

	// Appends copies of Count elements, which may live in this array.
	void AppendCopies(const ElementType* Source, int32 Count)
	{
		if (Count <= 0)
		{
			return;
		}
		if (ArrayNum + Count > ArrayMax)
		{
			// The first block is sized exactly, which suits copies that are never extended; later
			// growth adds slack.
			const int32 NewMax = ArrayMax == 0 ? Count : CalculateSlackGrow(ArrayNum + Count);
			ElementType* NewData = Allocate(NewMax);
			// Copied before the old elements are relocated, because Source may point into the old
			// block, as when an array is appended to itself.
			std::uninitialized_copy_n(Source, Count, NewData + ArrayNum);
			Relocate(NewData, Data, ArrayNum);
			Free(Data);
			Data = NewData;
			ArrayMax = NewMax;
		}
		else
		{
			// Nothing moves in this branch, so a Source inside the array stays valid while its
			// elements are copied into the slack behind it.
			std::uninitialized_copy_n(Source, Count, Data + ArrayNum);
		}
		ArrayNum += Count;
	}

	template<typename PredicateType>
	int32 HeapSiftUpLast(const PredicateType& Predicate)
	{
		// Expects the elements before the last one to form a heap already, and passes on the index
		// that HeapSiftUp returns.
		return WithElementPredicate(Predicate, [this](auto& Wrapper) { return AlgoImpl::HeapSiftUp(Data, 0, ArrayNum - 1, Wrapper); });
	}

	// The sorts and heap operations run Operation on a copy of Predicate (it may keep state), seen
	// through pointer elements so arrays of pointers order what they point to.
	template<typename PredicateType, typename OperationType>
	decltype(auto) WithElementPredicate(const PredicateType& Predicate, OperationType&& Operation)
	{
		// The wrapper refers to this local copy, so Operation must finish with the wrapper before
		// it returns. State gathered in the copy does not reach the caller's predicate.
		PredicateType PredicateCopy(Predicate);
		TDereferenceWrapper<ElementType, PredicateType> Wrapper { PredicateCopy };
		return Operation(Wrapper);
	}

	// Slots 0 to ArrayNum - 1 hold live objects and the rest up to ArrayMax are raw. ArrayNum
	// stays between 0 and ArrayMax, and Data is null while ArrayMax is 0.
	ElementType* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

// Lets the element type be deduced from a braced list, so TArray{1, 2, 3} becomes an array of int
// with the default allocator.
template<typename ElementType>
TArray(std::initializer_list<ElementType>) -> TArray<ElementType>;

// Engine code sometimes asks whether a type is a TArray.
template<typename T>
struct TIsTArray : std::false_type
{
};

template<typename ElementType, typename AllocatorType>
struct TIsTArray<TArray<ElementType, AllocatorType>> : std::true_type
{
};

// A const-qualified array does not match the specialisation above, so it needs its own. References
// to arrays still give false, so callers must strip them first.
template<typename ElementType, typename AllocatorType>
struct TIsTArray<const TArray<ElementType, AllocatorType>> : std::true_type
{
};
