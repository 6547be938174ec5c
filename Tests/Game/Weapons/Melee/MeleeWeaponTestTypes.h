#pragma once

// What the melee weapon tests fight with: fighters with an AI or a plain weapon holder and a main
// mesh to play swings on, targets with health, and an enemy claw with a damaging sphere.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "Weapons/Melee/AIMeleeWeapon.h"
#include "Weapons/Melee/MeleeWeapon.h"

#include "MeleeWeaponTestTypes.generated.h"

class UAIWeaponComponent;
class UHealthComponent;
class USphereComponent;

// The game's game state, so the map has a backpack.
UCLASS()
class AMeleeWeaponTestMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An enemy with the AI weapon holder.
UCLASS()
class AMeleeWeaponTestFighter : public ACharacter
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestFighter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAIWeaponComponent> WeaponComponent;
};

// Something to hit: an overlapping sphere with health.
UCLASS()
class AMeleeWeaponTestTarget : public AActor
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Body;

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;
};

// An enemy claw: the sphere "Claw" is the damaging shape.
UCLASS()
class AMeleeWeaponTestClaw : public AAIMeleeWeapon
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestClaw(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Claw;
};

// A plain melee weapon whose swings the tests count.
UCLASS()
class AMeleeWeaponTestBlade : public AMeleeWeapon
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestBlade(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	int32 Swings = 0;
	TArray<int32> AnimIndices;

	void ActualStartAttack_Implementation() override;
};
