#pragma once

// A component of a weapon's owner that the weapon asks for at every shot, found once and kept while
// the owner's components stay the same (a component added, removed or destroyed changes the
// owner's components stamp, which makes the next question look again).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/Function.h"
#include "UObject/WeakObjectPtrTemplates.h"

template<class T>
class TOwnerComponentCache
{
public:
	// Find answers for Owner when the kept answer no longer holds.
	T* Get(const AActor* Owner, TFunctionRef<T*(const AActor&)> Find) const
	{
		if (!Owner)
		{
			return nullptr;
		}
		// No two actors share a stamp, so a match is the same owner with the same components.
		const uint64 Stamp = Owner->GetComponentsStamp();
		if (Stamp == ComponentsStamp)
		{
			T* Kept = Component.Get();
			if (Kept || !bFound)
			{
				return Kept;
			}
		}
		T* Found = Find(*Owner);
		ComponentsStamp = Stamp;
		Component = Found;
		bFound = Found != nullptr;
		return Component.Get();
	}

private:
	mutable uint64 ComponentsStamp = 0;
	mutable TWeakObjectPtr<T> Component;
	mutable bool bFound = false;
};
