#pragma once

// Unstable in-place sort (quick sort, falling back to heap sort on bad pivots, insertion sort on
// short runs). Every index stays in bounds even for a predicate that is not a strict weak order.

#include "CoreTypes.h"
#include "Templates/Less.h"
#include "Templates/UnrealTemplate.h"

#include <iterator>
#include <type_traits>

namespace AlgoImpl
{
// Contiguous storage of a range: TArray-likes (GetData/Num), C arrays and standard containers.
template<typename RangeType>
auto* GetRangeData(RangeType& Range)
{
	if constexpr (requires { Range.GetData(); Range.Num(); })
	{
		return Range.GetData();
	}
	else
	{
		return std::data(Range);
	}
}

template<typename RangeType>
int32 GetRangeNum(const RangeType& Range)
{
	if constexpr (requires { Range.Num(); })
	{
		return static_cast<int32>(Range.Num());
	}
	else
	{
		return static_cast<int32>(std::size(Range));
	}
}

template<typename T, typename PredicateType>
void InsertionSort(T* First, int32 Num, PredicateType& Predicate)
{
	for (int32 Index = 1; Index < Num; ++Index)
	{
		if (!Predicate(First[Index], First[Index - 1]))
		{
			continue;
		}
		T Value = MoveTemp(First[Index]);
		int32 Hole = Index;
		do
		{
			First[Hole] = MoveTemp(First[Hole - 1]);
			--Hole;
		}
		while (Hole > 0 && Predicate(Value, First[Hole - 1]));
		First[Hole] = MoveTemp(Value);
	}
}

// Restores the heap below Index; the top is the element no other element precedes under Predicate.
template<typename T, typename PredicateType>
void HeapSiftDown(T* Heap, int32 Index, int32 Count, PredicateType& Predicate)
{
	for (;;)
	{
		const int32 Left = Index * 2 + 1;
		if (Left >= Count)
		{
			return;
		}
		const int32 Right = Left + 1;
		const int32 Best = (Right < Count && Predicate(Heap[Right], Heap[Left])) ? Right : Left;
		if (!Predicate(Heap[Best], Heap[Index]))
		{
			return;
		}
		::Swap(Heap[Best], Heap[Index]);
		Index = Best;
	}
}

// Moves the element at Index up towards the root; returns its final index.
template<typename T, typename PredicateType>
int32 HeapSiftUp(T* Heap, int32 RootIndex, int32 Index, PredicateType& Predicate)
{
	while (Index > RootIndex)
	{
		const int32 Parent = (Index - 1) / 2;
		if (!Predicate(Heap[Index], Heap[Parent]))
		{
			break;
		}
		::Swap(Heap[Index], Heap[Parent]);
		Index = Parent;
	}
	return Index;
}

template<typename T, typename PredicateType>
void HeapifyInternal(T* First, int32 Num, PredicateType& Predicate)
{
	for (int32 Index = Num / 2 - 1; Index >= 0; --Index)
	{
		HeapSiftDown(First, Index, Num, Predicate);
	}
}

// Sorts so that Predicate orders the result (ascending for TLess).
template<typename T, typename PredicateType>
void HeapSortInternal(T* First, int32 Num, PredicateType& Predicate)
{
	auto Reversed = [&Predicate](auto& A, auto& B) { return Predicate(B, A); };
	HeapifyInternal(First, Num, Reversed);
	for (int32 Last = Num - 1; Last > 0; --Last)
	{
		::Swap(First[0], First[Last]);
		HeapSiftDown(First, 0, Last, Reversed);
	}
}

template<typename T, typename PredicateType>
void IntroSortInternal(T* First, int32 Num, PredicateType& Predicate)
{
	int32 DepthLimit = 0;
	for (int32 Count = Num; Count > 1; Count >>= 1)
	{
		DepthLimit += 2;
	}

	while (Num > 16)
	{
		if (DepthLimit-- <= 0)
		{
			HeapSortInternal(First, Num, Predicate);
			return;
		}

		// Median of three, moved to the front as the pivot.
		T* Mid = First + Num / 2;
		T* Last = First + Num - 1;
		if (Predicate(*Mid, *First)) { ::Swap(*Mid, *First); }
		if (Predicate(*Last, *Mid))
		{
			::Swap(*Last, *Mid);
			if (Predicate(*Mid, *First)) { ::Swap(*Mid, *First); }
		}
		::Swap(*First, *Mid);

		int32 Low = 1;
		int32 High = Num - 1;
		for (;;)
		{
			while (Low <= High && Predicate(First[Low], First[0])) { ++Low; }
			while (Low <= High && Predicate(First[0], First[High])) { --High; }
			if (Low >= High)
			{
				break;
			}
			::Swap(First[Low], First[High]);
			++Low;
			--High;
		}
		::Swap(First[0], First[High]);

		// Recurse into the smaller side, loop on the larger to bound stack depth.
		const int32 LeftNum = High;
		const int32 RightNum = Num - High - 1;
		if (LeftNum < RightNum)
		{
			IntroSortInternal(First, LeftNum, Predicate);
			First += High + 1;
			Num = RightNum;
		}
		else
		{
			IntroSortInternal(First + High + 1, RightNum, Predicate);
			Num = LeftNum;
		}
	}
	InsertionSort(First, Num, Predicate);
}
}

namespace Algo
{
template<typename RangeType, typename PredicateType>
void IntroSort(RangeType&& Range, PredicateType Predicate)
{
	AlgoImpl::IntroSortInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Predicate);
}

template<typename RangeType>
void IntroSort(RangeType&& Range)
{
	TLess<> Predicate;
	AlgoImpl::IntroSortInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Predicate);
}

template<typename RangeType, typename PredicateType>
void HeapSort(RangeType&& Range, PredicateType Predicate)
{
	AlgoImpl::HeapSortInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Predicate);
}

template<typename RangeType>
void HeapSort(RangeType&& Range)
{
	TLess<> Predicate;
	AlgoImpl::HeapSortInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Predicate);
}
}
