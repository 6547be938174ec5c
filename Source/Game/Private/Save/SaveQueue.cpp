/*
 * Hands out the one queue, registering its emptying callback on every call.
 */
#include "Save/SaveQueue.h"

#include "Core/MapScopedState.h"

FSaveQueue& GetSaveQueue()
{
	static FSaveQueue Queue;
	FMapScopedState::RegisterOnce(TEXT("SaveQueue"), [] { Queue.Empty(); });
	return Queue;
}
