#pragma once

// UPlayerContextManager: the player controller's switchboard of what the player may do and see
// (weapon, movement, input, HUD parts), set by presets from scripted scenes.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerContextManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerContextManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerContextManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
