/*
 * Keeps one pool entry per particle or Niagara template and moves finished components from in use
 * to free. An entry is made on first request with the kind that matches its template type; the
 * caller then fills in its world and template before taking from it. Reclaiming walks both tables
 * with a finished test for each type.
 */
#include "Interaction/Effects/ImpactEffectsRegistry.h"

#include "NiagaraComponent.h"
#include "NiagaraSystem.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Templates/Function.h"

namespace ImpactEffectsRegistryPrivate
{
void ReclaimFinished(FPooledEffectList& Entry, TFunctionRef<bool(UObject*)> IsFinished)
{
	// Return removes every occurrence, so the index only moves past objects that stay in use.
	int32 Index = 0;
	while (Index < Entry.InUseList.Num())
	{
		UObject* Object = Entry.InUseList[Index];
		if (!IsValid(Object))
		{
			// Already destroyed, so it must not reach the free list.
			Entry.Forget(Object);
		}
		else if (IsFinished(Object))
		{
			Entry.Return(Object);
		}
		else
		{
			++Index;
		}
	}
}

bool IsParticleComponentFinished(UObject* Object)
{
	const UParticleSystemComponent* Component = Cast<UParticleSystemComponent>(Object);
	return Component && Component->HasCompleted();
}

bool IsNiagaraComponentFinished(UObject* Object)
{
	const UNiagaraComponent* Component = Cast<UNiagaraComponent>(Object);
	return Component && (Component->IsComplete() || Component->GetExecutionState() == ENiagaraExecutionState::Disabled);
}
} // namespace ImpactEffectsRegistryPrivate

FImpactEffectsRegistry::FImpactEffectsRegistry()
{
	ParticleSystems.Reserve(InitialBuckets);
	NiagaraSystems.Reserve(InitialBuckets);
}

FPooledEffectList& FImpactEffectsRegistry::FindOrAddEntry(UParticleSystem* Template)
{
	// The list passed in is used only when the key is missing. The returned reference lasts until
	// the map next grows or is reset, so don't store it.
	return ParticleSystems.FindOrAdd(Template, FPooledEffectList(&FPooledEffectList::ParticleComponentKind));
}

FPooledEffectList& FImpactEffectsRegistry::FindOrAddEntry(UNiagaraSystem* Template)
{
	return NiagaraSystems.FindOrAdd(Template, FPooledEffectList(&FPooledEffectList::NiagaraComponentKind));
}

void FImpactEffectsRegistry::ReclaimFinishedEffects()
{
	for (auto& Pair : ParticleSystems)
	{
		ImpactEffectsRegistryPrivate::ReclaimFinished(Pair.Value, &ImpactEffectsRegistryPrivate::IsParticleComponentFinished);
	}
	for (auto& Pair : NiagaraSystems)
	{
		ImpactEffectsRegistryPrivate::ReclaimFinished(Pair.Value, &ImpactEffectsRegistryPrivate::IsNiagaraComponentFinished);
	}
}

void FImpactEffectsRegistry::Clear()
{
	for (auto& Pair : ParticleSystems)
	{
		// Entries are ended before the tables are reset: dropping them first would leave their
		// components rooted with nothing pointing at them.
		Pair.Value.DestroyEntry();
	}
	for (auto& Pair : NiagaraSystems)
	{
		Pair.Value.DestroyEntry();
	}
	ParticleSystems.Reset();
	NiagaraSystems.Reset();
}
