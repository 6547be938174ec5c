#pragma once

// UCustomRecastNavmeshSettings: the project's settings of the game's navigation mesh (Engine
// configuration).

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"

#include "CustomRecastNavmeshSettings.generated.h"

UCLASS(Config = Engine, DefaultConfig)
class UCustomRecastNavmeshSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	// The mesh actor stays at the world origin however it is placed.
	UPROPERTY(EditAnywhere, Config, Category = "Navigation")
	bool bPreventFromMoving = false;
};
