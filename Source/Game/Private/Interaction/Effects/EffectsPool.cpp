/*
 * Hands out reusable impact effects by two routes. Particle templates go through TakeFromRegistry
 * to the registry kept by UEffectsManagerComponent, while hit-effect actors come from
 * EffectActorPools, keyed by their exact class. Both routes ask the optimisation settings first,
 * then take an object from the entry and place it. Hit effects go back through ReleaseHitEffect,
 * and Empty ends the actor pools but does not touch the registry.
 */
#include "Interaction/Effects/EffectsPool.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/MapScopedState.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Engine/World.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/HitEffect.h"
#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"

namespace EffectsPoolPrivate
{
// Without the game state's optimisation settings nothing is held back.
bool MaySpawnParticlesAt(UWorld* World, const FVector& Location)
{
	const UOptimizationSettings* Settings = UGlobalFunctionLibrary::GetOptimizationSettings(World);
	return !Settings || Settings->ShouldSpawnParticlesAtLocation(Location);
}

template<typename ComponentType, typename TemplateType>
ComponentType* TakeFromRegistry(UWorld* World, TemplateType* Template, const FVector& Location, const FRotator& Rotation, const FVector& Scale)
{
	// The take step: the template's entry, refreshed to this request, hands out a component.
	if (!World || !Template || !MaySpawnParticlesAt(World, Location))
	{
		return nullptr;
	}
	FPooledEffectList& Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().FindOrAddEntry(Template);
	Entry.World = World;
	Entry.Template = Template;
	// The cast yields null both for an empty result and for an object of another type, so callers
	// must check what they get.
	ComponentType* Component = Cast<ComponentType>(Entry.Take());
	if (Component)
	{
		Component->SetWorldTransform(FTransform(Rotation, Location, Scale));
	}
	return Component;
}
} // namespace EffectsPoolPrivate

FEffectsPool& FEffectsPool::Get()
{
	static FEffectsPool Pool;
	FMapScopedState::RegisterOnce(TEXT("EffectActorPools"), [] { Pool.Empty(); });
	return Pool;
}

FEffectsPool::FEffectsPool()
{
	EffectActorPools.Reserve(FImpactEffectsRegistry::InitialBuckets);
}

UNiagaraComponent* FEffectsPool::SpawnEmitterAtLocation(UWorld* World, UNiagaraSystem* Template, const FVector& Location, const FRotator& Rotation, const FVector& Scale)
{
	return EffectsPoolPrivate::TakeFromRegistry<UNiagaraComponent>(World, Template, Location, Rotation, Scale);
}

UParticleSystemComponent* FEffectsPool::SpawnEmitterAttached(UWorld* World, UParticleSystem* Template, const FVector& Location, const FRotator& Rotation, const FVector& Scale)
{
	return EffectsPoolPrivate::TakeFromRegistry<UParticleSystemComponent>(World, Template, Location, Rotation, Scale);
}

AHitEffect* FEffectsPool::SpawnHitEffect(UClass* Class, const FVector& Location, const FRotator& Rotation, const FHitResult& Hit, const FActorSpawnParameters& SpawnParameters, UWorld* World)
{
	// The class default object lets the class be checked and its optimisation flag be read before
	// an effect is taken.
	const AHitEffect* Defaults = Class ? Cast<AHitEffect>(Class->GetDefaultObject()) : nullptr;
	if (!World || !Defaults)
	{
		return nullptr;
	}
	bool bOutOfViewport = false;
	const UOptimizationSettings* Settings = UGlobalFunctionLibrary::GetOptimizationSettings(World);
	if (Settings && !Settings->ShouldSpawnEffectAtLocation(Location))
	{
		const FOptimizationConfig* Config = Settings->GetConfig();
		// At a refused location, ONLY_IN_VIEWPORT still plays a class that cannot be fully
		// optimised, but flagged as out of viewport; any other configured mode drops the effect.
		// Without a config only the class flag decides.
		if ((Config && Config->HitEffectsSpawn != EOptimizationMode::ONLY_IN_VIEWPORT) || Defaults->OptimizationConfig.bCanBeFullyOptimized)
		{
			return nullptr;
		}
		bOutOfViewport = true;
	}
	// The default value is used only for a class not yet in the map; a known class keeps its
	// lists.
	FPooledEffectList& Entry = Get().EffectActorPools.FindOrAdd(Class, FPooledEffectList(&FPooledEffectList::EffectActorKind));
	if (!Entry.Kind)
	{
		Entry.Kind = &FPooledEffectList::EffectActorKind;
	}
	// A live world is kept; only an entry whose world is gone takes the caller's.
	if (!Entry.World.IsValid())
	{
		Entry.World = World;
	}
	Entry.Template = Class;
	AHitEffect* Effect = Cast<AHitEffect>(Entry.Take());
	if (!Effect)
	{
		return nullptr;
	}
	// A pooled actor may carry the owner, place and hit of its last use, so all are replaced
	// before PlayHitEffect runs.
	Effect->SetOwner(SpawnParameters.Owner);
	Effect->SetInstigator(SpawnParameters.Instigator);
	Effect->SetActorLocation(Location);
	Effect->SetActorRotation(Rotation);
	Effect->SurfaceHit = Hit;
	Effect->PlayHitEffect(bOutOfViewport);
	return Effect;
}

void FEffectsPool::ReleaseHitEffect(AHitEffect* Effect)
{
	if (!Effect)
	{
		return;
	}
	// Looked up by the effect's exact class; an effect whose class has no pool is left alone.
	if (FPooledEffectList* Entry = Get().EffectActorPools.Find(Effect->GetClass()))
	{
		Entry->Return(Effect);
	}
}

int32 FEffectsPool::GetHitEffectsInUse(const UClass* Class)
{
	const FPooledEffectList* Entry = Get().EffectActorPools.Find(const_cast<UClass*>(Class));
	return Entry ? Entry->InUseList.Num() : 0;
}

void FEffectsPool::ReleaseOldestHitEffect(const UClass* Class)
{
	FPooledEffectList* Entry = Get().EffectActorPools.Find(const_cast<UClass*>(Class));
	if (Entry && Entry->InUseList.Num() > 0)
	{
		ReleaseHitEffect(Cast<AHitEffect>(Entry->InUseList[0]));
	}
}

void FEffectsPool::Empty()
{
	for (auto& Pair : EffectActorPools)
	{
		// Entries are ended before Reset, which would otherwise drop the lists that lead to their
		// actors.
		Pair.Value.DestroyEntry();
	}
	EffectActorPools.Reset();
}
