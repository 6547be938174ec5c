#pragma once

// A 64-bit counter shared between threads.

#include "CoreTypes.h"

#include <atomic>

class FThreadSafeCounter64
{
public:
	using IntegerType = int64;

	FThreadSafeCounter64() = default;
	FThreadSafeCounter64(const FThreadSafeCounter64& Other) : Counter(Other.GetValue()) {}
	explicit FThreadSafeCounter64(int64 Value) : Counter(Value) {}

	FThreadSafeCounter64& operator=(const FThreadSafeCounter64&) = delete;

	/** Adds one; returns the new value. */
	int64 Increment() { return Counter.fetch_add(1) + 1; }

	/** Adds Amount; returns the old value. */
	int64 Add(int64 Amount) { return Counter.fetch_add(Amount); }

	/** Subtracts one; returns the new value. */
	int64 Decrement() { return Counter.fetch_sub(1) - 1; }

	/** Subtracts Amount; returns the old value. */
	int64 Subtract(int64 Amount) { return Counter.fetch_sub(Amount); }

	/** Sets the value; returns the old value. */
	int64 Set(int64 Value) { return Counter.exchange(Value); }

	/** Sets the value to zero; returns the old value. */
	int64 Reset() { return Counter.exchange(0); }

	int64 GetValue() const { return Counter.load(); }

private:
	std::atomic<int64> Counter{0};
};
