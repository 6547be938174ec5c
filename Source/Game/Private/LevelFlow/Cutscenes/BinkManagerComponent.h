#pragma once

// UBinkManagerComponent: plays the full-screen movies of a map; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "BinkManagerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UBinkManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBinkManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
