/*
 * Sets the few defaults that make the test items differ: ammunition type, clip size, slot span,
 * healing and intel value. The game mode picks the player classes and the generated game state.
 */
#include "BackpackTestTypes.h"

#include "BackpackTestSupport.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

ABackpackTestGameMode::ABackpackTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

void ABackpackTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	// The class default object is skipped, so the game state class is generated only once a real
	// game mode is created.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		GameStateClass = BackpackTestSupport::TutorialGameStateClass();
	}
}

ABackpackTestAmmo::ABackpackTestAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Rifle;
}

ABackpackTestShells::ABackpackTestShells(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Shotgun;
}

ABackpackTestFlare::ABackpackTestFlare()
{
	bIsChangingHealth = false;
}

ABackpackTestCrate::ABackpackTestCrate()
{
	bDoubleSpan = true;
	// Two crates therefore make two entries and take four spans.
	MaxItemsInSlot = 1;
}

ABackpackTestIntel::ABackpackTestIntel()
{
	// Two items become 6 points.
	IntelValue = 3;
}

ABackpackTestRifle::ABackpackTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ABackpackTestAmmo::StaticClass();
	FPPWeaponConfig.AmmoPerClip = 30;
}

ABackpackTestShotgun::ABackpackTestShotgun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoItem = ABackpackTestShells::StaticClass();
	// With only 4 shells held, the clip gets 4.
	FPPWeaponConfig.AmmoPerClip = 6;
}
