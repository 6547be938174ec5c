/*
 * Recycles effect components and actors for one template, so that a finished effect can be shown
 * again without a new spawn. Take and Return move objects between the free and in-use lists, while
 * a table of function pointers, the kind, does what differs between particle components, Niagara
 * components and actors. World and Template must be set before a Take that has to create
 * something, because the create functions read them from the list. Created objects are rooted, so
 * each way out of the pool has to unroot them.
 */
#include "Interaction/Effects/PooledEffectList.h"

#include "AI/PawnFunctionLibrary.h"
#include "Interaction/Effects/HitEffect.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"

namespace PooledEffectListPrivate
{
UObject* CreateParticleComponent(FPooledEffectList& List)
{
	// Played from the pool only: never destroyed by its run's end, never in the engine's pool.
	UWorld* World = List.World.Get();
	UParticleSystem* Template = Cast<UParticleSystem>(List.Template);
	if (!World || !Template)
	{
		return nullptr;
	}
	// No auto-destroy, no engine pooling and auto-activate on: a new component is already playing,
	// which is why Take does not restart it.
	UParticleSystemComponent* Component = UGameplayStatics::SpawnEmitterAtLocation(World, Template, FVector::ZeroVector, FRotator::ZeroRotator,
		FVector(1.0), false, EPSCPoolMethod::None, true);
	if (!Component)
	{
		return nullptr;
	}
	Component->AddToRoot();
	return Component;
}

UObject* CreateNiagaraComponent(FPooledEffectList& List)
{
	// Spawned as a one-shot, then kept: its run's end must not destroy what the pool holds.
	UWorld* World = List.World.Get();
	UNiagaraSystem* Template = Cast<UNiagaraSystem>(List.Template);
	if (!World || !Template)
	{
		return nullptr;
	}
	UNiagaraComponent* Component = UNiagaraFunctionLibrary::SpawnSystemAtLocation(World, Template, FVector::ZeroVector, FRotator::ZeroRotator,
		FVector(1.0), true, true, ENCPoolMethod::None, true);
	if (!Component)
	{
		return nullptr;
	}
	Component->AddToRoot();
	Component->SetAutoDestroy(false);
	return Component;
}

void HideComponent(FPooledEffectList& /*List*/, UObject* Object)
{
	if (UFXSystemComponent* Component = Cast<UFXSystemComponent>(Object))
	{
		Component->SetVisibility(false, false);
	}
}

void ShowAndRestartComponent(FPooledEffectList& /*List*/, UObject* Object)
{
	if (UFXSystemComponent* Component = Cast<UFXSystemComponent>(Object))
	{
		Component->SetVisibility(true, false);
		// Visibility alone would show nothing after a finished run; activation starts the effect
		// again.
		Component->ActivateSystem(true);
	}
}

UObject* FirstInUse(const FPooledEffectList& List)
{
	return List.InUseList.Num() > 0 ? List.InUseList[0] : nullptr;
}

void DestroyComponents(TArray<UObject*>& Objects)
{
	for (UObject* Object : Objects)
	{
		// Out of the root set first: a destroyed component must be free to go.
		Object->RemoveFromRoot();
		if (UActorComponent* Component = Cast<UActorComponent>(Object); IsValid(Component))
		{
			Component->DestroyComponent();
		}
	}
	Objects.Reset();
}

void DestroyComponentEntry(FPooledEffectList& List)
{
	// Free components too: a rooted component would keep its world alive after the map.
	DestroyComponents(List.InUseList);
	DestroyComponents(List.FreeList);
}

UObject* CreateEffectActor(FPooledEffectList& List)
{
	UWorld* World = List.World.Get();
	UClass* Class = Cast<UClass>(List.Template);
	if (!World || !Class)
	{
		return nullptr;
	}
	FActorSpawnParameters Params;
	// Without this, something overlapping the spawn point could make the spawn fail.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// The cast picks the overload taking location and rotation pointers; with both null the actor
	// spawns at the origin.
	AActor* Actor = World->SpawnActor(Class, static_cast<const FVector*>(nullptr), nullptr, Params);
	if (!Actor)
	{
		return nullptr;
	}
	Actor->AddToRoot();
	return Actor;
}

void ReleaseActor(FPooledEffectList& /*List*/, UObject* Object)
{
	FPooledEffectList::ReleasePooledHitEffect(Cast<AActor>(Object));
}

void AcquireActor(FPooledEffectList& /*List*/, UObject* Object)
{
	FPooledEffectList::AcquirePooledActor(Cast<AActor>(Object));
}

void DestroyActors(TArray<UObject*>& Objects)
{
	for (UObject* Object : Objects)
	{
		Object->RemoveFromRoot();
		if (AActor* Actor = Cast<AActor>(Object); IsValid(Actor))
		{
			Actor->Destroy();
		}
	}
	Objects.Reset();
}

void DestroyActorEntry(FPooledEffectList& List)
{
	DestroyActors(List.InUseList);
	DestroyActors(List.FreeList);
}
} // namespace PooledEffectListPrivate

// Filled by position, so the order must match FPooledObjectKind. The returned and taken functions
// share a signature, and swapping them would still compile.
const FPooledObjectKind FPooledEffectList::ParticleComponentKind = {
	&PooledEffectListPrivate::CreateParticleComponent,
	&PooledEffectListPrivate::HideComponent,
	&PooledEffectListPrivate::ShowAndRestartComponent,
	&PooledEffectListPrivate::FirstInUse,
	&PooledEffectListPrivate::DestroyComponentEntry,
};

const FPooledObjectKind FPooledEffectList::NiagaraComponentKind = {
	&PooledEffectListPrivate::CreateNiagaraComponent,
	&PooledEffectListPrivate::HideComponent,
	&PooledEffectListPrivate::ShowAndRestartComponent,
	&PooledEffectListPrivate::FirstInUse,
	&PooledEffectListPrivate::DestroyComponentEntry,
};

const FPooledObjectKind FPooledEffectList::EffectActorKind = {
	&PooledEffectListPrivate::CreateEffectActor,
	&PooledEffectListPrivate::ReleaseActor,
	&PooledEffectListPrivate::AcquireActor,
	&PooledEffectListPrivate::FirstInUse,
	&PooledEffectListPrivate::DestroyActorEntry,
};

void FPooledEffectList::ReleasePooledHitEffect(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	// A free effect neither collides nor ticks while it waits.
	Actor->SetActorEnableCollision(false);
	Actor->SetActorTickEnabled(false);
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(Actor, true, false);
	if (AHitEffect* Effect = Cast<AHitEffect>(Actor))
	{
		// Actors of other classes are only hidden and switched off.
		Effect->CleanUp();
	}
}

void FPooledEffectList::AcquirePooledActor(AActor* Actor)
{
	if (!Actor)
	{
		return;
	}
	Actor->SetActorEnableCollision(true);
	Actor->SetActorTickEnabled(true);
	UPawnFunctionLibrary::SetActorAndChildrenHiddenInGame(Actor, false, false);
}

UObject* FPooledEffectList::CreatePooledObject()
{
	return Kind ? Kind->CreatePooledObject(*this) : nullptr;
}

void FPooledEffectList::OnReturnedToPool(UObject* Object)
{
	if (Kind)
	{
		Kind->OnReturnedToPool(*this, Object);
	}
}

void FPooledEffectList::OnTakenFromPool(UObject* Object)
{
	if (Kind)
	{
		Kind->OnTakenFromPool(*this, Object);
	}
}

UObject* FPooledEffectList::GetFirstInUse() const
{
	return Kind ? Kind->GetFirstInUse(*this) : nullptr;
}

void FPooledEffectList::DestroyEntry()
{
	if (Kind)
	{
		Kind->DestroyEntry(*this);
	}
	// The kinds empty both lists themselves; these resets matter for an entry that has no kind.
	FreeList.Reset();
	InUseList.Reset();
}

// Reuses from the end of the free list, so the object returned last goes out first. Invalid
// objects found on the way are unrooted and dropped. Only reused objects pass through
// OnTakenFromPool; a new one comes ready from its create function.
UObject* FPooledEffectList::Take()
{
	UObject* Object = nullptr;
	while (!Object && FreeList.Num() > 0)
	{
		// False keeps the array's memory, since the list will fill up again.
		UObject* Candidate = FreeList.Pop(false);
		if (IsValid(Candidate))
		{
			OnTakenFromPool(Candidate);
			Object = Candidate;
		}
		else
		{
			Candidate->RemoveFromRoot();
		}
	}
	if (!Object)
	{
		Object = CreatePooledObject();
	}
	if (Object)
	{
		InUseList.Add(Object);
	}
	return Object;
}

void FPooledEffectList::Return(UObject* Object)
{
	// An object that is not in use is ignored, so returning one twice cannot list it as free twice
	// and hand it to two users.
	if (!Object || InUseList.Remove(Object) == 0)
	{
		return;
	}
	FreeList.Add(Object);
	OnReturnedToPool(Object);
}

void FPooledEffectList::Forget(UObject* Object)
{
	if (!Object)
	{
		return;
	}
	// Clears the object from both lists before unrooting it, after which the garbage collector may
	// free it. None of the kind's operations run.
	InUseList.Remove(Object);
	FreeList.Remove(Object);
	Object->RemoveFromRoot();
}
