#pragma once

// Algo::AllOf: every element (or its projection) is true; an empty range counts as true.

#include "CoreTypes.h"

#include <functional>

namespace Algo
{
template<typename RangeType>
[[nodiscard]] bool AllOf(const RangeType& Range)
{
	for (const auto& Element : Range)
	{
		if (!Element)
		{
			return false;
		}
	}
	return true;
}

template<typename RangeType, typename ProjectionType>
[[nodiscard]] bool AllOf(const RangeType& Range, ProjectionType Projection)
{
	for (const auto& Element : Range)
	{
		if (!std::invoke(Projection, Element))
		{
			return false;
		}
	}
	return true;
}
}
