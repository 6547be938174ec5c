#pragma once

// Fixtures of the health tests: a game mode with the game's state and player controller, a
// player pawn carrying the player's attribute set, an AI body of five bones with a health
// component, a rifle with an upgrade component, shotgun ammunition, and listeners.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/CustomComponentInterface.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/ActorComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Firearms/Rifle.h"

#include "HealthTestTypes.generated.h"

class UAttributeSetBase;
class UCapsuleComponent;
class UMyAbilitySystemComponent;
class UStaticMeshComponent;
class UWeaponComponent;
class UWeaponUpgradeComponent;

UCLASS()
class AHealthTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AHealthTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The player's pawn: its hits get the critical boost of its attribute set.
UCLASS()
class AHealthTestPlayerPawn : public ACharacter
{
	GENERATED_BODY()

public:
	AHealthTestPlayerPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UMyAbilitySystemComponent> AbilitySystem;

	UPROPERTY()
	TObjectPtr<UAttributeSetBase> Attributes;
};

// Keeps ticking on a dead body.
UCLASS()
class UHealthTestKeepTickingComponent : public UActorComponent, public ICustomComponentInterface
{
	GENERATED_BODY()

public:
	UHealthTestKeepTickingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UHealthTestPlainTickingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UHealthTestPlainTickingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An AI body with the five-bone mesh, a health component, a weapon holder, an armour plate
// (static mesh) and a loot overlap sphere.
UCLASS()
class AHealthTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AHealthTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> WeaponComponent;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> ArmourPlate;

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> LootOverlap;

	UPROPERTY()
	TObjectPtr<UHealthTestKeepTickingComponent> KeepTicking;

	UPROPERTY()
	TObjectPtr<UHealthTestPlainTickingComponent> PlainTicking;
};

// The health component of a body whose deaths the test reads: each death's record is kept, then
// the death runs as usual.
UCLASS()
class UHealthTestRecordingHealth : public UHealthComponent
{
	GENERATED_BODY()

public:
	void MakeHimDead(FDamageInfo& Info) override;

	TArray<FDamageInfo> DeathRecords;
};

UCLASS()
class AHealthTestRecordingCharacter : public AHealthTestCharacter
{
	GENERATED_BODY()

public:
	AHealthTestRecordingCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AHealthTestRifle : public ARifle
{
	GENERATED_BODY()

public:
	AHealthTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWeaponUpgradeComponent> Upgrades;
};

UCLASS()
class AHealthTestShotgunAmmo : public AAmmoItem
{
	GENERATED_BODY()

public:
	AHealthTestShotgunAmmo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A damage type health components can be immune to.
UCLASS()
class UHealthTestPoisonDamageType : public UDamageType
{
	GENERATED_BODY()
};

// Records what a health component reports.
UCLASS()
class UHealthTestListener : public UObject
{
	GENERATED_BODY()

public:
	// Binds every event of the component.
	void Listen(UHealthComponent* Health);

	UFUNCTION()
	void OnDeath(APawn* Pawn);

	UFUNCTION()
	void OnDamageReceived(const FDamageInfo& DamageInfo);

	UFUNCTION()
	void OnRadialDamageEventReceived(const FRadialDamageEvent& RadialDamageEvent, float DamageAmount, AController* EventInstigator, AActor* DamageCauser);

	UFUNCTION()
	void OnLoadedAsDead();

	UFUNCTION()
	void OnWeakDamageApplied(FVector WeakPointLocation, FName BoneName, AActor* InstigatorPawn);

	UFUNCTION()
	void OnImmortalityThresholdReached();

	UFUNCTION()
	void OnRadialDamageRecieved(const FRadialDamageEvent& RadialDamageEvent);

	TArray<APawn*> Deaths;
	TArray<FDamageInfo> Damages;
	TArray<float> RadialAmounts;
	int32 LoadedAsDead = 0;
	int32 ThresholdReached = 0;
	int32 CharacterRadialEvents = 0;
	struct FWeakHit
	{
		FVector Location;
		FName Bone;
		AActor* Instigator = nullptr;
	};
	TArray<FWeakHit> WeakHits;
};

namespace HealthTest
{
	// A HUD widget class whose hit-feedback events count how often the widget blueprint played them.
	struct FHudCounts
	{
		int32 CriticalHits = 0;
		int32 AmmoIneffective = 0;
		int32 DamageDealtToEnemy = 0;
	};
	FHudCounts& HudCounts();
	UClass* CountingHudClass();
}
