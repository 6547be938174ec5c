#pragma once

// ACoverBoundsVolume: the volume that groups the covers inside it for the point queries; the
// covers registry keeps its class.

#include "CoreMinimal.h"
#include "AI/LinkableBoundsVolume.h"

#include "CoverBoundsVolume.generated.h"

UCLASS(Blueprintable)
class ACoverBoundsVolume : public ALinkableBoundsVolume
{
	GENERATED_BODY()

public:
	ACoverBoundsVolume();
};
