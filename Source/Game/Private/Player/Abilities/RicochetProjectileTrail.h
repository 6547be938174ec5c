#pragma once

// FRicochetProjectileTrail: the trail a ricochet put on a pooled projectile, and what to give back.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "RicochetProjectileTrail.generated.h"

class AProjectile;
class UNiagaraComponent;

USTRUCT()
struct FRicochetProjectileTrail
{
	GENERATED_BODY()

	TWeakObjectPtr<AProjectile> Projectile;
	TWeakObjectPtr<UNiagaraComponent> TrailComponent;
	// The projectile's own DelayBeforeUnregister before the ricochet changed it.
	float SavedDelayBeforeUnregister = 0.f;
};
