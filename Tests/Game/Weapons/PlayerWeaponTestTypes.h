#pragma once

// What the player weapon suite builds its world from: the game's mode with a player whose holder
// has a placeholder, a weapon and a rifle without montages (their transitions take one frame), a
// grenade item, and a listener that writes the holder's events down.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "UObject/Object.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Inventory/BombDetonatorMockItem.h"
#include "Weapons/Inventory/BombItem.h"
#include "Weapons/Melee/GrabWeapon.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Melee/SneakKillInterface.h"
#include "Weapons/Weapon.h"

#include "PlayerWeaponTestTypes.generated.h"

class UAIThrowingMechanicReceiverComponent;
class UBoxComponent;
class UFPPWeaponComponent;
class UInteractiveComponent;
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

// No swing animation, one swing per press: an attack ends as it starts.
UCLASS()
class APlayerWeaponTestMelee : public AMeleeWeapon
{
	GENERATED_BODY()

public:
	APlayerWeaponTestMelee(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class APlayerWeaponTestGrenade : public AGrenade
{
	GENERATED_BODY()
};

// A rifle whose heat its row lets build up.
UCLASS()
class APlayerWeaponTestHotRifle : public APlayerWeaponTestRifle
{
	GENERATED_BODY()

public:
	APlayerWeaponTestHotRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The grab weapon a grabbed enemy lends the player.
UCLASS()
class APlayerWeaponTestGrab : public AGrabWeapon
{
	GENERATED_BODY()
};

// An enemy the player can grab.
UCLASS()
class APlayerWeaponTestGrabbable : public AActor
{
	GENERATED_BODY()

public:
	APlayerWeaponTestGrabbable(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIThrowingMechanicReceiverComponent> Receiver;
};

// An enemy that can be killed silently while bAccepts.
UCLASS()
class APlayerWeaponTestSneakTarget : public AActor, public ISneakKillInterface
{
	GENERATED_BODY()

public:
	APlayerWeaponTestSneakTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CanBeSneakKilled(const UActorComponent* Component) const override { return bAccepts && Component == Interactive; }
	void OnSneakKillProximityBegin() override { ++ProximityBegins; }
	void OnSneakKillProximityEnd() override { ++ProximityEnds; }

	UPROPERTY()
	TObjectPtr<UInteractiveComponent> Interactive;

	bool bAccepts = true;
	int32 ProximityBegins = 0;
	int32 ProximityEnds = 0;
};

// A slab of surface the weapon trace stops at, for a bomb to be planted on.
UCLASS()
class APlayerWeaponTestSurface : public AActor
{
	GENERATED_BODY()

public:
	APlayerWeaponTestSurface(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Someone standing in the weapon's way.
UCLASS()
class APlayerWeaponTestBystander : public APawn
{
	GENERATED_BODY()

public:
	APlayerWeaponTestBystander(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// The sticky bomb and its detonator.
UCLASS()
class APlayerWeaponTestBomb : public ABombItem
{
	GENERATED_BODY()
};

UCLASS()
class APlayerWeaponTestDetonator : public ABombDetonatorMockItem
{
	GENERATED_BODY()
};

// A receiver whose throw can be refused.
UCLASS()
class UPlayerWeaponTestReceiver : public UThrowingMechanicReceiverComponent
{
	GENERATED_BODY()

public:
	bool CanBeThrownBy(const UThrowerComponent* /*Thrower*/) const override { return bThrowable; }

	bool bThrowable = true;
};

// Counts the refreshes of the ammunition texts.
UCLASS()
class UPlayerWeaponTestHud : public UFPPHudWidget
{
	GENERATED_BODY()

public:
	void RefreshAmmoCounters() override
	{
		++AmmoRefreshes;
		Super::RefreshAmmoCounters();
	}

	int32 AmmoRefreshes = 0;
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

	UFUNCTION()
	void OnReloadStarted() { ++ReloadsStarted; }

	int32 ReloadsStarted = 0;

	TArray<bool> Locks;

	int32 StartUsing = 0;

	// "started", "ended" in the order heard.
	TArray<FString> Events;
	TArray<EWeaponEquipState> States;
};
