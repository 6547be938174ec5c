/*
 * Scans the whole range and tallies matches by equality, by predicate or by projected value; an
 * empty range gives zero.
 */
#pragma once

// Algo::Count, CountIf, CountBy: how many elements match.

#include "CoreTypes.h"

#include <functional>

namespace Algo
{
template<typename RangeType, typename ValueType>
[[nodiscard]] SIZE_T Count(const RangeType& Range, const ValueType& Value)
{
	SIZE_T Result = 0;
	for (const auto& Element : Range)
	{
		// Uses the element's own operator==, so no ordering is needed.
		if (Element == Value)
		{
			++Result;
		}
	}
	return Result;
}

template<typename RangeType, typename PredicateType>
[[nodiscard]] SIZE_T CountIf(const RangeType& Range, PredicateType Predicate)
{
	SIZE_T Result = 0;
	for (const auto& Element : Range)
	{
		if (std::invoke(Predicate, Element))
		{
			++Result;
		}
	}
	return Result;
}

template<typename RangeType, typename ValueType, typename ProjectionType>
[[nodiscard]] SIZE_T CountBy(const RangeType& Range, const ValueType& Value, ProjectionType Projection)
{
	SIZE_T Result = 0;
	for (const auto& Element : Range)
	{
		// Value is compared with the projection's result, not with the element: projecting lengths
		// 2, 3 and 2 with Value 2 counts 2.
		if (std::invoke(Projection, Element) == Value)
		{
			++Result;
		}
	}
	return Result;
}
}
