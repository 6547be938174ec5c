/*
 * Gives the test classes their behaviour: the controller writes item commands down as text, the
 * game mode picks the classes a test world starts with, and the other constructors fill in a
 * preset, components and ammunition. The game mode sets its controller class twice, because
 * property initialization runs after the constructor and can replace the first choice.
 */
#include "ScriptingTestTypes.h"

#include "AI/AIBackupComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

void AScriptingTestPlayerController::Add(int32 Amount, FName Item)
{
	// Add(5, Shells) is kept as "Add 5 Shells"; no item is handed out here.
	ItemCommands.Add(FString::Printf(TEXT("Add %d %s"), Amount, *Item.ToString()));
}

void AScriptingTestPlayerController::AddWeapon(FName Item)
{
	ItemCommands.Add(TEXT("AddWeapon ") + Item.ToString());
}

AScriptingTestGameMode::AScriptingTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AScriptingTestPlayerController::StaticClass();
}

void AScriptingTestGameMode::PostInitProperties()
{
	// Super has to run first: assigned before it, the test's controller class could be overwritten
	// by the configured one.
	Super::PostInitProperties();
	PlayerControllerClass = AScriptingTestPlayerController::StaticClass();
}

UScriptingTestCutscenePreset::UScriptingTestCutscenePreset()
{
	bWeaponEnabled = false;
	bMovementEnabled = false;
	bFrameEnabled = true;
	bShowHud = false;
}

AScriptingTestNPC::AScriptingTestNPC(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AI = CreateDefaultSubobject<UAIComponent>(TEXT("AIComponent"));
	Backup = CreateDefaultSubobject<UAIBackupComponent>(TEXT("Backup"));
	Icon = CreateDefaultSubobject<UIconWidgetComponent>(TEXT("Icon"));
	// The root was created by ACharacter's constructor, which has already run through Super, so
	// there is something to attach to.
	Icon->SetupAttachment(GetRootComponent());
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Activation = CreateDefaultSubobject<UGameplayActivationComponent>(TEXT("GameplayActivation"));
	SpawnPoint = CreateDefaultSubobject<USpawnPointComponent>(TEXT("SpawnPoint"));
	Dialogue = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("Dialogue"));
}

AScriptingTestAmmo::AScriptingTestAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Shotgun;
}

AScriptingTestRifle::AScriptingTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Names the ammunition by class, not by instance; AScriptingTestOtherRifle inherits the
	// setting, so both rifles use the same ammunition class.
	AmmoItem = AScriptingTestAmmo::StaticClass();
}

AScriptingTestUpgradedWeapon::AScriptingTestUpgradedWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Upgrades = CreateDefaultSubobject<UWeaponUpgradeComponent>(TEXT("Upgrades"));
}
