#pragma once

// UAICrowdManager: the crowd agents and crowd groups of a map; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "AICrowdManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Enemies", meta = (BlueprintSpawnableComponent))
class UAICrowdManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICrowdManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
