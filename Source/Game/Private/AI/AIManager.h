#pragma once

// AAIManager: the world's AI manager actor, spawned by the game mode.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "AIManager.generated.h"

UCLASS(Blueprintable, NotPlaceable)
class AAIManager : public AActor
{
	GENERATED_BODY()

public:
	AAIManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
