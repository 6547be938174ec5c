#pragma once

// ASpecialShootingPosition: a reference point to shoot from in the open; kept in the
// special-shooting-position registry.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"

#include "SpecialShootingPosition.generated.h"

UCLASS(Blueprintable)
class ASpecialShootingPosition : public AReferencePointOnMap
{
	GENERATED_BODY()

public:
	ASpecialShootingPosition(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
