/*
 * Sets up the game classes and preset values that the context tests run on. The game mode puts the
 * test player under the game's own controller, the player brings a thrower and a flashlight actor
 * class, and the HUD logs each ShowHUD before passing it on.
 */
#include "PlayerContextTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "PlayerContextTestSupport.h"

AContextTestGameMode::AContextTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AContextTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

void AContextTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Repeated after Super, which may have replaced the value from the constructor.
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

AContextTestPlayer::AContextTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Thrower = CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrowerComponent"));
	Thrower->bUseEnhancedGrabbing = true;
	Thrower->bAllowObjectReleasing = true;
	// The component comes from the parent class and may be absent; FContextWorld::IsReady then
	// fails for lack of a flashlight actor.
	if (FlashlightComponent)
	{
		FlashlightComponent->FlashlightActorClass = AContextTestFlashlight::StaticClass();
	}
}

// The text is built by hand in the same form as DescribeCall, "Name(arg,arg)" without spaces,
// because CountCalls is given such strings.
void UContextTestHUD::ShowHUD_Implementation(bool bShowOverlays, bool bShowHud, bool bShowTexts)
{
	PlayerContextTestSupport::Calls().Add(FString::Printf(TEXT("ShowHUD(%s,%s,%s)"), bShowOverlays ? TEXT("true") : TEXT("false"),
		bShowHud ? TEXT("true") : TEXT("false"), bShowTexts ? TEXT("true") : TEXT("false")));
	Super::ShowHUD_Implementation(bShowOverlays, bShowHud, bShowTexts);
}

UContextTestLockdownPreset::UContextTestLockdownPreset()
{
	bWeaponEnabled = false;
	bMovementEnabled = false;
	bInputEnabled = false;
	bImmortalityEnabled = true;
	bFlashlightDisabled = true;
	bDetectiveModeDisabled = true;
	bFrameEnabled = true;
	bObjectiveMarkersEnabled = false;
	bLootInfoEnabled = false;
	bShowHud = false;
	bShowTexts = false;
	bShowOverlays = false;
}

// Weapon, movement and input are not set here, yet the suite expects this preset to switch them
// off, so those values come from the parent's defaults.
UContextTestLockdownGameplayPreset::UContextTestLockdownGameplayPreset()
{
	bImmortalityEnabled = true;
	bFlashlightDisabled = true;
	bDetectiveModeDisabled = true;
	bReleaseGrabbedObject = true;
	bMeleeAttackEnabled = false;
	bNightVisionEnabled = true;
}
