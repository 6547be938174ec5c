#pragma once

// Reverse ordering predicate: A > B, written as B < A so types with only operator< work.

#include "CoreTypes.h"

template<typename T = void>
struct TGreater
{
	[[nodiscard]] constexpr bool operator()(const T& A, const T& B) const
	{
		return B < A;
	}
};

template<>
struct TGreater<void>
{
	template<typename T, typename U>
	[[nodiscard]] constexpr bool operator()(T&& A, U&& B) const
	{
		return static_cast<U&&>(B) < static_cast<T&&>(A);
	}
};
