#pragma once

// What the stomp suite builds its world from: the game's mode with a robot-like player (the
// player character with a weapons-sync component, two weapon holders and a hidden full-body mesh,
// on the player's team), enemies with AI health and a skeletal mesh, characters that can be
// launched, blocks for floors and walls, a pooled impact effect and a camera shake.

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GenericTeamAgentInterface.h"
#include "Interaction/Effects/HitEffect.h"
#include "Player/Abilities/GameplayAbilityStomp.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Weapon.h"

#include "StompTestTypes.generated.h"

class UAiHealthComponent;
class UBoxComponent;
class UFPPWeaponsSyncComponent;
class UStompComponent;
class UWeaponComponent;

namespace StompTestTeams
{
constexpr uint8 Player = 0;
constexpr uint8 Enemy = 2;
}

UCLASS()
class AStompTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AStompTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AStompTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class AStompTestRifle : public AWeapon
{
	GENERATED_BODY()
};

// The first-person player: no weapons-sync component.
UCLASS()
class AStompTestPlayer : public AFPPCharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	AStompTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGenericTeamId(const FGenericTeamId& NewTeamID) override { TeamID = NewTeamID; }
	FGenericTeamId GetGenericTeamId() const override { return TeamID; }

	FGenericTeamId TeamID = FGenericTeamId(StompTestTeams::Player);
};

// What the stomp reads of the heavy robot.
UCLASS()
class AStompTestRobot : public AStompTestPlayer
{
	GENERATED_BODY()

public:
	AStompTestRobot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UFPPWeaponsSyncComponent> WeaponsSync;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> LeftWeapon;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> RightWeapon;

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Fullbody;
};

// An enemy; its team is its controller's. Blasts pass its capsule; a body box takes them, as
// the bodies of a real enemy's mesh would.
UCLASS()
class AStompTestEnemy : public AAICharacter
{
	GENERATED_BODY()

public:
	AStompTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Body;
};

// A stomping enemy, and a plain character for it to launch.
UCLASS()
class AStompTestStomper : public ACharacter
{
	GENERATED_BODY()

public:
	AStompTestStomper(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UStompComponent> Stomp;
};

// Takes point and radial damage and keeps what it got.
UCLASS()
class AStompTestTarget : public ACharacter
{
	GENERATED_BODY()

public:
	AStompTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	float DamageTaken = 0.f;
	int32 Hits = 0;
	TObjectPtr<AActor> LastCauser = nullptr;
	TObjectPtr<AController> LastInstigator = nullptr;
};

UCLASS()
class AStompTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AStompTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class AStompTestImpact : public AHitEffect
{
	GENERATED_BODY()
};

UCLASS()
class UStompTestShake : public UCameraShakeBase
{
	GENERATED_BODY()
};

// Counts the stomp component's events.
UCLASS()
class UStompTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnStarted() { ++Started; }
	UFUNCTION()
	void OnUnlocked() { ++Unlocked; }

	int32 Started = 0;
	int32 Unlocked = 0;
};

// The stomp with its activation tag, for classes the tests shape.
UCLASS()
class UStompTestAbility : public UGameplayAbilityStomp
{
	GENERATED_BODY()

public:
	UStompTestAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
