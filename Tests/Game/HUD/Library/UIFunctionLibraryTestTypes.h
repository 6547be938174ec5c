#pragma once

// The game's mode with the player and the game's HUD actor, for the library's HUD switch.

#include "CoreMinimal.h"
#include "PlayerTestGameMode.h"

#include "UIFunctionLibraryTestTypes.generated.h"

UCLASS()
class AUIFunctionLibraryTestGameMode : public APlayerTestMyGameMode
{
	GENERATED_BODY()

public:
	AUIFunctionLibraryTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
