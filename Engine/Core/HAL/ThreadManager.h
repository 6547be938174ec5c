#pragma once

// Which thread is the game thread.
// The thread that loads the program (static initialisation, then main) is the game thread until
// SetGameThreadId says otherwise; the engine loop calls it again at start-up.

#include "CoreTypes.h"

#include <atomic>

extern CORE_API std::atomic<uint32> GGameThreadId;
extern CORE_API std::atomic<bool> GIsGameThreadIdInitialized;

/** Makes the calling thread the game thread. */
CORE_API void SetGameThreadId();

/** True on the game thread (and before any game thread is known). */
CORE_API bool IsInGameThread();
