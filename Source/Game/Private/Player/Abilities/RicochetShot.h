#pragma once

// FRicochetShot: one ricochet to launch: its direction and the hit it answers.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"

#include "RicochetShot.generated.h"

USTRUCT()
struct FRicochetShot
{
	GENERATED_BODY()

	FRotator RicochetRotation = FRotator::ZeroRotator;
	FDamageInfo DamageInfo;
};
