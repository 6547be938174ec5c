#pragma once

// EEnviromentParticleSpawnMoment: when a spawning projectile starts its series of effects.

#include "CoreMinimal.h"

#include "EnviromentParticleSpawnMoment.generated.h"

UENUM(BlueprintType)
enum class EEnviromentParticleSpawnMoment : uint8
{
	PROJECTILE_COLLISION = 0,
	PROJECTILE_INITIALIZATION = 1,
};
