/*
 * Puts caller-facing names over the sorting code: Sort and SortBy run IntroSort, while
 * StableSortBy runs StableSort. The By forms wrap projection and predicate into one comparison of
 * whole elements. IsSorted checks an order without changing the range.
 */
#pragma once

// Algo::Sort / SortBy (unstable) and StableSort / StableSortBy on contiguous ranges, plus the other
// range algorithms game code reaches for. Unlike TArray::Sort, these never dereference pointers.

#include "CoreTypes.h"
#include "Algo/Accumulate.h"
#include "Algo/AllOf.h"
#include "Algo/AnyOf.h"
#include "Algo/BinarySearch.h"
#include "Algo/Copy.h"
#include "Algo/Count.h"
#include "Algo/Find.h"
#include "Algo/ForEach.h"
#include "Algo/IntroSort.h"
#include "Algo/MaxElement.h"
#include "Algo/MinElement.h"
#include "Algo/NoneOf.h"
#include "Algo/Reverse.h"
#include "Algo/StableSort.h"
#include "Templates/Greater.h"
#include "Templates/Less.h"

#include <functional>

namespace Algo
{
template<typename RangeType>
void Sort(RangeType&& Range)
{
	IntroSort(Range);
}

template<typename RangeType, typename PredicateType>
void Sort(RangeType&& Range, PredicateType Predicate)
{
	IntroSort(Range, Predicate);
}

// Sorts by a projection of each element (a member pointer or callable).
template<typename RangeType, typename ProjectionType, typename PredicateType = TLess<>>
void SortBy(RangeType&& Range, ProjectionType Projection, PredicateType Predicate = PredicateType())
{
	// The projection runs twice per comparison and its results are not cached, so it should be
	// cheap and give the same key for an element throughout the sort. Capturing by reference works
	// because the sort finishes before this function returns.
	IntroSort(Range, [&Projection, &Predicate](const auto& A, const auto& B) { return Predicate(std::invoke(Projection, A), std::invoke(Projection, B)); });
}

template<typename RangeType, typename ProjectionType, typename PredicateType = TLess<>>
void StableSortBy(RangeType&& Range, ProjectionType Projection, PredicateType Predicate = PredicateType())
{
	StableSort(Range, [&Projection, &Predicate](const auto& A, const auto& B) { return Predicate(std::invoke(Projection, A), std::invoke(Projection, B)); });
}

template<typename RangeType, typename PredicateType = TLess<>>
[[nodiscard]] bool IsSorted(const RangeType& Range, PredicateType Predicate = PredicateType())
{
	const auto* Data = AlgoImpl::GetRangeData(Range);
	const int32 Num = AlgoImpl::GetRangeNum(Range);
	// Starts at 1 so that each element has a predecessor; ranges of zero or one element count as
	// sorted.
	for (int32 Index = 1; Index < Num; ++Index)
	{
		// Asks whether the later element precedes the earlier one, so equal neighbours pass: {1,
		// 2, 2} is sorted, {2, 1} is not.
		if (Predicate(Data[Index], Data[Index - 1]))
		{
			return false;
		}
	}
	return true;
}
}
