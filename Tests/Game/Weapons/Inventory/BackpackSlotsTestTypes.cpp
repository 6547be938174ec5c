/*
 * Sets up the fixtures that the backpack slot tests spawn or name by class. Each rifle points to
 * an ammunition class, whose type selects the limit the tests set, and the accessory and bomb
 * point to the weapon they are used through. All of this is set in constructors, so the class
 * defaults already carry it before anything is spawned.
 */
#include "BackpackSlotsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

ABackpackSlotsTestMode::ABackpackSlotsTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

void ABackpackSlotsTestMode::PostInitProperties()
{
	Super::PostInitProperties();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	GameStateClass = AMyGameState::StaticClass();
}

ABackpackSlotsTestRounds::ABackpackSlotsTestRounds()
{
	AmmoType = EAmmoType::Rifle;
	// Above the tests' limit of 40 rounds, so the limit is reached before a stack is full.
	MaxItemsInSlot = 100;
}

ABackpackSlotsTestShells::ABackpackSlotsTestShells()
{
	AmmoType = EAmmoType::Shotgun;
	MaxItemsInSlot = 100;
}

ABackpackSlotsTestCells::ABackpackSlotsTestCells()
{
	AmmoType = EAmmoType::Cryo;
	MaxItemsInSlot = 100;
}

ABackpackSlotsTestCarbine::ABackpackSlotsTestCarbine(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ABackpackSlotsTestRounds::StaticClass();
	// More than the 25 rounds one test holds, so a reload there gives 25, not 30.
	FPPWeaponConfig.AmmoPerClip = 30;
}

ABackpackSlotsTestPistol::ABackpackSlotsTestPistol(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Shared with the carbine: with 30 and 20 rounds picked up and a limit of 40, dropping the
	// pistol takes only 10.
	AmmoItem = ABackpackSlotsTestRounds::StaticClass();
	FPPWeaponConfig.AmmoPerClip = 12;
}

ABackpackSlotsTestShotgun::ABackpackSlotsTestShotgun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ABackpackSlotsTestShells::StaticClass();
	FPPWeaponConfig.AmmoPerClip = 6;
}

ABackpackSlotsTestCryoGun::ABackpackSlotsTestCryoGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ABackpackSlotsTestCells::StaticClass();
	FPPWeaponConfig.AmmoPerClip = 10;
}

ABackpackSlotsTestScope::ABackpackSlotsTestScope()
{
	AssociatedWeaponClass = ABackpackSlotsTestLauncher::StaticClass();
}

ABackpackSlotsTestStickyThrower::ABackpackSlotsTestStickyThrower()
{
	DetonatorClass = ABackpackSlotsTestDetonator::StaticClass();
}

ABackpackSlotsTestStickyBomb::ABackpackSlotsTestStickyBomb()
{
	// Together with the thrower's DetonatorClass this ties bombs to the detonator whose slot they
	// take back.
	AssociatedWeaponClass = ABackpackSlotsTestStickyThrower::StaticClass();
}
