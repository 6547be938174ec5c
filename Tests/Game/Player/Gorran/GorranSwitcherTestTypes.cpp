/*
 * Constructors that fill in class defaults, so starting a world with the test mode is enough to
 * build the whole scene. Classes are chained: the mode names the player as default pawn, the
 * player's switcher names the robot, and the robot's holders name the two rifles. The switcher
 * finds its spawn place by tag rather than by pointer, so the tag must be the same on both.
 */
#include "GorranSwitcherTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/Gorran/GorranAvatarSwitcherComponent.h"
#include "Weapons/FPPWeaponComponent.h"

AGorranSwitcherTestGameMode::AGorranSwitcherTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AGorranSwitcherTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	HudWidgetClass = UHUDWidget::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

AGorranSwitcherTestGun::AGorranSwitcherTestGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FPPWeaponConfig.RateOfFire = 600;
	FPPWeaponConfig.AmmoPerClip = 30;
	// Starts the magazine full; the load tests count on it, as saved values of {11} for two guns
	// must end as {11, 30}.
	CurrentAmmoInClip = 30;
}

AGorranSwitcherTestRockets::AGorranSwitcherTestRockets(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FPPWeaponConfig.RateOfFire = 120;
	FPPWeaponConfig.AmmoPerClip = 6;
	CurrentAmmoInClip = 6;
}

AGorranSwitcherTestRobot::AGorranSwitcherTestRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HudWidgetClass = UFPPHudWidget::StaticClass();
	// The parent constructor must have created all four holders, since they are used here without
	// a null check.
	for (UFPPWeaponComponent* Holder : {WeaponComponent.Get(), LeftMachineGunComponent.Get(), LeftRocketLauncherComponent.Get(), RightRocketLauncherComponent.Get()})
	{
		Holder->NoWeaponClass = AGorranSwitcherTestPlaceholder::StaticClass();
	}
	// The two guns are saved as weapon set 0 and the two launchers as set 1.
	WeaponComponent->InitialWeaponClass = AGorranSwitcherTestGun::StaticClass();
	LeftMachineGunComponent->InitialWeaponClass = AGorranSwitcherTestGun::StaticClass();
	LeftRocketLauncherComponent->InitialWeaponClass = AGorranSwitcherTestRockets::StaticClass();
	RightRocketLauncherComponent->InitialWeaponClass = AGorranSwitcherTestRockets::StaticClass();
}

AGorranSwitcherTestPlayer::AGorranSwitcherTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = AGorranSwitcherTestPlaceholder::StaticClass();
	}
	SpawnPlace = CreateDefaultSubobject<USceneComponent>(TEXT("GorranSpawnPlace"));
	SpawnPlace->SetupAttachment(GetRootComponent());
	SpawnPlace->SetRelativeLocation(FVector(400.0, 0.0, 0.0));
	SpawnPlace->ComponentTags.Add(TEXT("GorranSpawn"));
	Switcher = CreateDefaultSubobject<UGorranAvatarSwitcherComponent>(TEXT("GorranAvatarSwitcher"));
	Switcher->GorranAvatarClass = AGorranSwitcherTestRobot::StaticClass();
	Switcher->SpawnPlaceComponentTag = TEXT("GorranSpawn");
	// Differs from the map card the fixture gives the HUD, so a test can tell the swapped list
	// from the restored one.
	Switcher->InactivatedIntranetCards = {UGorranSwitcherTestSkillsCard::StaticClass()};
}
