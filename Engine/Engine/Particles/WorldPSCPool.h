#pragma once

// How a spawned effect component is recycled once it completes, and the world's pool that keeps
// completed components of each template for the next spawn instead of destroying them.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WorldPSCPool.generated.h"

class UObject;
class UPrimitiveComponent;
class UWorld;

UENUM()
enum class EPSCPoolMethod : uint8
{
	// Not pooled: created and destroyed as usual.
	None,
	// Returned to the pool when it completes.
	AutoRelease,
	// The caller returns it to the pool (ReleaseToPool); it stays in use until then.
	ManualRelease,
	// Released by the caller earlier; goes back once it completes.
	ManualRelease_OnComplete,
	// In the pool's free list, waiting to be handed out.
	FreeInPool,
};

// A free component and when it came back (seconds of world time).
struct FPSCPoolElem
{
	TWeakObjectPtr<UPrimitiveComponent> Component;
	double LastUsedTime = 0.0;
};

// The components of one template: free ones (reused last in, first out) and handed-out ones.
struct FPSCPool
{
	TArray<FPSCPoolElem> FreeElements;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> InUseComponents;
};

// Per world. Effect components (particle systems and Niagara systems alike) are kept by their
// template; the module that owns the component classes creates them and decides when they are
// complete, the pool only stores and hands them out.
class FWorldPSCPool
{
public:
	// The world's pool, made on first use and dropped when the world is cleaned up (its components
	// end with the world's actors). Null for null.
	static FWorldPSCPool* Get(UWorld* World);

	// A free component of Template, now in use (still hidden and detached: the caller places and
	// activates it), or null when none is free.
	UPrimitiveComponent* Acquire(const UObject* Template);
	// A component the caller has just created for Template joins the in-use list.
	void AddInUse(UPrimitiveComponent* Component, const UObject* Template);
	// Back to the free list: detached (world transform kept) and hidden. False when it was not in use.
	bool Reclaim(UPrimitiveComponent* Component, const UObject* Template);
	// Forgets a component (destroyed while in use or free).
	void Remove(UPrimitiveComponent* Component, const UObject* Template);

	int32 NumFree(const UObject* Template) const;
	int32 NumInUse(const UObject* Template) const;

	// Destroys the free components and forgets everything.
	void Cleanup();

private:
	TMap<const UObject*, FPSCPool> Pools;
};
