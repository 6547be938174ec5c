#pragma once

// UActorActivationsManager: the map's manager of level-actor activation, one per map on the game state. Still a shell: it switches nothing yet.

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
