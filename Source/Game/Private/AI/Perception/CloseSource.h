#pragma once

// FCloseSource: an actor the close sense watches, with its veto interface and the listeners it is
// currently close to.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class IAICloseSourceInterface;

struct FCloseSource
{
	TWeakObjectPtr<AActor> Actor;
	// Null when the actor does not implement the interface.
	const IAICloseSourceInterface* CloseInterface = nullptr;
	// Object names of the listeners' body actors it is close to.
	TArray<FName> CloseListeners;
};
