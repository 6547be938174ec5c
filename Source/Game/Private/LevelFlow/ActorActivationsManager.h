#pragma once

// UActorActivationsManager: switches level actors on and off as the player moves through the map; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "ActorActivationsManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UActorActivationsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UActorActivationsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
