#pragma once

// ASpecialShootingPosBoundsVolume: a volume that groups the special shooting positions inside it.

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
