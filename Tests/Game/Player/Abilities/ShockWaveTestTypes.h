#pragma once

// What the shock-wave suite builds its world from: the game's mode with a player of the player's
// team carrying the point light the flash uses, enemies (AI characters with AI health, an AI
// component, the AI movement and a locomotion anim instance, possessed by the base AI controller),
// a wall that blocks sight, a death strategy that lasts until a test finishes it, and a weapon
// that can be caught reloading.

#include "CoreMinimal.h"
#include "AI/AIDeathStrategy.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GenericTeamAgentInterface.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Weapon.h"

#include "ShockWaveTestTypes.generated.h"

class UAIComponent;
class UAiHealthComponent;
class UBoxComponent;
class UPointLightComponent;

namespace ShockWaveTestTeams
{
constexpr uint8 Player = 0;
constexpr uint8 Enemy = 2;
}

UCLASS()
class AShockWaveTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AShockWaveTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AShockWaveTestWeapon : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class AShockWaveTestPlayer : public AFPPCharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	AShockWaveTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID = FGenericTeamId(ShockWaveTestTeams::Player);

	// Hidden until a flash.
	UPROPERTY()
	TObjectPtr<UPointLightComponent> ShockWaveLight;
};

// An enemy standing still whose capsule stops sight traces; its team is its controller's.
UCLASS()
class AShockWaveTestEnemy : public AAICharacter
{
	GENERATED_BODY()

public:
	AShockWaveTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;

};

// A box that blocks everything.
UCLASS()
class AShockWaveTestWall : public AActor
{
	GENERATED_BODY()

public:
	AShockWaveTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Runs until Finalize; the running ones are listed for the tests.
UCLASS()
class UShockWaveTestDeathStrategy : public UAIDeathStrategy
{
	GENERATED_BODY()

public:
	void StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo) override;

	static TArray<TWeakObjectPtr<UShockWaveTestDeathStrategy>>& Running();
};
