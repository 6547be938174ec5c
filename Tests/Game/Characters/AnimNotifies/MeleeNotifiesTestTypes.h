#pragma once

// What the melee notify tests fight with: a map whose game state holds the backpack, an enemy and
// a player body with their weapon holders, targets with and without health, an enemy claw with a
// damaging sphere (and one whose shape name names none of its parts), and a player knife that
// counts the hits the notify asks of it.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "Weapons/Melee/AIMeleeWeapon.h"
#include "Weapons/Melee/PlayerMeleeWeapon.h"

#include "MeleeNotifiesTestTypes.generated.h"

class UFPPWeaponComponent;
class UHealthComponent;
class USphereComponent;
class UWeaponComponent;

// The game's game state, so the map has a backpack.
UCLASS()
class AMeleeNotifiesTestMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An enemy: a weapon holder and health of its own.
UCLASS()
class AMeleeNotifiesTestEnemy : public ACharacter
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWeaponComponent> WeaponComponent;

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;
};

// The player's body as the melee-hit notify sees it: the player's weapon holder.
UCLASS()
class AMeleeNotifiesTestPlayer : public ACharacter
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UFPPWeaponComponent> WeaponComponent;
};

// Something to hit: a sphere that overlaps, with or without health.
UCLASS()
class AMeleeNotifiesTestTarget : public AActor
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Body;

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;
};

UCLASS()
class AMeleeNotifiesTestBarrel : public AActor
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestBarrel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Body;
};

// An enemy claw: the sphere "Claw" on its mesh is the damaging shape.
UCLASS()
class AMeleeNotifiesTestClaw : public AAIMeleeWeapon
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestClaw(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Claw;
};

// The same claw set up to deal damage with a "Blade" it does not have.
UCLASS()
class AMeleeNotifiesTestMisnamedClaw : public AMeleeNotifiesTestClaw
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestMisnamedClaw(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The player's knife; the hit itself is the knife's own business, the tests count that it came.
UCLASS()
class AMeleeNotifiesTestKnife : public APlayerMeleeWeapon
{
	GENERATED_BODY()

public:
	AMeleeNotifiesTestKnife(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	int32 Hits = 0;

protected:
	void MeleeHitTrace() override;
};
