#pragma once

// ASharedSupplyLocker: the store every supply locker of the game shares; the game state creates them
// on demand. Still partial: it stores nothing yet.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "SharedSupplyLocker.generated.h"

UCLASS(Blueprintable)
class ASharedSupplyLocker : public AActor
{
	GENERATED_BODY()

public:
	ASharedSupplyLocker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
