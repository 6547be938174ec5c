#pragma once

// AInfo: the base of actors that hold game data rather than appear in the level (game mode,
// game state, player state, world settings, game session).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Info.generated.h"

UCLASS(Abstract, NotPlaceable)
class AInfo : public AActor
{
	GENERATED_BODY()

public:
	AInfo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
