#pragma once

// The classes the context-manager suite builds its world from: the game's controller on a player
// that carries a thrower and a flashlight light, a HUD that notes what it is told, and presets
// that switch every element of their family away from play.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FlashlightActorInterface.h"
#include "Player/FPPCharacter.h"
#include "Player/Context/PlayerContextPreset.h"

#include "PlayerContextTestTypes.generated.h"

class UFPPThrowerComponent;

UCLASS()
class AContextTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AContextTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the configured platform controller class, which would replace the game's own.
	void PostInitProperties() override;
};

UCLASS()
class AContextTestFlashlight : public AActor, public IFlashlightActorInterface
{
	GENERATED_BODY()

public:
	void OnFlashlightActivate_Implementation(bool bOn) override { Switches.Add(bOn); }

	TArray<bool> Switches;
};

UCLASS()
class AContextTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AContextTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UFPPThrowerComponent> Thrower;
};

// Notes every ShowHUD it is sent, then keeps the flags as the game's HUD does.
UCLASS()
class UContextTestHUD : public UHUDWidget
{
	GENERATED_BODY()

public:
	UContextTestHUD(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
	}

	void ShowHUD_Implementation(bool bShowOverlays, bool bShowHud, bool bShowTexts) override;
};

// Every element of the combined preset away from play.
UCLASS()
class UContextTestLockdownPreset : public UPlayerContextPreset
{
	GENERATED_BODY()

public:
	UContextTestLockdownPreset();
};

UCLASS()
class UContextTestLockdownGameplayPreset : public UPlayerGameplayContextPreset
{
	GENERATED_BODY()

public:
	UContextTestLockdownGameplayPreset();
};

// The UI preset's own defaults already hide everything; the frame comes on.
UCLASS()
class UContextTestLockdownUIPreset : public UPlayerUIContextPreset
{
	GENERATED_BODY()

public:
	UContextTestLockdownUIPreset() { bFrameEnabled = true; }
};
