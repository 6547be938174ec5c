#pragma once

// Classes the player controller tests build their worlds from: the game's framework with HUD
// widget classes, a player character whose weapon holder counts the stops it is asked for, and a
// listener of the character's aim release.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameMode.h"
#include "Player/FPPCharacter.h"
#include "Weapons/FPPWeaponComponent.h"

#include "ControllerTestTypes.generated.h"

// The weapon holder of the test player: the base has nothing running to stop, so the stops are
// counted.
UCLASS()
class UControllerTestWeaponComponent : public UFPPWeaponComponent
{
	GENERATED_BODY()

public:
	void StopShooting(bool bForce) override
	{
		Super::StopShooting(bForce);
		++StopShootingCount;
	}
	void StopAiming() override
	{
		Super::StopAiming();
		++StopAimingCount;
	}

	int32 StopShootingCount = 0;
	int32 StopAimingCount = 0;
};

// The player character with the counting weapon holder and aim-assist tuning the controller hands
// to its camera modifiers.
UCLASS()
class AControllerTestCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	AControllerTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UControllerTestWeaponComponent* GetTestWeapon() const;
};

// The game mode with the game's controller, the test character and both HUD widget classes.
UCLASS()
class AControllerTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AControllerTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UAimReleaseListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnAimReleased() { ++Releases; }

	int32 Releases = 0;
};

UCLASS()
class UPossessionListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnPawnPossessed(APawn* NewPawn) { Possessions.Add(NewPawn); }

	TArray<APawn*> Possessions;
};

// A menu that can take the keyboard focus.
UCLASS()
class UControllerTestMenu : public UUserWidget
{
	GENERATED_BODY()

public:
	UControllerTestMenu(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		SetIsFocusable(true);
	}
};
