#pragma once

// ASpecialShootingPosBoundsVolume: the volume that groups the special shooting positions inside
// it for the point queries; their registry keeps its class.

#include "CoreMinimal.h"
#include "AI/LinkableBoundsVolume.h"

#include "SpecialShootingPosBoundsVolume.generated.h"

UCLASS(Blueprintable)
class ASpecialShootingPosBoundsVolume : public ALinkableBoundsVolume
{
	GENERATED_BODY()

public:
	ASpecialShootingPosBoundsVolume();
};
