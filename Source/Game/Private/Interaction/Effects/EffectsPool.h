#pragma once

// FEffectsPool: the process-wide effect pool. It spawns impact effects from the impact-effects
// registry where the game's particle-spawn optimisation allows, and keeps the effect-actor pools
// (one per actor class) that the map-scoped reset point empties at the end of a map.

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Interaction/Effects/PooledEffectList.h"

class AHitEffect;
class UClass;
struct FActorSpawnParameters;
struct FHitResult;
class UNiagaraComponent;
class UNiagaraSystem;
class UParticleSystem;
class UParticleSystemComponent;
class UWorld;

class FEffectsPool
{
public:
	// A function-local static: built on first use, safe during static initialisation.
	static FEffectsPool& Get();

	FEffectsPool();
	FEffectsPool(const FEffectsPool&) = delete;
	FEffectsPool& operator=(const FEffectsPool&) = delete;

	// A pooled Niagara component playing Template at the given transform; null when the
	// optimisation mode refuses the location or no component could be made.
	static UNiagaraComponent* SpawnEmitterAtLocation(UWorld* World, UNiagaraSystem* Template, const FVector& Location, const FRotator& Rotation, const FVector& Scale);
	// The same for a legacy particle system; placed at the location, not attached.
	static UParticleSystemComponent* SpawnEmitterAttached(UWorld* World, UParticleSystem* Template, const FVector& Location, const FRotator& Rotation, const FVector& Scale);

	// A pooled effect of Class placed at the transform with Hit as its surface hit, and played; null
	// without a world, for a class that is not a hit effect, or where the hit-effect gate culls it
	// (culled everywhere, or the class asks to be fully optimised; else it plays out of viewport).
	// Only the owner and instigator of SpawnParameters are used.
	static AHitEffect* SpawnHitEffect(UClass* Class, const FVector& Location, const FRotator& Rotation, const FHitResult& Hit, const FActorSpawnParameters& SpawnParameters, UWorld* World);
	// Puts an effect handed out by SpawnHitEffect back on its class's free list.
	static void ReleaseHitEffect(AHitEffect* Effect);
	// Hit effects of the class handed out and not yet back.
	static int32 GetHitEffectsInUse(const UClass* Class);
	// The oldest of them goes back at once (a weapon keeps its live effects under a limit).
	static void ReleaseOldestHitEffect(const UClass* Class);

	// End of a map: ends what every effect-actor pool holds and forgets the pools.
	void Empty();

	// Effect actors (hit effects, projectiles) pooled per class.
	TMap<UClass*, FPooledEffectList> EffectActorPools;
};
