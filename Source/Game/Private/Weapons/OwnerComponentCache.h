#pragma once

// A component of a weapon's owner that the weapon asks for at every shot, found once and kept while
// the owner and the number of its components stay the same (a component added, removed or
// destroyed makes the next question look again).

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
		const int32 Count = Owner->GetComponents().Num();
		if (CachedOwner.Get() != Owner || ComponentCount != Count || (bFound && !Component.IsValid()))
		{
			T* Found = Find(*Owner);
			CachedOwner = Owner;
			ComponentCount = Count;
			Component = Found;
			bFound = Found != nullptr;
		}
		return Component.Get();
	}

private:
	mutable TWeakObjectPtr<const AActor> CachedOwner;
	mutable int32 ComponentCount = -1;
	mutable TWeakObjectPtr<T> Component;
	mutable bool bFound = false;
};
