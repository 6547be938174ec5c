#pragma once

// The ricochet suite's world: the game's mode with a player on the player's team, target
// characters of a settable team with a health component, an AI component and a mesh of a few
// bones, enemy rifles with their own rows (a pooled projectile class) and ammunition items of two
// types, and a listener for the search task's answer.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Character.h"
#include "GenericTeamAgentInterface.h"
#include "Player/Abilities/RicochetTraceResult.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

#include "RicochetTestTypes.generated.h"

class UAIComponent;
class UHealthComponent;

namespace RicochetTestTeams
{
constexpr uint8 Player = 0;
constexpr uint8 Enemy = 2;
}

UCLASS()
class ARicochetTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ARicochetTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARicochetTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class ARicochetTestPlayer : public AFPPCharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	ARicochetTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID = FGenericTeamId(RicochetTestTeams::Player);
};

// A standing character (capsule 34 x 88) on the enemies' team unless told otherwise.
UCLASS()
class ARicochetTestTarget : public ACharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	ARicochetTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID = FGenericTeamId(RicochetTestTeams::Enemy);

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;
};

// A pawn with the enemies' team and health but no capsule.
UCLASS()
class ARicochetTestDrone : public APawn, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	ARicochetTestDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FGenericTeamId GetGenericTeamId() const override { return FGenericTeamId(RicochetTestTeams::Enemy); }

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};

UCLASS()
class ARicochetTestRifleAmmo : public AAmmoItem
{
	GENERATED_BODY()

public:
	ARicochetTestRifleAmmo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARicochetTestShotgunAmmo : public AAmmoItem
{
	GENERATED_BODY()

public:
	ARicochetTestShotgunAmmo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ARicochetTestProjectile : public AProjectile
{
	GENERATED_BODY()
};

// An enemy rifle with a row of its own: rifle ammunition, the test projectile, range 3000.
UCLASS()
class ARicochetTestRifle : public ARifle
{
	GENERATED_BODY()

public:
	ARicochetTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FRifleParameters& GetWeaponConfig() override { return Row; }
	const FRifleParameters& GetWeaponConfig() const override { return Row; }

	FRifleParameters Row;
};

// A rifle on the shared default row, firing rifle ammunition.
UCLASS()
class ARicochetTestPlainRifle : public ARifle
{
	GENERATED_BODY()

public:
	ARicochetTestPlainRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Writes down every answer of the tasks it listens to.
UCLASS()
class URicochetTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnRicochetDataReady(const FRicochetTraceResult& TraceResult);

	TArray<FRicochetTraceResult> Answers;
};
