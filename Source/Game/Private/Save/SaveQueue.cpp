#include "Save/SaveQueue.h"

#include "Core/MapScopedState.h"

FSaveQueue& GetSaveQueue()
{
	static FSaveQueue Queue;
	static const bool bMapScoped = FMapScopedState::Register(TEXT("SaveQueue"), [] { Queue.Empty(); });
	(void)bMapScoped;
	return Queue;
}
