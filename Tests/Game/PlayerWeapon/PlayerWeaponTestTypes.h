#pragma once

// What the player weapon suite builds its world from: the game's mode with a player whose holder
// has a placeholder, a weapon and a rifle without montages (their transitions take one frame), a
// grenade item, and a listener that writes the holder's events down.

#include "CoreMinimal.h"
#include "Core/MyGameMode.h"
#include "Player/FPPCharacter.h"
#include "UObject/Object.h"
#include "Weapons/FPPRifle.h"
#include "Weapons/Grenade.h"
#include "Weapons/MeleeWeapon.h"
#include "Weapons/Weapon.h"

#include "PlayerWeaponTestTypes.generated.h"

class UFPPWeaponComponent;
enum class EWeaponEquipState : uint8;

UCLASS()
class APlayerWeaponTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	APlayerWeaponTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The player with the thrower its blueprint adds and a placeholder for the empty hand.
UCLASS()
class APlayerWeaponTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	APlayerWeaponTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class APlayerWeaponTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class APlayerWeaponTestWeapon : public AWeapon
{
	GENERATED_BODY()
};

// A burst rifle with an upgrade board.
UCLASS()
class APlayerWeaponTestRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	APlayerWeaponTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// No swing animation: an attack ends as it starts.
UCLASS()
class APlayerWeaponTestMelee : public AMeleeWeapon
{
	GENERATED_BODY()
};

UCLASS()
class APlayerWeaponTestGrenade : public AGrenade
{
	GENERATED_BODY()
};

UCLASS()
class UPlayerWeaponTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UFPPWeaponComponent* Holder);

	UFUNCTION()
	void OnCookingStarted();

	UFUNCTION()
	void OnCookingEnded();

	UFUNCTION()
	void OnEquipStateChanged(EWeaponEquipState NewState);

	UFUNCTION()
	void OnStartUsing() { ++StartUsing; }

	UFUNCTION()
	void OnWeaponLocked(bool bLocked) { Locks.Add(bLocked); }

	TArray<bool> Locks;

	int32 StartUsing = 0;

	// "started", "ended" in the order heard.
	TArray<FString> Events;
	TArray<EWeaponEquipState> States;
};
