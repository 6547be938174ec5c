#pragma once

// ACoverBoundsVolume: a volume meant to group the covers inside it. Still partial: the covers
// registry only keeps its class; nothing groups covers by it yet.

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
