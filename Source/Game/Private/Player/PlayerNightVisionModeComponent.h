#pragma once

// UPlayerNightVisionModeComponent: the player's night-vision mode: a spot light and a post-process switched together.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerNightVisionModeComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerNightVisionModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerNightVisionModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
