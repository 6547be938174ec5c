#pragma once

// UMyCheatManager: the game's developer console commands, installed by the player controller.

#include "CoreMinimal.h"
#include "GameFramework/CheatManager.h"

#include "MyCheatManager.generated.h"

UCLASS(Within = PlayerController)
class UMyCheatManager : public UCheatManager
{
	GENERATED_BODY()

public:
	UMyCheatManager();
};
