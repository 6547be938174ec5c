#pragma once

// Algo::NoneOf: no element (or its projection) is true.

#include "CoreTypes.h"
#include "Algo/AnyOf.h"

namespace Algo
{
template<typename RangeType>
[[nodiscard]] bool NoneOf(const RangeType& Range)
{
	return !AnyOf(Range);
}

template<typename RangeType, typename ProjectionType>
[[nodiscard]] bool NoneOf(const RangeType& Range, ProjectionType Projection)
{
	return !AnyOf(Range, Projection);
}
}
