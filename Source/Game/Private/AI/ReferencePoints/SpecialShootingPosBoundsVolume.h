#pragma once

// ASpecialShootingPosBoundsVolume: a volume meant to group the special shooting positions inside
// it. Still partial: their registry only keeps its class; nothing groups positions by it yet.

#include "CoreMinimal.h"
#include "GameFramework/Volume.h"

#include "SpecialShootingPosBoundsVolume.generated.h"

UCLASS(Blueprintable)
class ASpecialShootingPosBoundsVolume : public AVolume
{
	GENERATED_BODY()

public:
	ASpecialShootingPosBoundsVolume();
};
