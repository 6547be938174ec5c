#pragma once

// UCustomGameSettings: project settings of the game read from the game configuration file
// (section "/Script/Game.CustomGameSettings").

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"

#include "CustomGameSettings.generated.h"

UCLASS(Config = Game, DefaultConfig, meta = (DisplayName = "Custom Game Settings"))
class UCustomGameSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	// The version the menus show; may differ from the project version written into saves.
	UPROPERTY(Config, EditAnywhere, BlueprintReadOnly, Category = "Version")
	FString MenuProjectVersion;
};
