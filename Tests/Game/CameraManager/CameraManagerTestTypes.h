#pragma once

// The camera tests' game mode: the engine's, with the game's player controller (and so the game's
// camera manager).

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "CameraManagerTestTypes.generated.h"

UCLASS()
class ACameraManagerTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ACameraManagerTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
