#pragma once

// UPlayerTargetingManager: world-level side of the player's targeting mode; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerTargetingManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerTargetingManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerTargetingManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
