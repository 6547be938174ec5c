#pragma once

// ADevRangeRifle: the rifle class of the shooting-range development map. Its scripted rifles take
// their rows by class name; one without a row of its own falls back to this class's row.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AIRifle.h"

#include "DevRangeRifle.generated.h"

UCLASS(Blueprintable)
class ADevRangeRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	ADevRangeRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
