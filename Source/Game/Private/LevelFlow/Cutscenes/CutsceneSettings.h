#pragma once

// UCutsceneSettings: the default cutscene-player widget and the context presets a cutscene trigger
// uses where its own fields leave them unset (section "/Script/Game.CutsceneSettings" of the game
// configuration). Every path is empty until the configuration names one.

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "UObject/SoftObjectPath.h"

#include "CutsceneSettings.generated.h"

UCLASS(Config = Game, DefaultConfig, meta = (DisplayName = "Cutscene Settings"))
class UCutsceneSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	// A UCutscenePlayer class.
	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.CutscenePlayer"))
	FSoftClassPath DefaultCutsceneWidgetClass;

	// UPlayerGameplayContextPreset classes.
	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerGameplayContextPreset"))
	FSoftClassPath DefaultCutscenePlayerGameplayContext;

	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerGameplayContextPreset"))
	FSoftClassPath DefaultPostCutscenePlayerGameplayContext;

	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerGameplayContextPreset"))
	FSoftClassPath DefaultPostCutscenePlayerGameplayNoWeaponContext;

	// UPlayerUIContextPreset classes.
	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerUIContextPreset"))
	FSoftClassPath DefaultPreCutscenePlayerUIContext;

	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerUIContextPreset"))
	FSoftClassPath DefaultCutscenePlayerUIContext;

	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerUIContextPreset"))
	FSoftClassPath DefaultEndCutscenePlayerUIContext;

	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerUIContextPreset"))
	FSoftClassPath DefaultPostCutscenePlayerUIContext;

	UPROPERTY(Config, EditAnywhere, Category = "Cutscene", meta = (MetaClass = "/Script/Game.PlayerUIContextPreset"))
	FSoftClassPath DefaultPostCutscenePlayerUIWithoutHUDContext;
};
