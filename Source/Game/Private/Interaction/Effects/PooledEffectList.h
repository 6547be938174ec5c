#pragma once

// FPooledEffectList: the pool entry of one effect template. It holds the objects handed out and
// the ones waiting for reuse, and the kind that knows how that sort of object is created, handed
// out again, taken back and ended.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UObject;
class UWorld;
struct FPooledEffectList;

// The operations of one sort of pooled object, in table order.
struct FPooledObjectKind
{
	// A new object for the entry's template in the entry's world; null when none could be made.
	UObject* (*CreatePooledObject)(FPooledEffectList& List);
	void (*OnReturnedToPool)(FPooledEffectList& List, UObject* Object);
	void (*OnTakenFromPool)(FPooledEffectList& List, UObject* Object);
	UObject* (*GetFirstInUse)(const FPooledEffectList& List);
	// Ends every object the entry holds and leaves it empty.
	void (*DestroyEntry)(FPooledEffectList& List);
};

struct FPooledEffectList
{
	// Legacy particle components and Niagara components, the kinds of the impact-effects registry.
	static const FPooledObjectKind ParticleComponentKind;
	static const FPooledObjectKind NiagaraComponentKind;
	// Actors of the entry's class (Template), hidden while free: the effect pool's hit effects.
	static const FPooledObjectKind EffectActorKind;

	// The effect actors' policies: going back into the pool (no collision, no tick, hidden with
	// what is attached, cleaned up) and coming out of it (all of that on again).
	static void ReleasePooledHitEffect(AActor* Actor);
	static void AcquirePooledActor(AActor* Actor);

	FPooledEffectList() = default;
	explicit FPooledEffectList(const FPooledObjectKind* InKind) : Kind(InKind) {}

	// The kind's operations; each does nothing (or gives null) without a kind.
	UObject* CreatePooledObject();
	void OnReturnedToPool(UObject* Object);
	void OnTakenFromPool(UObject* Object);
	UObject* GetFirstInUse() const;
	void DestroyEntry();

	// Hands out the last free object (made ready again) or, with none free, a new one, and
	// appends it to the in-use list. Null when the kind could not create one.
	UObject* Take();
	// Every occurrence of Object leaves the in-use list; it goes to the end of the free list.
	void Return(UObject* Object);
	// Lets go of an object that was destroyed behind the pool's back.
	void Forget(UObject* Object);

	const FPooledObjectKind* Kind = nullptr;
	// Rooted by their kind while the entry holds them, so the raw pointers stay valid.
	TArray<UObject*> FreeList;
	// Oldest first.
	TArray<UObject*> InUseList;
	TWeakObjectPtr<UWorld> World;
	// Kept alive by the components playing it; refreshed by every take.
	UObject* Template = nullptr;
};
