#pragma once

// ASharedSupplyLocker: a store shared by every supply locker of the game; the game state creates them on demand.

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
