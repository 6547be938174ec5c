#pragma once

// Interlocked operations on plain integers and pointers, for code written against the engine's atomics.
// New code can use std::atomic directly; these exist so shared counters in older code keep working.

#include "CoreTypes.h"

#include <type_traits>

struct FPlatformAtomics
{
	/** Adds one and returns the new value. */
	template<typename T>
	static FORCEINLINE T InterlockedIncrement(volatile T* Value)
	{
		static_assert(std::is_integral_v<T>);
		return __atomic_add_fetch(Value, T(1), __ATOMIC_SEQ_CST);
	}

	/** Subtracts one and returns the new value. */
	template<typename T>
	static FORCEINLINE T InterlockedDecrement(volatile T* Value)
	{
		static_assert(std::is_integral_v<T>);
		return __atomic_sub_fetch(Value, T(1), __ATOMIC_SEQ_CST);
	}

	/** Adds Amount and returns the value before the add. */
	template<typename T>
	static FORCEINLINE T InterlockedAdd(volatile T* Value, T Amount)
	{
		static_assert(std::is_integral_v<T>);
		return __atomic_fetch_add(Value, Amount, __ATOMIC_SEQ_CST);
	}

	/** Stores Exchange and returns the previous value. */
	template<typename T>
	static FORCEINLINE T InterlockedExchange(volatile T* Value, T Exchange)
	{
		static_assert(std::is_integral_v<T>);
		return __atomic_exchange_n(Value, Exchange, __ATOMIC_SEQ_CST);
	}

	/** Stores Exchange if the value equals Comparand; returns the value seen before. */
	template<typename T>
	static FORCEINLINE T InterlockedCompareExchange(volatile T* Dest, T Exchange, T Comparand)
	{
		static_assert(std::is_integral_v<T>);
		__atomic_compare_exchange_n(Dest, &Comparand, Exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
		return Comparand;
	}

	template<typename T>
	static FORCEINLINE T AtomicRead(volatile const T* Src)
	{
		static_assert(std::is_integral_v<T>);
		return __atomic_load_n(Src, __ATOMIC_SEQ_CST);
	}

	template<typename T>
	static FORCEINLINE T AtomicRead_Relaxed(volatile const T* Src)
	{
		static_assert(std::is_integral_v<T>);
		return __atomic_load_n(Src, __ATOMIC_RELAXED);
	}

	template<typename T>
	static FORCEINLINE void AtomicStore(volatile T* Src, T Value)
	{
		static_assert(std::is_integral_v<T>);
		__atomic_store_n(Src, Value, __ATOMIC_SEQ_CST);
	}

	template<typename T>
	static FORCEINLINE void AtomicStore_Relaxed(volatile T* Src, T Value)
	{
		static_assert(std::is_integral_v<T>);
		__atomic_store_n(Src, Value, __ATOMIC_RELAXED);
	}

	static FORCEINLINE void* InterlockedExchangePtr(void* volatile* Dest, void* Exchange)
	{
		return __atomic_exchange_n(Dest, Exchange, __ATOMIC_SEQ_CST);
	}

	/** Stores Exchange if *Dest equals Comparand; returns the pointer seen before. */
	static FORCEINLINE void* InterlockedCompareExchangePointer(void* volatile* Dest, void* Exchange, void* Comparand)
	{
		__atomic_compare_exchange_n(Dest, &Comparand, Exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
		return Comparand;
	}
};
