#pragma once

// The game modes most game suites log in with: the player character under the game's player
// controller, on the engine's bare game mode or on the game's own (with its game state).

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/GameModeBase.h"

#include "PlayerTestGameMode.generated.h"

// The engine's game mode with the player character and the game's player controller.
UCLASS()
class APlayerTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	APlayerTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The game's game mode and game state with the player character and the game's player controller.
UCLASS()
class APlayerTestMyGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	APlayerTestMyGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the configured platform controller class, which would replace the game's one.
	void PostInitProperties() override;
};
