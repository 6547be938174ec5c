/*
 * Scans once, keeping a pointer to the best element so far, and needs no sorted input. The forms
 * without a predicate use TLess<>. The result points into the range itself.
 */
#pragma once

// Algo::MaxElement / MaxElementBy: a pointer to the first greatest element, or null for an empty range.

#include "CoreTypes.h"
#include "Templates/Less.h"

#include <functional>
#include <iterator>

namespace Algo
{
template<typename RangeType, typename PredicateType>
[[nodiscard]] auto* MaxElement(RangeType&& Range, PredicateType Predicate)
{
	using ElementPtr = decltype(&*std::begin(Range));
	ElementPtr Result = nullptr;
	for (auto& Element : Range)
	{
		// The null test lets the first element in without a comparison. Later ones must be
		// strictly greater to replace it, so for {3, 7, 7} the result stays on the first 7.
		if (!Result || Predicate(*Result, Element))
		{
			Result = &Element;
		}
	}
	return Result;
}

template<typename RangeType>
[[nodiscard]] auto* MaxElement(RangeType&& Range)
{
	return MaxElement(Range, TLess<>());
}

template<typename RangeType, typename ProjectionType, typename PredicateType>
[[nodiscard]] auto* MaxElementBy(RangeType&& Range, ProjectionType Projection, PredicateType Predicate)
{
	using ElementPtr = decltype(&*std::begin(Range));
	ElementPtr Result = nullptr;
	for (auto& Element : Range)
	{
		// The best element's projection is computed again at each comparison.
		if (!Result || Predicate(std::invoke(Projection, *Result), std::invoke(Projection, Element)))
		{
			Result = &Element;
		}
	}
	return Result;
}

template<typename RangeType, typename ProjectionType>
[[nodiscard]] auto* MaxElementBy(RangeType&& Range, ProjectionType Projection)
{
	return MaxElementBy(Range, Projection, TLess<>());
}
}
