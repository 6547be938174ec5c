/*
 * Pairs a raw pointer with an element count so code can read or edit contiguous elements without
 * owning or copying them. The constructors and the MakeArrayView overloads reduce each source to
 * that pair, and the sub-view methods build new pairs over the same memory. Slice checks its
 * range, while Left, Mid and RightChop clamp theirs first and then go through it. The underlying
 * storage must outlive the view and stay where it is.
 */
#pragma once

// TArrayView: a non-owning window onto contiguous elements (a TArray, a C array, pointer + count).

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <concepts>
#include <type_traits>
#include <utility>

template<typename InElementType>
class TArrayView
{
public:
	using ElementType = InElementType;
	using SizeType = int32;

	constexpr TArrayView() = default;

	constexpr TArrayView(ElementType* InData, int32 InNum)
		: DataPtr(InData)
		, ArrayNum(InNum)
	{
		check(InNum >= 0);
	}

	// Any contiguous container with GetData()/Num() whose elements convert without slicing.
	template<typename ContainerType>
		requires (!std::is_same_v<std::remove_cvref_t<ContainerType>, TArrayView>
			&& requires(ContainerType& Container) { { Container.GetData() } -> std::convertible_to<ElementType*>; Container.Num(); }
			&& (sizeof(std::remove_pointer_t<decltype(std::declval<ContainerType&>().GetData())>) == sizeof(ElementType)))
	constexpr TArrayView(ContainerType&& Container)
		: DataPtr(Container.GetData())
		, ArrayNum(static_cast<int32>(Container.Num()))
	{
	}

	// Converting pointer-to-array types permits adding const but rejects derived-to-base, where
	// indexing would step by the wrong element size.
	template<typename OtherElementType, SIZE_T N>
		requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	constexpr TArrayView(OtherElementType (&Array)[N])
		: DataPtr(Array)
		, ArrayNum(static_cast<int32>(N))
	{
	}

	// Only valid while the initializer list lives: for passing literal lists straight into a call.
	template<typename U = ElementType>
		requires std::is_const_v<U>
	constexpr TArrayView(std::initializer_list<std::remove_const_t<U>> List)
		: DataPtr(List.begin())
		, ArrayNum(static_cast<int32>(List.size()))
	{
	}

	// A const view still hands out mutable elements; read-only access comes from a const
	// ElementType.
	[[nodiscard]] constexpr ElementType* GetData() const { return DataPtr; }
	[[nodiscard]] constexpr int32 Num() const { return ArrayNum; }
	[[nodiscard]] constexpr bool IsEmpty() const { return ArrayNum == 0; }
	[[nodiscard]] constexpr bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	[[nodiscard]] static constexpr SIZE_T GetTypeSize() { return sizeof(ElementType); }

	constexpr ElementType& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), "Array view index out of bounds");
		return DataPtr[Index];
	}

	// Counts back from the end: with 5 elements, Last(1) reads index 5 - 1 - 1 = 3. On an empty
	// view the index is -1, which the check in operator[] rejects.
	[[nodiscard]] constexpr ElementType& Last(int32 IndexFromEnd = 0) const
	{
		return (*this)[ArrayNum - IndexFromEnd - 1];
	}

	// The strict form: a range outside the view fails the check instead of being shortened. Index
	// may equal ArrayNum when InNum is 0, giving an empty view.
	[[nodiscard]] constexpr TArrayView Slice(int32 Index, int32 InNum) const
	{
		check(Index >= 0 && InNum >= 0 && Index + InNum <= ArrayNum);
		return TArrayView(DataPtr + Index, InNum);
	}

	[[nodiscard]] constexpr TArrayView Left(int32 Count) const { return Slice(0, Count < 0 ? 0 : (Count > ArrayNum ? ArrayNum : Count)); }
	// With 5 elements, Mid(3, 10) has Start 3 and Remaining 2, so it yields Slice(3, 2); Mid(9)
	// clamps Start to 5 and yields an empty view.
	[[nodiscard]] constexpr TArrayView Mid(int32 Index, int32 Count = 0x7fffffff) const
	{
		const int32 Start = Index < 0 ? 0 : (Index > ArrayNum ? ArrayNum : Index);
		const int32 Remaining = ArrayNum - Start;
		// Comparing Count with Remaining avoids computing Start + Count, which would overflow for
		// the default Count.
		return Slice(Start, Count < 0 ? 0 : (Count > Remaining ? Remaining : Count));
	}
	// A negative Count clamps to 0 in Mid, so the whole view comes back.
	[[nodiscard]] constexpr TArrayView RightChop(int32 Count) const { return Mid(Count); }

	// Linear scan returning the lowest matching index; Item may be of another type if the element
	// compares to it with ==.
	template<typename ComparisonType>
	[[nodiscard]] int32 Find(const ComparisonType& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (DataPtr[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template<typename ComparisonType>
	[[nodiscard]] bool Contains(const ComparisonType& Item) const
	{
		return Find(Item) != INDEX_NONE;
	}

	// Returns a pointer into the viewed storage, so it lasts no longer than that storage does.
	template<typename PredicateType>
	[[nodiscard]] ElementType* FindByPredicate(PredicateType Predicate) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(DataPtr[Index]))
			{
				return DataPtr + Index;
			}
		}
		return nullptr;
	}

	template<typename PredicateType>
	[[nodiscard]] bool ContainsByPredicate(PredicateType Predicate) const
	{
		return FindByPredicate(Predicate) != nullptr;
	}

	constexpr ElementType* begin() const { return DataPtr; }
	constexpr ElementType* end() const { return DataPtr + ArrayNum; }

private:
	ElementType* DataPtr = nullptr;
	int32 ArrayNum = 0;
};

// Takes the element type from what GetData() returns, so a container exposing const data deduces a
// view of const elements.
template<typename ContainerType>
	requires requires(ContainerType& Container) { Container.GetData(); Container.Num(); }
TArrayView(ContainerType&) -> TArrayView<std::remove_pointer_t<decltype(std::declval<ContainerType&>().GetData())>>;

template<typename ElementType>
[[nodiscard]] constexpr TArrayView<ElementType> MakeArrayView(ElementType* Data, int32 Num)
{
	return TArrayView<ElementType>(Data, Num);
}

template<typename ContainerType>
	requires requires(ContainerType& Container) { Container.GetData(); Container.Num(); }
[[nodiscard]] constexpr auto MakeArrayView(ContainerType& Container)
{
	return TArrayView<std::remove_pointer_t<decltype(Container.GetData())>>(Container.GetData(), static_cast<int32>(Container.Num()));
}

template<typename ElementType, SIZE_T N>
[[nodiscard]] constexpr TArrayView<ElementType> MakeArrayView(ElementType (&Array)[N])
{
	return TArrayView<ElementType>(Array, static_cast<int32>(N));
}

template<typename ElementType>
[[nodiscard]] constexpr TArrayView<const ElementType> MakeArrayView(std::initializer_list<ElementType> List)
{
	return TArrayView<const ElementType>(List.begin(), static_cast<int32>(List.size()));
}
