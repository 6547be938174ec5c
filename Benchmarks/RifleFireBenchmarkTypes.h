#pragma once

// What the rifle-fire benchmarks put in the world: an AI holder (a character with a weapon holder
// and the look-at that aims it, under the game's AI controller), an automatic rifle of the rifle's
// own cycle at 1,200 shots a minute without spread or effects, the AI rifle firing long bursts at
// the same rate, a wall that takes the hits, and the receiver of the bare traces' answers.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/LookAtWithWeaponComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "WorldCollision.h"
#include "Weapons/Firearms/AIRifle.h"

#include "RifleFireBenchmarkTypes.generated.h"

UCLASS()
class ABenchRifleHolder : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ABenchRifleHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
	{
		AIControllerClass = ABaseAIController::StaticClass();
		AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
		Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
		// An AI holder aims its weapon with its look-at-with-weapon component.
		WeaponLookAt = CreateDefaultSubobject<ULookAtWithWeaponComponent>(TEXT("LookAtWithWeapon"));
		GetCharacterMovement()->GravityScale = 0.f;
	}

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<ULookAtWithWeaponComponent> WeaponLookAt;
};

// The rifle of the rifle's own cycle: an AI rifle's row, with the AI rifle's rules (difficulty
// damage, the harmless opening, the reload by shooting actions, miss counting) skipped.
UCLASS()
class ABenchRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	ABenchRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		AIWeaponConfig.ShootingTypeEnum = EShootingType::VE_Automatic;
		AIWeaponConfig.RateOfFire = 1200;
		AIWeaponConfig.WeaponRange = 5000.f;
		AIWeaponConfig.HitDamage = 10;
		AIWeaponConfig.bUseSpread = false;
		AIWeaponConfig.bHasInfiniteAmmo = true;
		AIWeaponConfig.bCanOverheat = false;
		CurrentAmmoInClip = 20;
	}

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

// The AI rifle with all its rules, firing long bursts at 1,200 shots a minute: 10 damage at every
// difficulty, no harmless opening (so it hurts the wall as the base rifle does).
UCLASS()
class ABenchAIRifle : public AAIRifle
{
	GENERATED_BODY()

public:
	ABenchAIRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		AIWeaponConfig.ShootingTypeEnum = EShootingType::VE_BurstTime;
		AIWeaponConfig.RateOfFire = 1200;
		AIWeaponConfig.WeaponRange = 5000.f;
		AIWeaponConfig.bUseSpread = false;
		AIWeaponConfig.bHasInfiniteAmmo = true;
		AIWeaponConfig.bCanOverheat = false;
		AIWeaponConfig.NoDamageShootingTime = 0.f;
		for (const EGameDifficultyLevel Level : {EGameDifficultyLevel::VE_Easy, EGameDifficultyLevel::VE_Medium, EGameDifficultyLevel::VE_Hard,
				 EGameDifficultyLevel::VE_VeryHard, EGameDifficultyLevel::VE_NGP})
		{
			FAIDifficultyParameters& Entry = AIWeaponConfig.AIDifficultySettings.Add(Level);
			Entry.AIHitDamage = 10;
			Entry.AIMinBurstTime = Entry.AIMaxBurstTime = 1000.f;
			Entry.AIMinIdleTime = Entry.AIMaxIdleTime = 0.f;
		}
		CurrentAmmoInClip = 20;
	}
};

// A blocking wall that counts the point damage it takes.
UCLASS()
class ABenchRifleWall : public AActor
{
	GENERATED_BODY()

public:
	ABenchRifleWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
		Box->SetBoxExtent(FVector(20.0, 4000.0, 1000.0));
		Box->SetCollisionProfileName(TEXT("BlockAll"));
		SetRootComponent(Box);
		SetCanBeDamaged(true);
	}

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override
	{
		++Hits;
		return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	}

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	int64 Hits = 0;
};

// Takes the bare traces' answers and reads the first hit, as the rifle does.
UCLASS()
class UBenchTraceReceiver : public UObject
{
	GENERATED_BODY()

public:
	void OnTraceDone(const FTraceHandle& /*Handle*/, FTraceDatum& Datum)
	{
		const FHitResult Hit = Datum.OutHits.Num() > 0 ? Datum.OutHits[0] : FHitResult();
		Hits += Hit.bBlockingHit ? 1 : 0;
	}

	int64 Hits = 0;
};
