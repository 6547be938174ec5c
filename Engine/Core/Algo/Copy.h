#pragma once

// Algo::Copy / CopyIf and Transform / TransformIf: append (projections of) matching elements to an
// output container. Transform lives here because header names must be unique within a module.

#include "CoreTypes.h"

#include <functional>

namespace Algo
{
template<typename InputRangeType, typename OutputType>
void Copy(const InputRangeType& Input, OutputType&& Output)
{
	for (const auto& Element : Input)
	{
		Output.Add(Element);
	}
}

template<typename InputRangeType, typename OutputType, typename PredicateType>
void CopyIf(const InputRangeType& Input, OutputType&& Output, PredicateType Predicate)
{
	for (const auto& Element : Input)
	{
		if (std::invoke(Predicate, Element))
		{
			Output.Add(Element);
		}
	}
}

template<typename InputRangeType, typename OutputType, typename TransformType>
void Transform(const InputRangeType& Input, OutputType&& Output, TransformType Trans)
{
	for (const auto& Element : Input)
	{
		Output.Add(std::invoke(Trans, Element));
	}
}

template<typename InputRangeType, typename OutputType, typename PredicateType, typename TransformType>
void TransformIf(const InputRangeType& Input, OutputType&& Output, PredicateType Predicate, TransformType Trans)
{
	for (const auto& Element : Input)
	{
		if (std::invoke(Predicate, Element))
		{
			Output.Add(std::invoke(Trans, Element));
		}
	}
}
}
