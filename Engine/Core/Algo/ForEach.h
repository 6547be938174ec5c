/*
 * Visits elements in range order and passes them as lvalues, so a callable taking a reference can
 * change them in place.
 */
#pragma once

// Algo::ForEach / ForEachIf: calls a function on each (matching) element.

#include "CoreTypes.h"

#include <functional>

namespace Algo
{
template<typename RangeType, typename CallableType>
void ForEach(RangeType&& Range, CallableType Callable)
{
	for (auto&& Element : Range)
	{
		std::invoke(Callable, Element);
	}
}

template<typename RangeType, typename PredicateType, typename CallableType>
void ForEachIf(RangeType&& Range, PredicateType Predicate, CallableType Callable)
{
	for (auto&& Element : Range)
	{
		// Tested just before its own call, so it sees changes that earlier calls made.
		if (std::invoke(Predicate, Element))
		{
			std::invoke(Callable, Element);
		}
	}
}
}
