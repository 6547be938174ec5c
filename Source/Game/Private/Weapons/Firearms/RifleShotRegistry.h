#pragma once

// The player rifle's shot registry: which rifle fired each shot still on its way, by shot id, so
// a hit that arrives later finds its rifle (or sees that it is gone). It outlives maps; the
// map-scoped reset point empties it when a map ends.

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AFPPRifle;

using FRifleShotRegistry = TMap<uint64, TWeakObjectPtr<AFPPRifle>>;

// A function-local static of 16 buckets: built on first use, safe during static initialisation.
FRifleShotRegistry& GetRifleShotRegistry();
