#pragma once

// Default ordering predicate for sorts and heaps: A < B.

#include "CoreTypes.h"

template<typename T = void>
struct TLess
{
	[[nodiscard]] constexpr bool operator()(const T& A, const T& B) const
	{
		return A < B;
	}
};

template<>
struct TLess<void>
{
	template<typename T, typename U>
	[[nodiscard]] constexpr bool operator()(T&& A, U&& B) const
	{
		return static_cast<T&&>(A) < static_cast<U&&>(B);
	}
};
