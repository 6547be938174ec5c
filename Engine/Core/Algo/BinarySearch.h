/*
 * Finds positions in a contiguous sorted range by halving the part still in question. The public
 * functions turn the range into a pointer and a count, then call one of two internal searches,
 * with an identity projection where the caller gives none. BinarySearch builds on LowerBound and
 * adds one check for equivalence. The range must already be ordered by the same predicate and
 * projection, which is not checked here.
 */
#pragma once

// Algo::LowerBound, UpperBound, BinarySearch (and the By forms) on a range sorted by the predicate.

#include "CoreTypes.h"
#include "Algo/IntroSort.h"
#include "Templates/Less.h"

#include <functional>

namespace AlgoImpl
{
// Elements before Start are known to precede Value, and those from Start + Size on are known not
// to. For {1, 3, 3, 5} and Value 3, Size goes 4, 2, 1, then Start becomes 1 and Size 0, giving
// index 1. An empty range gives 0, and Num means that no element qualifies.
template<typename T, typename ValueType, typename ProjectionType, typename PredicateType>
int32 LowerBoundInternal(T* First, int32 Num, const ValueType& Value, ProjectionType& Projection, PredicateType& Predicate)
{
	int32 Start = 0;
	int32 Size = Num;
	while (Size > 0)
	{
		const int32 Half = Size / 2;
		if (Predicate(std::invoke(Projection, First[Start + Half]), Value))
		{
			Start += Half + 1;
			// The probed element is ruled out along with the Half elements before it, hence the
			// extra one; this also makes Size shrink when Half is 0.
			Size -= Half + 1;
		}
		else
		{
			Size = Half;
		}
	}
	return Start;
}

template<typename T, typename ValueType, typename ProjectionType, typename PredicateType>
int32 UpperBoundInternal(T* First, int32 Num, const ValueType& Value, ProjectionType& Projection, PredicateType& Predicate)
{
	int32 Start = 0;
	int32 Size = Num;
	while (Size > 0)
	{
		const int32 Half = Size / 2;
		// The arguments are swapped compared with the lower bound, so elements equivalent to Value
		// are stepped over: {1, 3, 3, 5} and Value 3 give 3.
		if (!Predicate(Value, std::invoke(Projection, First[Start + Half])))
		{
			Start += Half + 1;
			Size -= Half + 1;
		}
		else
		{
			Size = Half;
		}
	}
	return Start;
}

struct FIdentityProjection
{
	template<typename T>
	constexpr T&& operator()(T&& Value) const
	{
		return static_cast<T&&>(Value);
	}
};
}

namespace Algo
{
// Index of the first element not ordered before Value.
template<typename RangeType, typename ValueType, typename PredicateType = TLess<>>
[[nodiscard]] int32 LowerBound(RangeType&& Range, const ValueType& Value, PredicateType Predicate = PredicateType())
{
	AlgoImpl::FIdentityProjection Projection;
	return AlgoImpl::LowerBoundInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Value, Projection, Predicate);
}

template<typename RangeType, typename ValueType, typename ProjectionType, typename PredicateType = TLess<>>
[[nodiscard]] int32 LowerBoundBy(RangeType&& Range, const ValueType& Value, ProjectionType Projection, PredicateType Predicate = PredicateType())
{
	return AlgoImpl::LowerBoundInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Value, Projection, Predicate);
}

// Index of the first element Value is ordered before.
template<typename RangeType, typename ValueType, typename PredicateType = TLess<>>
[[nodiscard]] int32 UpperBound(RangeType&& Range, const ValueType& Value, PredicateType Predicate = PredicateType())
{
	AlgoImpl::FIdentityProjection Projection;
	return AlgoImpl::UpperBoundInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Value, Projection, Predicate);
}

template<typename RangeType, typename ValueType, typename ProjectionType, typename PredicateType = TLess<>>
[[nodiscard]] int32 UpperBoundBy(RangeType&& Range, const ValueType& Value, ProjectionType Projection, PredicateType Predicate = PredicateType())
{
	return AlgoImpl::UpperBoundInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Value, Projection, Predicate);
}

// Index of an element equivalent to Value, or INDEX_NONE.
template<typename RangeType, typename ValueType, typename PredicateType = TLess<>>
[[nodiscard]] int32 BinarySearch(RangeType&& Range, const ValueType& Value, PredicateType Predicate = PredicateType())
{
	const int32 Index = LowerBound(Range, Value, Predicate);
	// The lower bound is already not before Value, so if Value is not before it either, the two
	// are equivalent. The bounds test must come first because Index equals the count when all
	// elements precede Value.
	if (Index < AlgoImpl::GetRangeNum(Range) && !Predicate(Value, AlgoImpl::GetRangeData(Range)[Index]))
	{
		return Index;
	}
	return INDEX_NONE;
}

template<typename RangeType, typename ValueType, typename ProjectionType, typename PredicateType = TLess<>>
[[nodiscard]] int32 BinarySearchBy(RangeType&& Range, const ValueType& Value, ProjectionType Projection, PredicateType Predicate = PredicateType())
{
	const int32 Index = LowerBoundBy(Range, Value, Projection, Predicate);
	// Predicate gets the projected key on either side here, so it must accept key and Value in
	// both orders.
	if (Index < AlgoImpl::GetRangeNum(Range) && !Predicate(Value, std::invoke(Projection, AlgoImpl::GetRangeData(Range)[Index])))
	{
		return Index;
	}
	return INDEX_NONE;
}
}
