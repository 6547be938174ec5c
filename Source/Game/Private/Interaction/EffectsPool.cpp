/*
 * Hands out pooled particle and Niagara components placed at a requested transform, and owns the
 * pools of effect actors. Both spawn methods go through one template function, which takes from
 * the shared impact effects registry rather than from this object's own table. They give null for
 * a missing world or template, a location the settings reject, or a failed creation.
 */
#include "Interaction/EffectsPool.h"

#include "Core/GlobalFunctionLibrary.h"
#include "Core/MapScopedState.h"
#include "Core/OptimizationSettings.h"
#include "Engine/World.h"
#include "Interaction/ImpactEffectsRegistry.h"
#include "Interaction/EffectsManagerComponent.h"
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
	// Looked up only after the checks above, so a refused request adds no entry.
	FPooledEffectList& Entry = UEffectsManagerComponent::GetImpactEffectsRegistry().FindOrAddEntry(Template);
	// Set on each request because a component created by Take is spawned in this world.
	Entry.World = World;
	Entry.Template = Template;
	ComponentType* Component = Cast<ComponentType>(Entry.Take());
	if (Component)
	{
		// New components are spawned at the origin and reused ones keep their last place, so both
		// are moved here.
		Component->SetWorldTransform(FTransform(Rotation, Location, Scale));
	}
	return Component;
}
} // namespace EffectsPoolPrivate

FEffectsPool& FEffectsPool::Get()
{
	static FEffectsPool Pool;
	// A static initialiser runs once, so later calls don't register again.
	static const bool bMapScoped = FMapScopedState::Register(TEXT("EffectActorPools"), [] { Pool.Empty(); });
	(void)bMapScoped;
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

void FEffectsPool::Empty()
{
	for (auto& Pair : EffectActorPools)
	{
		// Unroots and destroys the actors before their entries are dropped.
		Pair.Value.DestroyEntry();
	}
	EffectActorPools.Reset();
}
