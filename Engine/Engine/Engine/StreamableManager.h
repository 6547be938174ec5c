#pragma once

// FStreamableManager: loads assets named by soft references. Headless, every load is synchronous
// through the content loader; an object already in memory is returned without a load.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"

class UObject;

struct FStreamableManager
{
	FStreamableManager() = default;
	FStreamableManager(const FStreamableManager&) = delete;
	FStreamableManager& operator=(const FStreamableManager&) = delete;

	// The object at Target, loaded when it is not in memory; null for a null path or a failed load.
	UObject* LoadSynchronous(const FSoftObjectPath& Target);

	// The same, null also when the object is not a T.
	template<typename T>
	T* LoadSynchronous(const FSoftObjectPath& Target)
	{
		return Cast<T>(LoadSynchronous(Target));
	}
	template<typename T>
	T* LoadSynchronous(const TSoftObjectPtr<T>& Target)
	{
		return Cast<T>(LoadSynchronous(Target.ToSoftObjectPath()));
	}
	// A class, null when it is not a child of T.
	template<typename T>
	TSubclassOf<T> LoadSynchronous(const TSoftClassPtr<T>& Target)
	{
		UClass* Class = Cast<UClass>(LoadSynchronous(Target.ToSoftObjectPath()));
		return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
	}
};
