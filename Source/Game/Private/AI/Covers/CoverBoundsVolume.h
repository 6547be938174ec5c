#pragma once

// ACoverBoundsVolume: a volume that groups the covers inside it.

#include "CoreMinimal.h"
#include "GameFramework/Volume.h"

#include "CoverBoundsVolume.generated.h"

UCLASS(Blueprintable)
class ACoverBoundsVolume : public AVolume
{
	GENERATED_BODY()

public:
	ACoverBoundsVolume();
};
