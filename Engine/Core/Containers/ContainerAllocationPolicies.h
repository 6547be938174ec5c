#pragma once

// Allocator tags. Containers accept them so engine-style declarations compile; storage is always on the heap.

#include "CoreTypes.h"

class FDefaultAllocator
{
};

class FHeapAllocator
{
};

template<int32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};

template<int32 NumInlineElements>
class TFixedAllocator
{
};

template<int32 IndexSize>
class TSizedDefaultAllocator
{
};

class FDefaultSetAllocator
{
};

class FDefaultBitArrayAllocator
{
};

class FDefaultSparseArrayAllocator
{
};

template<int32 NumInlineElements>
class TInlineSetAllocator
{
};

// Whether shrinking may free memory after a removal.
enum class EAllowShrinking : uint8
{
	No,
	Yes,
	Default = Yes,
};
