#pragma once

// The save creator's queue of objects to write: the game thread, then the merge step (on the save
// worker when asynchronous), fills it and the writing step on the game thread drains it. It
// outlives maps; the map-scoped reset point empties it when a map ends.

#include "CoreMinimal.h"
#include "Containers/Queue.h"
#include "UObject/WeakObjectPtr.h"

// One object the save creator queued for writing, with its save id.
struct FSaveQueueEntry
{
	TWeakObjectPtr<UObject> Object;
	FString SaveId;
};

using FSaveQueue = TQueue<FSaveQueueEntry, EQueueMode::Spsc>;

// A function-local static: built on first use, safe during static initialisation.
FSaveQueue& GetSaveQueue();
