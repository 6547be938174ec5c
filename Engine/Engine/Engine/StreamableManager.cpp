/*
 * Loads a soft path within the call; the header's typed overloads cast its result.
 */
#include "Engine/StreamableManager.h"

UObject* FStreamableManager::LoadSynchronous(const FSoftObjectPath& Target)
{
	return Target.TryLoad();
}
