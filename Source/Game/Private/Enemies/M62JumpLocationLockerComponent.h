#pragma once

// UM62JumpLocationLockerComponent: the map's lock on the walker enemy's jump locations, one per map
// on the game state. Still partial: it locks nothing yet, so two walkers may pick the same one.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "M62JumpLocationLockerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Enemies", meta = (BlueprintSpawnableComponent))
class UM62JumpLocationLockerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UM62JumpLocationLockerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
