#pragma once

// A legacy particle effect template.

#include "CoreMinimal.h"
#include "Particles/FXSystemAsset.h"

#include "ParticleSystem.generated.h"

UCLASS()
class UParticleSystem : public UFXSystemAsset
{
	GENERATED_BODY()
};
