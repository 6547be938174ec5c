#pragma once

// What the melee weapon tests fight with: fighters with an AI or a plain weapon holder and a main
// mesh to play swings on, targets with health, and an enemy claw with a damaging sphere.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/GameModeBase.h"
#include "Weapons/Melee/AIMeleeWeapon.h"
#include "Weapons/Melee/MeleeWeapon.h"

#include "MeleeWeaponTestTypes.generated.h"

class UAiHealthComponent;
class UAIWeaponComponent;
class UHealthComponent;
class USphereComponent;
class UStaticMeshComponent;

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

// The player's fighter: the game's player controller plays it.
UCLASS()
class AMeleeWeaponTestPlayerMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestPlayerMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An enemy of two box meshes with AI health that counts the damage events it takes.
UCLASS()
class AMeleeWeaponTestVictim : public AActor
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestVictim(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Torso;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Arm;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;

	TArray<FString> DamageTypes;
};

// An ally the player may or may not hurt, with a box mesh and AI health; counts its damage.
UCLASS()
class AMeleeWeaponTestAlly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AMeleeWeaponTestAlly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> Body;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;

	int32 Damaged = 0;
};

// Counts the blows that struck a living target.
UCLASS()
class UMeleeWeaponTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnDealt() { ++Dealt; }

	int32 Dealt = 0;
};
