/*
 * Stops at the first element that tests true, so a projection with side effects may not run for
 * the rest; an empty range gives false.
 */
#pragma once

// Algo::AnyOf: some element (or its projection) is true.

#include "CoreTypes.h"

#include <functional>

namespace Algo
{
template<typename RangeType>
[[nodiscard]] bool AnyOf(const RangeType& Range)
{
	for (const auto& Element : Range)
	{
		if (Element)
		{
			return true;
		}
	}
	return false;
}

template<typename RangeType, typename ProjectionType>
[[nodiscard]] bool AnyOf(const RangeType& Range, ProjectionType Projection)
{
	for (const auto& Element : Range)
	{
		if (std::invoke(Projection, Element))
		{
			return true;
		}
	}
	return false;
}
}
