#pragma once

// Forward declarations of the shared-pointer family, with their default thread mode.

#include "CoreTypes.h"

// Accepted for source compatibility; every reference count is thread-safe.
enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
	Fast = ThreadSafe,
};

template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;

template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;

template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;

template<typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;
