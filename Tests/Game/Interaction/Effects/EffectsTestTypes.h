#pragma once

// The game mode of the effects tests: the engine's own, with the game's game state.

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "EffectsTestTypes.generated.h"

UCLASS()
class AEffectsTestMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AEffectsTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
