/*
 * Supplies a throwing test's world through constructor defaults: the game mode names the player
 * pawn to spawn, that pawn carries a thrower component, and the crate carries a receiver
 * component.
 */
#include "RepairKitThrowingTestTypes.h"

#include "Core/MyGameState.h"
#include "Core/MyHUD.h"
#include "Core/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/FPPThrowerComponent.h"
#include "Interaction/ThrowingMechanicReceiverComponent.h"
#include "Weapons/FPPWeaponComponent.h"

ARepairKitThrowingTestGameMode::ARepairKitThrowingTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ARepairKitThrowingTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

ARepairKitThrowingTestPlayer::ARepairKitThrowingTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	// The base constructor has already run here, so a weapon component it made can be given its
	// placeholder class; with a null one the class stays unset.
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = ARepairKitThrowingTestPlaceholder::StaticClass();
	}
}

ARepairKitThrowingTestCrate::ARepairKitThrowingTestCrate(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The crate needs a root of its own, since a bare actor has no transform to be placed by.
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Receiver = CreateDefaultSubobject<UThrowingMechanicReceiverComponent>(TEXT("Receiver"));
}
