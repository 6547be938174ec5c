#pragma once

// Mutual exclusion for code shared between threads: a recursive lock and a reader-writer lock.

#include "CoreTypes.h"

#include <mutex>
#include <shared_mutex>

/** A recursive mutex: the thread holding it may lock it again, and must unlock as often. */
class FCriticalSection
{
public:
	FCriticalSection() = default;

	// Spinning before sleeping is a platform tuning knob; the standard mutex decides that itself.
	explicit FCriticalSection(uint32 /*SpinCount*/) {}

	FCriticalSection(const FCriticalSection&) = delete;
	FCriticalSection& operator=(const FCriticalSection&) = delete;

	FORCEINLINE void Lock() { Mutex.lock(); }
	FORCEINLINE bool TryLock() { return Mutex.try_lock(); }
	FORCEINLINE void Unlock() { Mutex.unlock(); }

private:
	std::recursive_mutex Mutex;
};

/** Many readers or one writer. Not recursive: a thread must not take it twice. */
class FRWLock
{
public:
	explicit FRWLock(uint32 /*Level*/ = 0) {}

	FRWLock(const FRWLock&) = delete;
	FRWLock& operator=(const FRWLock&) = delete;

	FORCEINLINE void ReadLock() { Mutex.lock_shared(); }
	FORCEINLINE void WriteLock() { Mutex.lock(); }
	FORCEINLINE bool TryReadLock() { return Mutex.try_lock_shared(); }
	FORCEINLINE bool TryWriteLock() { return Mutex.try_lock(); }
	FORCEINLINE void ReadUnlock() { Mutex.unlock_shared(); }
	FORCEINLINE void WriteUnlock() { Mutex.unlock(); }

private:
	std::shared_mutex Mutex;
};
