#pragma once

// UPlayerDetectiveModeManager: world-level side of the player's detective mode; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerDetectiveModeManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerDetectiveModeManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerDetectiveModeManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
