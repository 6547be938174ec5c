#pragma once

// FImpactEffectsRegistry: the process-wide pools of impact and blood effects, one entry per
// template. The game state hands finished components back every frame; the map-scoped reset
// point clears the pools at the end of a map.

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Interaction/Effects/PooledEffectList.h"

class UNiagaraSystem;
class UParticleSystem;

struct FImpactEffectsRegistry
{
	// Hash maps of 16 buckets, as every effects registry.
	static constexpr int32 InitialBuckets = 16;

	FImpactEffectsRegistry();

	// The template's entry, created (of the matching kind) when missing.
	FPooledEffectList& FindOrAddEntry(UParticleSystem* Template);
	FPooledEffectList& FindOrAddEntry(UNiagaraSystem* Template);

	// Completed particle components and complete or disabled Niagara components go back to the
	// free lists of their entries.
	void ReclaimFinishedEffects();
	// Destroys every component of every entry (in use and free, both tables) and empties both.
	void Clear();

	TMap<UParticleSystem*, FPooledEffectList> ParticleSystems;
	TMap<UNiagaraSystem*, FPooledEffectList> NiagaraSystems;
};
