#pragma once

// Mark-and-sweep garbage collection, run only on request (and at map change), never mid-frame.
//
// Kept alive: the root set (AddToRoot), objects with any of KeepFlags, class default objects and
// reflection objects, the transient package, everything FGCObjects report, and everything reachable
// from those through reflected strong references (raw pointers, TObjectPtr, TScriptInterface, in
// structs and in TArray/TMap/TSet elements); an object keeps its outer alive, and an object whose
// outer (other than a package) is alive stays alive. Weak and soft references keep nothing alive.
// Objects marked as garbage are not kept (unless rooted) and reflected references to them are
// nulled (map keys and set elements, which cannot be changed in place, keep them alive instead).
// The rest get BeginDestroy/FinishDestroy and are freed; weak pointers to them then give null.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

class UObject;
class FProperty;

#define GARBAGE_COLLECTION_KEEPFLAGS RF_NoFlags

COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
// Collects unless another thread holds the GC lock; false when it did not run.
COREUOBJECT_API bool TryCollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();
// Objects freed by the last collection.
COREUOBJECT_API int32 GetNumObjectsFreedByLastGC();

// Held by code on other threads while it reads weak pointers: collection waits for it.
class COREUOBJECT_API FGCScopeGuard
{
public:
	FGCScopeGuard();
	~FGCScopeGuard();
	FGCScopeGuard(const FGCScopeGuard&) = delete;
	FGCScopeGuard& operator=(const FGCScopeGuard&) = delete;
};

// Receives the references an object or FGCObject reports. A reference to an object marked as
// garbage is set to null.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject, const FProperty* ReferencingProperty) = 0;

	template<class T>
	void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		UObject* Raw = reinterpret_cast<UObject*>(const_cast<std::remove_const_t<T>*>(Object));
		HandleObjectReference(Raw, ReferencingObject, ReferencingProperty);
		Object = reinterpret_cast<T*>(Raw);
	}

	template<class T>
	void AddReferencedObject(TObjectPtr<T>& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		T* Raw = Object.Get();
		AddReferencedObject(Raw, ReferencingObject, ReferencingProperty);
		Object = Raw;
	}

	template<class T>
	void AddReferencedObjects(TArray<T*>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T*& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}

	template<class T>
	void AddReferencedObjects(TArray<TObjectPtr<T>>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (TObjectPtr<T>& Object : Objects)
		{
			AddReferencedObject(Object, ReferencingObject);
		}
	}

	// Set elements and map keys are only marked, never changed.
	template<class T>
	void AddReferencedObjects(TSet<T*>& Objects, const UObject* ReferencingObject = nullptr)
	{
		for (T* Object : Objects)
		{
			MarkOnly(reinterpret_cast<UObject*>(Object), ReferencingObject);
		}
	}

	template<class K, class V>
	void AddReferencedObjects(TMap<K, V>& Map, const UObject* ReferencingObject = nullptr)
	{
		for (auto& Pair : Map)
		{
			if constexpr (std::is_pointer_v<K>)
			{
				MarkOnly(reinterpret_cast<UObject*>(Pair.Key), ReferencingObject);
			}
			if constexpr (std::is_pointer_v<V> || TIsTObjectPtr<V>::value)
			{
				AddReferencedObject(Pair.Value, ReferencingObject);
			}
		}
	}

protected:
	virtual void MarkOnly(UObject* Object, const UObject* ReferencingObject) = 0;
};
