#pragma once

// A 32-bit counter shared between threads.

#include "CoreTypes.h"

#include <atomic>

class FThreadSafeCounter
{
public:
	using IntegerType = int32;

	FThreadSafeCounter() = default;
	FThreadSafeCounter(const FThreadSafeCounter& Other) : Counter(Other.GetValue()) {}
	explicit FThreadSafeCounter(int32 Value) : Counter(Value) {}

	// Assigning one counter to another is almost always a mistake (it is not atomic as a whole).
	FThreadSafeCounter& operator=(const FThreadSafeCounter&) = delete;

	/** Adds one; returns the new value. */
	int32 Increment() { return Counter.fetch_add(1) + 1; }

	/** Adds Amount; returns the old value. */
	int32 Add(int32 Amount) { return Counter.fetch_add(Amount); }

	/** Subtracts one; returns the new value. */
	int32 Decrement() { return Counter.fetch_sub(1) - 1; }

	/** Subtracts Amount; returns the old value. */
	int32 Subtract(int32 Amount) { return Counter.fetch_sub(Amount); }

	/** Sets the value; returns the old value. */
	int32 Set(int32 Value) { return Counter.exchange(Value); }

	/** Sets the value to zero; returns the old value. */
	int32 Reset() { return Counter.exchange(0); }

	int32 GetValue() const { return Counter.load(); }

private:
	std::atomic<int32> Counter{0};
};
