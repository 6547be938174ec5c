/*
 * Sets the defaults of the suite's world in constructors: the mode picks the player pawn, which
 * gets a placeholder weapon class, and the block is a blocking box whose extent the fixture sets
 * after spawning it.
 */
#include "DashShieldTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Weapons/FPPWeaponComponent.h"

ADashShieldTestGameMode::ADashShieldTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ADashShieldTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

ADashShieldTestPlayer::ADashShieldTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = ADashShieldTestPlaceholder::StaticClass();
	}
}

ADashShieldTestBlock::ADashShieldTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As the root, the box takes the spawn transform, which centres the block there.
	SetRootComponent(Box);
}
