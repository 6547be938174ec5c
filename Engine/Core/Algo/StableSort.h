#pragma once

// Stable sort: equal elements keep their order. Merge sort with one scratch buffer.

#include "CoreTypes.h"
#include "Algo/IntroSort.h"
#include "Templates/Less.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <new>

namespace AlgoImpl
{
template<typename T, typename PredicateType>
void MergeSortRecursive(T* First, int32 Num, T* Scratch, PredicateType& Predicate)
{
	if (Num <= 16)
	{
		InsertionSort(First, Num, Predicate);
		return;
	}
	const int32 Half = Num / 2;
	MergeSortRecursive(First, Half, Scratch, Predicate);
	MergeSortRecursive(First + Half, Num - Half, Scratch, Predicate);
	if (!Predicate(First[Half], First[Half - 1]))
	{
		return;
	}

	// Left half goes to scratch, then both halves merge back in place; ties take the left element.
	for (int32 Index = 0; Index < Half; ++Index)
	{
		Scratch[Index] = MoveTemp(First[Index]);
	}
	int32 Left = 0;
	int32 Right = Half;
	int32 Out = 0;
	while (Left < Half && Right < Num)
	{
		if (Predicate(First[Right], Scratch[Left]))
		{
			First[Out++] = MoveTemp(First[Right++]);
		}
		else
		{
			First[Out++] = MoveTemp(Scratch[Left++]);
		}
	}
	while (Left < Half)
	{
		First[Out++] = MoveTemp(Scratch[Left++]);
	}
}

template<typename T, typename PredicateType>
void StableSortInternal(T* First, int32 Num, PredicateType& Predicate)
{
	if (Num <= 16)
	{
		InsertionSort(First, Num, Predicate);
		return;
	}
	// Scratch slots are constructed by moving from the range, so no default constructor is needed.
	const int32 ScratchNum = Num / 2;
	T* Scratch = static_cast<T*>(::operator new(sizeof(T) * ScratchNum, std::align_val_t(alignof(T))));
	std::uninitialized_move_n(First, ScratchNum, Scratch);
	std::move(Scratch, Scratch + ScratchNum, First);
	MergeSortRecursive(First, Num, Scratch, Predicate);
	std::destroy_n(Scratch, ScratchNum);
	::operator delete(Scratch, std::align_val_t(alignof(T)));
}
}

namespace Algo
{
template<typename RangeType, typename PredicateType>
void StableSort(RangeType&& Range, PredicateType Predicate)
{
	AlgoImpl::StableSortInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Predicate);
}

template<typename RangeType>
void StableSort(RangeType&& Range)
{
	TLess<> Predicate;
	AlgoImpl::StableSortInternal(AlgoImpl::GetRangeData(Range), AlgoImpl::GetRangeNum(Range), Predicate);
}
}
