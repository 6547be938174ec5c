#pragma once

// FParticleWithSound: an effect made of a particle system and a sound, played together at a hit.

#include "CoreMinimal.h"
#include "Core/Settings/SoundFXSettings.h"

#include "ParticleWithSound.generated.h"

class UNiagaraSystem;

USTRUCT(BlueprintType)
struct FParticleWithSound
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	TObjectPtr<UNiagaraSystem> HitParticle = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	FSoundFXSettings HitSound;
};
