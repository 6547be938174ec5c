#pragma once

// ALandscape: the actor of a landscape placed in a map.

#include "CoreMinimal.h"
#include "Landscape/LandscapeProxy.h"

#include "Landscape.generated.h"

UCLASS()
class ALandscape : public ALandscapeProxy
{
	GENERATED_BODY()

public:
	ALandscape();
};
