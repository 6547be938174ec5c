#pragma once

// UAIThreatsManager: world-level registry of threats the AI reacts to; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "AIThreatsManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIThreatsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIThreatsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
