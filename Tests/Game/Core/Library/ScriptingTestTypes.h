#pragma once

// Classes the scripting tests build their world from: the game's classes with a controller that
// takes the item cheats, objectives, presets, an NPC carrying the components scripts reach, a
// rifle with its ammunition and a weapon with upgrades.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Character.h"
#include "LevelFlow/Objective.h"
#include "Player/Context/PlayerContextPreset.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

#include "ScriptingTestTypes.generated.h"

class UAIBackupComponent;
class UAIComponent;
class UDialogueInteractiveComponent;
class UGameplayActivationComponent;
class UIconWidgetComponent;
class USpawnPointComponent;
class UWeaponComponent;
class UWeaponUpgradeComponent;

// Takes the item cheats first in the exec chain and keeps each command line it ran.
UCLASS()
class AScriptingTestPlayerController : public AMyPlayerController
{
	GENERATED_BODY()

public:
	UFUNCTION(Exec)
	void Add(int32 Amount, FName Item);

	UFUNCTION(Exec)
	void AddWeapon(FName Item);

	TArray<FString> ItemCommands;
};

UCLASS()
class AScriptingTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AScriptingTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the configured platform controller class, which would replace the test's.
	void PostInitProperties() override;
};

UCLASS()
class AScriptingTestObjective : public AObjective
{
	GENERATED_BODY()
};

UCLASS()
class AScriptingTestOtherObjective : public AObjective
{
	GENERATED_BODY()
};

// A cutscene preset: no weapon, no movement, the frame on, no HUD.
UCLASS()
class UScriptingTestCutscenePreset : public UPlayerContextPreset
{
	GENERATED_BODY()

public:
	UScriptingTestCutscenePreset();
};

UCLASS()
class UScriptingTestGameplayPreset : public UPlayerGameplayContextPreset
{
	GENERATED_BODY()
};

UCLASS()
class UScriptingTestUIPreset : public UPlayerUIContextPreset
{
	GENERATED_BODY()
};

// Everything scripts reach on an AI character, found by class.
UCLASS()
class AScriptingTestNPC : public ACharacter
{
	GENERATED_BODY()

public:
	AScriptingTestNPC(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;
	UPROPERTY()
	TObjectPtr<UAIBackupComponent> Backup;
	UPROPERTY()
	TObjectPtr<UIconWidgetComponent> Icon;
	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;
	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> Activation;
	UPROPERTY()
	TObjectPtr<USpawnPointComponent> SpawnPoint;
	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Dialogue;
};

UCLASS()
class AScriptingTestAmmo : public AAmmoItem
{
	GENERATED_BODY()

public:
	AScriptingTestAmmo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AScriptingTestRifle : public ARifle
{
	GENERATED_BODY()

public:
	AScriptingTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AScriptingTestOtherRifle : public AScriptingTestRifle
{
	GENERATED_BODY()
};

UCLASS()
class AScriptingTestUpgradedWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	AScriptingTestUpgradedWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWeaponUpgradeComponent> Upgrades;
};

// Hears the player's disarm event.
UCLASS()
class UScriptingDisarmListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnPlayerDisarm(bool bState) { Heard.Add(bState); }

	TArray<bool> Heard;
};

// Hears an AI's call for backup.
UCLASS()
class UScriptingBackupListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnBackupRequested() { ++Calls; }

	int32 Calls = 0;
};
