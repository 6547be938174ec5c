#pragma once

// SaveFileLock: held around every slot write together with the index update that follows it, the
// autosave clean-up and every use of the save index, from the save worker and the game thread.
// Re-entrant, since a holder may call index functions that take it again.

#include "CoreMinimal.h"
#include "HAL/CriticalSection.h"

extern FCriticalSection SaveFileLock;
