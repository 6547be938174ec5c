#pragma once

// UAIThreatsManager: the map's registry of threats the AI reacts to; one per map, on the game state.
// Still partial: it registers no threats yet.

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
