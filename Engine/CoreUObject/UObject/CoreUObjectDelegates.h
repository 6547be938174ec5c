#pragma once

// Notifications around map loads and garbage collection.

#include "CoreMinimal.h"

class UWorld;

struct COREUOBJECT_API FCoreUObjectDelegates
{
	DECLARE_MULTICAST_DELEGATE_OneParam(FPreLoadMapDelegate, const FString& /* MapName */);
	DECLARE_MULTICAST_DELEGATE_OneParam(FPostLoadMapDelegate, UWorld* /* LoadedWorld */);
	DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);

	// Before a map load starts (the old world is still up).
	static FPreLoadMapDelegate PreLoadMap;
	// After the new map has begun play (null when the load failed).
	static FPostLoadMapDelegate PostLoadMapWithWorld;

	static FSimpleMulticastDelegate& GetPreGarbageCollectDelegate();
	static FSimpleMulticastDelegate& GetPostGarbageCollect();
};
