/*
 * Wraps an atomic bool so that it can be copied and used like a plain one, with each single read,
 * write or exchange being atomic.
 */
#pragma once

// A flag shared between threads.

#include "CoreTypes.h"

#include <atomic>

class FThreadSafeBool
{
public:
	FThreadSafeBool(bool bValue = false) : bFlag(bValue) {}
	// std::atomic cannot be copied, so the new flag starts from the value read at this moment.
	FThreadSafeBool(const FThreadSafeBool& Other) : bFlag(Other.bFlag.load()) {}

	FORCEINLINE operator bool() const { return bFlag.load(); }

	FORCEINLINE FThreadSafeBool& operator=(bool bNewValue)
	{
		bFlag.store(bNewValue);
		return *this;
	}

	FORCEINLINE FThreadSafeBool& operator=(const FThreadSafeBool& Other)
	{
		// The load and the store are two separate atomic steps; a write to Other between them is
		// not carried over.
		bFlag.store(Other.bFlag.load());
		return *this;
	}

	/** Sets the flag; returns the value it had before. */
	FORCEINLINE bool AtomicSet(bool bNewValue) { return bFlag.exchange(bNewValue); }

	FORCEINLINE bool operator==(bool bOther) const { return bFlag.load() == bOther; }
	FORCEINLINE bool operator!=(bool bOther) const { return bFlag.load() != bOther; }

private:
	std::atomic<bool> bFlag;
};
