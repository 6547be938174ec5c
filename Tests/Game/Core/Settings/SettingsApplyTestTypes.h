#pragma once

// The game's game mode with the game state and the player character, for the settings apply.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"

#include "SettingsApplyTestTypes.generated.h"

UCLASS()
class ASettingsApplyTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ASettingsApplyTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
