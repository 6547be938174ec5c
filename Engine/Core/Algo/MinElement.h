/*
 * Scans once, keeping a pointer to the least element so far, and leaves the range's order alone.
 * The forms without a predicate use TLess<>. The result points into the range itself.
 */
#pragma once

// Algo::MinElement / MinElementBy: a pointer to the first least element, or null for an empty range.

#include "CoreTypes.h"
#include "Templates/Less.h"

#include <functional>
#include <iterator>

namespace Algo
{
template<typename RangeType, typename PredicateType>
[[nodiscard]] auto* MinElement(RangeType&& Range, PredicateType Predicate)
{
	using ElementPtr = decltype(&*std::begin(Range));
	ElementPtr Result = nullptr;
	for (auto& Element : Range)
	{
		// The arguments are the other way round from MaxElement: the candidate must precede the
		// current best. Ties therefore keep the earlier element, as in {5, 2, 2}, which gives the
		// first 2.
		if (!Result || Predicate(Element, *Result))
		{
			Result = &Element;
		}
	}
	return Result;
}

template<typename RangeType>
[[nodiscard]] auto* MinElement(RangeType&& Range)
{
	return MinElement(Range, TLess<>());
}

template<typename RangeType, typename ProjectionType, typename PredicateType>
[[nodiscard]] auto* MinElementBy(RangeType&& Range, ProjectionType Projection, PredicateType Predicate)
{
	using ElementPtr = decltype(&*std::begin(Range));
	ElementPtr Result = nullptr;
	for (auto& Element : Range)
	{
		// Only projections are compared, yet the pointer returned is to the whole element.
		if (!Result || Predicate(std::invoke(Projection, Element), std::invoke(Projection, *Result)))
		{
			Result = &Element;
		}
	}
	return Result;
}

template<typename RangeType, typename ProjectionType>
[[nodiscard]] auto* MinElementBy(RangeType&& Range, ProjectionType Projection)
{
	return MinElementBy(Range, Projection, TLess<>());
}
}
