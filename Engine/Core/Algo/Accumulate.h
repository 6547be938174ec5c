/*
 * Walks the range once from front to back, handing the running value and the next element to the
 * operation, so element order matters for operations such as subtraction. The forms without an
 * operation forward to the full ones with std::plus<>. An empty range gives back Init unchanged.
 */
#pragma once

// Algo::Accumulate and TransformAccumulate: folds a range into one value (sum by default).

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <functional>

namespace Algo
{
template<typename ResultType, typename RangeType, typename OpType>
[[nodiscard]] ResultType Accumulate(const RangeType& Range, ResultType Init, OpType Op)
{
	for (const auto& Element : Range)
	{
		// The result is stored back as ResultType at each step: with an int32 Init of 0, the
		// elements 0.5 and 0.5 give 0, not 1.
		Init = std::invoke(Op, MoveTemp(Init), Element);
	}
	return Init;
}

template<typename ResultType, typename RangeType>
[[nodiscard]] ResultType Accumulate(const RangeType& Range, ResultType Init)
{
	return Accumulate(Range, MoveTemp(Init), std::plus<>());
}

template<typename ResultType, typename RangeType, typename MapType, typename OpType>
[[nodiscard]] ResultType TransformAccumulate(const RangeType& Range, MapType MapOp, ResultType Init, OpType Op)
{
	for (const auto& Element : Range)
	{
		Init = std::invoke(Op, MoveTemp(Init), std::invoke(MapOp, Element));
	}
	return Init;
}

template<typename ResultType, typename RangeType, typename MapType>
[[nodiscard]] ResultType TransformAccumulate(const RangeType& Range, MapType MapOp, ResultType Init)
{
	return TransformAccumulate(Range, MapOp, MoveTemp(Init), std::plus<>());
}
}
