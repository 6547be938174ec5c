/*
 * Recycles effect components per world, sorted by the template they were made for. A component
 * enters through AddInUse, moves to the free list in Reclaim and goes back into use through
 * Acquire; the same template has to be passed at each step, because it is the key to both lists.
 * The lists hold weak pointers, so they keep no component alive, and a free entry may have died
 * before it is handed out.
 */
#include "Particles/WorldPSCPool.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"

namespace WorldPSCPoolPrivate
{
// One pool per live world; a world's pool goes when the world is cleaned up.
TMap<const UWorld*, TSharedPtr<FWorldPSCPool>>& PoolsByWorld()
{
	static TMap<const UWorld*, TSharedPtr<FWorldPSCPool>> Pools;
	return Pools;
}

void OnWorldCleanup(UWorld* World, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	// The components belong to the world's actors and end with them; only the lists go.
	PoolsByWorld().Remove(World);
}
}

FWorldPSCPool* FWorldPSCPool::Get(UWorld* World)
{
	if (!World)
	{
		return nullptr;
	}
	// The initializer of a function static runs once, so the cleanup handler is bound a single
	// time however many worlds ask for a pool.
	static const bool bCleanupBound = []()
	{
		FWorldDelegates::OnWorldCleanup.AddStatic(&WorldPSCPoolPrivate::OnWorldCleanup);
		return true;
	}();
	(void)bCleanupBound;

	// A new world gets an empty pointer here, filled just below. The pool itself lives on the
	// heap, so the raw pointer returned stays good when the map grows, but not past the world's
	// cleanup.
	TSharedPtr<FWorldPSCPool>& Pool = WorldPSCPoolPrivate::PoolsByWorld().FindOrAdd(World);
	if (!Pool)
	{
		Pool = MakeShared<FWorldPSCPool>();
	}
	return Pool.Get();
}

UPrimitiveComponent* FWorldPSCPool::Acquire(const UObject* Template)
{
	FPSCPool* Pool = Pools.Find(Template);
	if (!Pool)
	{
		return nullptr;
	}
	// Entries whose component has died are dropped on the way: with A and B free and B destroyed,
	// B is popped and discarded, then A is returned.
	while (Pool->FreeElements.Num() > 0)
	{
		const FPSCPoolElem Elem = Pool->FreeElements.Pop();
		UPrimitiveComponent* Component = Elem.Component.Get();
		if (IsValid(Component) && !Component->IsBeingDestroyed())
		{
			Pool->InUseComponents.Add(Component);
			return Component;
		}
	}
	return nullptr;
}

void FWorldPSCPool::AddInUse(UPrimitiveComponent* Component, const UObject* Template)
{
	if (Component)
	{
		Pools.FindOrAdd(Template).InUseComponents.AddUnique(Component);
	}
}

bool FWorldPSCPool::Reclaim(UPrimitiveComponent* Component, const UObject* Template)
{
	FPSCPool* Pool = Pools.Find(Template);
	// The removal count doubles as the in-use test: a second Reclaim of the same component removes
	// nothing and returns false, so it is not listed as free twice.
	if (!Component || !Pool || Pool->InUseComponents.Remove(Component) == 0)
	{
		return false;
	}
	Component->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	Component->SetVisibility(false);
	FPSCPoolElem Elem;
	Elem.Component = Component;
	const UWorld* World = Component->GetWorld();
	Elem.LastUsedTime = World ? World->GetTimeSeconds() : 0.0;
	Pool->FreeElements.Add(Elem);
	return true;
}

void FWorldPSCPool::Remove(UPrimitiveComponent* Component, const UObject* Template)
{
	if (FPSCPool* Pool = Pools.Find(Template))
	{
		Pool->InUseComponents.Remove(Component);
		Pool->FreeElements.RemoveAll([Component](const FPSCPoolElem& Elem) { return Elem.Component.Get() == Component; });
	}
}

int32 FWorldPSCPool::NumFree(const UObject* Template) const
{
	const FPSCPool* Pool = Pools.Find(Template);
	return Pool ? Pool->FreeElements.Num() : 0;
}

int32 FWorldPSCPool::NumInUse(const UObject* Template) const
{
	const FPSCPool* Pool = Pools.Find(Template);
	return Pool ? Pool->InUseComponents.Num() : 0;
}

void FWorldPSCPool::Cleanup()
{
	// Taken out first: destroying a component may call Remove on this pool.
	TMap<const UObject*, FPSCPool> OldPools = MoveTemp(Pools);
	Pools.Reset();
	for (auto& Pair : OldPools)
	{
		// Handed-out components are not destroyed, only forgotten; a later Reclaim of one finds no
		// pool and returns false.
		for (const FPSCPoolElem& Elem : Pair.Value.FreeElements)
		{
			UPrimitiveComponent* Component = Elem.Component.Get();
			if (IsValid(Component) && !Component->IsBeingDestroyed())
			{
				Component->DestroyComponent();
			}
		}
	}
}
