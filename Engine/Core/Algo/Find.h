/*
 * Searches linearly, so the range needs no ordering. The pointer forms return the address of an
 * element inside the range, which stays usable only while the range keeps that element in place.
 * The index forms count positions instead and report a miss as INDEX_NONE.
 */
#pragma once

// Algo::Find, FindBy, FindByPredicate, FindLast: a pointer to the first matching element, or null.

#include "CoreTypes.h"

#include <functional>
#include <iterator>

namespace Algo
{
template<typename RangeType, typename ValueType>
[[nodiscard]] auto* Find(RangeType&& Range, const ValueType& Value)
{
	using ElementPtr = decltype(&*std::begin(Range));
	for (auto& Element : Range)
	{
		if (Element == Value)
		{
			// ElementPtr takes its constness from the range, so searching a const container gives
			// a pointer to const. The cast also gives both return statements the same type, which
			// the deduced auto* requires.
			return static_cast<ElementPtr>(&Element);
		}
	}
	return static_cast<ElementPtr>(nullptr);
}

template<typename RangeType, typename ValueType, typename ProjectionType>
[[nodiscard]] auto* FindBy(RangeType&& Range, const ValueType& Value, ProjectionType Projection)
{
	using ElementPtr = decltype(&*std::begin(Range));
	for (auto& Element : Range)
	{
		if (std::invoke(Projection, Element) == Value)
		{
			return static_cast<ElementPtr>(&Element);
		}
	}
	return static_cast<ElementPtr>(nullptr);
}

template<typename RangeType, typename PredicateType>
[[nodiscard]] auto* FindByPredicate(RangeType&& Range, PredicateType Predicate)
{
	using ElementPtr = decltype(&*std::begin(Range));
	for (auto& Element : Range)
	{
		if (std::invoke(Predicate, Element))
		{
			return static_cast<ElementPtr>(&Element);
		}
	}
	return static_cast<ElementPtr>(nullptr);
}

template<typename RangeType, typename ValueType>
[[nodiscard]] auto* FindLast(RangeType&& Range, const ValueType& Value)
{
	using ElementPtr = decltype(&*std::begin(Range));
	// Stays null if nothing matches.
	ElementPtr Result = nullptr;
	for (auto& Element : Range)
	{
		if (Element == Value)
		{
			// No early return: later matches overwrite earlier ones, so {4, 7, 4} searched for 4
			// ends at the third element. Walking forward needs no reverse iteration from the
			// range.
			Result = &Element;
		}
	}
	return Result;
}

// Index of the first element equal to Value, or INDEX_NONE.
template<typename RangeType, typename ValueType>
[[nodiscard]] int32 IndexOf(const RangeType& Range, const ValueType& Value)
{
	int32 Index = 0;
	for (const auto& Element : Range)
	{
		if (Element == Value)
		{
			return Index;
		}
		// Reached only for elements that did not match, so Index equals the position of the
		// element being tested.
		++Index;
	}
	return INDEX_NONE;
}

template<typename RangeType, typename PredicateType>
[[nodiscard]] int32 IndexOfByPredicate(const RangeType& Range, PredicateType Predicate)
{
	int32 Index = 0;
	for (const auto& Element : Range)
	{
		if (std::invoke(Predicate, Element))
		{
			return Index;
		}
		++Index;
	}
	return INDEX_NONE;
}
}
