/*
 * Fills in the constructor defaults that make a test world: the game mode names the character,
 * controller, game state and HUD classes, and the character brings the counting weapon holder with
 * fixed aim-assist numbers.
 */
#include "ControllerTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"

AControllerTestCharacter::AControllerTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UControllerTestWeaponComponent>(TEXT("WeaponComponent")))
{
	ViewPitchMin = -62.0f;
	if (WeaponComponent)
	{
		WeaponComponent->PanWalkingAimAssistScale = 0.35f;
		WeaponComponent->PanActivationTreshold = 0.6f;
		WeaponComponent->MegnetismSettings.SnapStartTreshold = 0.25f;
		WeaponComponent->MegnetismSettings.SnapSpeed = 8.0f;
		WeaponComponent->MagnetismUnaimedMultiplier = 0.5f;
		WeaponComponent->MaxMagnetismSlowdown = 0.7f;
		WeaponComponent->MaxMagnetismAcceleration = 1.5f;
	}
}

UControllerTestWeaponComponent* AControllerTestCharacter::GetTestWeapon() const
{
	// Null when the holder is missing or not of the counting class.
	return Cast<UControllerTestWeaponComponent>(WeaponComponent);
}

AControllerTestGameMode::AControllerTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AControllerTestCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HudWidgetClass = UHUDWidget::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}
