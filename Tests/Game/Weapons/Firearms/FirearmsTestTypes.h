#pragma once

// What the weapon-base and rifle tests put in the world: the game's game mode with a player
// controller that keeps every gamepad trigger setting it is given, an AI holder (a character with
// a weapon holder, health and a body that plays montages, under the game's AI controller), test
// rifles (an AI rifle with its own row, a player rifle, classes for the row lookup), a pooled
// projectile, an impact effect, and walls and targets that note the point damage they take.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Actor.h"
#include "Interaction/Effects/HitEffect.h"
#include "PlayerTestGameMode.h"
#include "Weapons/Firearms/AIRifle.h"
#include "Weapons/Firearms/RifleMultimuzzle.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Weapon.h"

#include "FirearmsTestTypes.generated.h"

class UAnimMontage;
class UBoxComponent;
class UDestructibleComponent;
class UDamageType;
class UHealthComponent;
class UWeaponComponent;
class UAIWeaponComponent;
class UAIComponent;
class USkeletalMesh;

namespace FirearmsTest
{
// Sockets of the holder's body: the weapon's place and a muzzle of its own.
extern const FName HandSocket;
extern const FName MuzzleSocket;
extern const FVector HolderMuzzleOffset;
// The muzzle on the test weapon mesh.
extern const FVector WeaponMuzzleOffset;

// Montage lengths, seconds.
constexpr float EquipLength = 0.5f;
constexpr float UnequipLength = 0.3f;
constexpr float SpecialUnequipLength = 0.7f;
constexpr float ReloadLength = 1.0f;
constexpr float AimLength = 0.4f;

// The meshes and montages, made once for the program.
USkeletalMesh* BodyMesh();
USkeletalMesh* WeaponMesh();
UAnimMontage* Montage(const TCHAR* Name, float Seconds);
// 0.6 s: "FirstShoot" into "loop" (which loops), "end" after 0.4 s.
UAnimMontage* ShootMontage(const TCHAR* Name);
// Gives the weapon the equip, unequip, special unequip, shoot and reload montages for both kinds of
// carrier (the player's named with "1P").
void GiveMontages(AWeapon& Weapon);
}

// Notes each equipped-state change of the weapon it listens to.
UCLASS()
class UFirearmsEquipListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnEquippedStateChanged(bool bIsEquipped) { States.Add(bIsEquipped); }

	TArray<bool> States;
};

struct FTriggerSettingCall
{
	bool bEnable = false;
	bool bCustomValues = false;
	float Start = 0.f;
	float End = 0.f;
	int32 Strength = 0;
};

UCLASS()
class AFirearmsTestController : public AMyPlayerController
{
	GENERATED_BODY()

public:
	AFirearmsTestController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetGamepadTriggerThreshold(bool bEnable, bool bCustomValues, float TriggerThresholdStart, float TriggerThresholdEnd, int32 Strength) override;

	TArray<FTriggerSettingCall> TriggerCalls;
};

// The game's game mode and game state, with the trigger-keeping controller.
UCLASS()
class AFirearmsTestGameMode : public APlayerTestMyGameMode
{
	GENERATED_BODY()

public:
	AFirearmsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
};

// A character holding its weapons in its hand socket, with health, under the game's AI controller;
// its movement takes the weapon's speed factor.
UCLASS()
class AFirearmsTestHolder : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AFirearmsTestHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};

// A plain weapon with the test montages and a mesh with the muzzle socket.
UCLASS()
class AFirearmsTestWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	AFirearmsTestWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
};

// An AI rifle with its own row and the test montages, a full clip, a mesh with the muzzle socket
// and no spread unless a test asks for it. It fires the base rifle's cycle: the AI rifle's own
// rules (difficulty damage, the opening, the reload by shooting actions, miss counting) are
// skipped, so the rifle tests see the rifle alone.
UCLASS()
class AFirearmsTestRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	AFirearmsTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	void BeginShooting() override { ARifle::BeginShooting(); }
	void ResetShootingState() override { ARifle::ResetShootingState(); }
	bool ShouldReload() const override { return ARifle::ShouldReload(); }
	void StartReload() override { ARifle::StartReload(); }
	float PlayReloadAnimation(float PlayRate) override { return ARifle::PlayReloadAnimation(PlayRate); }
	void ReloadFinished_Implementation(UAnimMontage* animMontage, bool bInterrupted) override { ARifle::ReloadFinished_Implementation(animMontage, bInterrupted); }
	void InterruptReload() override { ARifle::InterruptReload(); }
	float GetHitDamage(bool bWithSkills) const override { return ARifle::GetHitDamage(bWithSkills); }
	float GetRadialDamage() const override { return ARifle::GetRadialDamage(); }
	void UpdateSpread(float DeltaTime) override { ARifle::UpdateSpread(DeltaTime); }
	void ShootRay() override { ARifle::ShootRay(); }
	void OnProjectileSpawnBlocked(const FHitResult& Hit, UClass* ProjectileClass, bool bFakeShot, bool bOptimised) override
	{
		ARifle::OnProjectileSpawnBlocked(Hit, ProjectileClass, bFakeShot, bOptimised);
	}
	bool ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool bCountAsAimedShot, bool bDeadlyShot,
		bool bExtraImpactEffect) override
	{
		return ARifle::ProcessHit(Hit, ShotDirection, bApplyDamage, bCountAsAimedShot, bDeadlyShot, bExtraImpactEffect);
	}
};

// An AI rifle with all of the AI rifle's rules, the test montages, a mesh with the muzzle socket
// and no spread unless a test asks for it.
UCLASS()
class AFirearmsTestAIRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	AFirearmsTestAIRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UFUNCTION()
	void NoteArc(UAIWeaponComponent* /*AIWeaponComponent*/, float Pitch) { Arcs.Add(Pitch); }
	UFUNCTION()
	void NoteReloading(bool bIsReloading, bool bIsCurrentlyMoving) { Reloading.Add(TPair<bool, bool>(bIsReloading, bIsCurrentlyMoving)); }

	TArray<float> Arcs;
	TArray<TPair<bool, bool>> Reloading;
};

// A three-barrel AI weapon with the test montages.
UCLASS()
class AFirearmsTestMultimuzzle : public ARifleMultimuzzle
{
	GENERATED_BODY()

public:
	AFirearmsTestMultimuzzle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An AI pawn holding its weapons in an AI weapon holder, with the AI's tuning component and health,
// under the game's AI controller.
UCLASS()
class AFirearmsTestAIHolder : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AFirearmsTestAIHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UAIWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};

// The same as a player's rifle.
UCLASS()
class AFirearmsTestPlayerRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	AFirearmsTestPlayerRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
};

// The native parents of the row-lookup fixture blueprints ("FirearmsLookupRif" and
// "FirearmsLookupPlayerRif" rows).
UCLASS(Blueprintable)
class AFirearmsLookupRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	AFirearmsLookupRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS(Blueprintable)
class AFirearmsLookupPlayerRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	AFirearmsLookupPlayerRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A projectile flying 3000 units a second without gravity, 100 units long.
UCLASS()
class AFirearmsTestProjectile : public AProjectile
{
	GENERATED_BODY()

public:
	AFirearmsTestProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AFirearmsTestImpact : public AHitEffect
{
	GENERATED_BODY()
};

// One point damage a wall or target took, as the engine delivered it.
struct FFirearmsDamageTaken
{
	float Damage = 0.f;
	TWeakObjectPtr<AController> InstigatedBy;
	TWeakObjectPtr<AActor> Causer;
	FVector ShotDirection = FVector::ZeroVector;
	const UDamageType* DamageType = nullptr;
};

// A wall 40 units thick along X that stops the weapon trace and notes the point damage it takes;
// its box can be made to simulate physics.
UCLASS()
class AFirearmsTestWall : public AActor
{
	GENERATED_BODY()

public:
	AFirearmsTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UFUNCTION()
	void NoteDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName,
		FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);

	TArray<FFirearmsDamageTaken> Taken;
};

// A wall whose face is a destructible mesh in front of the box.
UCLASS()
class AFirearmsTestDestructibleWall : public AFirearmsTestWall
{
	GENERATED_BODY()

public:
	AFirearmsTestDestructibleWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UDestructibleComponent> Destructible;
};

// A character target with health, on a team of its own choosing, that notes its point damage.
UCLASS()
class AFirearmsTestTarget : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AFirearmsTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UFUNCTION()
	void NoteDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName,
		FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);

	UFUNCTION()
	void NoteAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

	TArray<FFirearmsDamageTaken> Taken;
	// Every damage, point or not.
	TArray<FFirearmsDamageTaken> AnyTaken;
};
