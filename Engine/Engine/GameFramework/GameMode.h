#pragma once

// AGameMode: the game mode that tools and plugin game modes derive from. Play on this engine is
// one match that starts with the map, so it keeps the rules of AGameModeBase as they are.

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "GameMode.generated.h"

UCLASS(config = Game, Blueprintable, NotPlaceable)
class AGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
