#pragma once

// AAIFightAreaBoundsVolume: a volume that bounds where the AIs linked to it may fight; waypoints
// name the ones their pawns use. Still partial: nothing reads the bounds yet.

#include "CoreMinimal.h"
#include "GameFramework/Volume.h"

#include "AIFightAreaBoundsVolume.generated.h"

UCLASS(Blueprintable)
class AAIFightAreaBoundsVolume : public AVolume
{
	GENERATED_BODY()

public:
	AAIFightAreaBoundsVolume();
};
