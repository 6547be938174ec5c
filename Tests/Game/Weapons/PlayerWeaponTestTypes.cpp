#include "PlayerWeaponTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

APlayerWeaponTestGameMode::APlayerWeaponTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = APlayerWeaponTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	FPPHUDClass = UPlayerWeaponTestHud::StaticClass();
}

APlayerWeaponTestPlayer::APlayerWeaponTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = APlayerWeaponTestPlaceholder::StaticClass();
	}
}

APlayerWeaponTestRifle::APlayerWeaponTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	WeaponUpgradeComponent = CreateDefaultSubobject<UWeaponUpgradeComponent>(TEXT("WeaponUpgradeComponent"));
	FPPWeaponConfig.ShootingTypeEnum = EShootingType::VE_BurstTime;
}

APlayerWeaponTestHotRifle::APlayerWeaponTestHotRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FPPWeaponConfig.bCanOverheat = true;
	// Firing while held, so a trigger pull starts its fire at once.
	FPPWeaponConfig.ShootingTypeEnum = EShootingType::VE_Automatic;
}

APlayerWeaponTestGrabbable::APlayerWeaponTestGrabbable(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Receiver = CreateDefaultSubobject<UAIThrowingMechanicReceiverComponent>(TEXT("Receiver"));
}

APlayerWeaponTestSneakTarget::APlayerWeaponTestSneakTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Interactive = CreateDefaultSubobject<UInteractiveComponent>(TEXT("Interactive"));
}

void UPlayerWeaponTestListener::Listen(UFPPWeaponComponent* Holder)
{
	Holder->OnGrenadeCookingStarted.AddDynamic(this, &UPlayerWeaponTestListener::OnCookingStarted);
	Holder->OnGrenadeCookingEnded.AddDynamic(this, &UPlayerWeaponTestListener::OnCookingEnded);
	Holder->OnFPPWeaponEquipStateChanged.AddDynamic(this, &UPlayerWeaponTestListener::OnEquipStateChanged);
	Holder->OnWeaponStartUsing.AddDynamic(this, &UPlayerWeaponTestListener::OnStartUsing);
	Holder->OnWeaponLocked.AddDynamic(this, &UPlayerWeaponTestListener::OnWeaponLocked);
	Holder->OnReloadStarted.AddDynamic(this, &UPlayerWeaponTestListener::OnReloadStarted);
}

void UPlayerWeaponTestListener::OnCookingStarted()
{
	Events.Add(TEXT("started"));
}

void UPlayerWeaponTestListener::OnCookingEnded()
{
	Events.Add(TEXT("ended"));
}

void UPlayerWeaponTestListener::OnEquipStateChanged(EWeaponEquipState NewState)
{
	States.Add(NewState);
}
