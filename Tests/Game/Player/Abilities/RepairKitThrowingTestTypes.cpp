/*
 * Constructors that wire the repair-kit and throwing world together through class defaults. The
 * game mode names the test player as its default pawn, so a world started with this mode hands out
 * a player that already owns a thrower component. The crate brings its throwing receiver along as
 * a default subobject, so a test can aim at it straight after spawning.
 */
#include "RepairKitThrowingTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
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
	// WeaponComponent is inherited and may be null here, so the placeholder is set only when it
	// exists.
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = ARepairKitThrowingTestPlaceholder::StaticClass();
	}
}

ARepairKitThrowingTestCrate::ARepairKitThrowingTestCrate(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Receiver = CreateDefaultSubobject<UThrowingMechanicReceiverComponent>(TEXT("Receiver"));
}
