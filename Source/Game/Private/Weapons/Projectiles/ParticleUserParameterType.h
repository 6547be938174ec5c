#pragma once

// EParticleUserParameterType: the kind of a Niagara user parameter a row sets.

#include "CoreMinimal.h"

#include "ParticleUserParameterType.generated.h"

UENUM(BlueprintType)
enum class EParticleUserParameterType : uint8
{
	INT = 0,
	FLOAT = 1,
	VECTOR = 2,
};
