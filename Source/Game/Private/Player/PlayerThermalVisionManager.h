#pragma once

// UPlayerThermalVisionManager: world-level side of the player's thermal vision; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerThermalVisionManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerThermalVisionManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerThermalVisionManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
