#pragma once

// Algo::Reverse: reverses a contiguous range in place.

#include "CoreTypes.h"
#include "Algo/IntroSort.h"
#include "Templates/UnrealTemplate.h"

namespace Algo
{
template<typename T>
void Reverse(T* Array, int32 Num)
{
	// Swaps from both ends until the indices meet; an odd middle element stays put, and a Num of 0
	// or 1 swaps nothing.
	for (int32 Low = 0, High = Num - 1; Low < High; ++Low, --High)
	{
		::Swap(Array[Low], Array[High]);
	}
}

template<typename RangeType>
void Reverse(RangeType&& Range)
{
	Reverse(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range));
}
}
