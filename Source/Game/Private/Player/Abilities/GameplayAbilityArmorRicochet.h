#pragma once

// UGameplayAbilityArmorRicochet: the player's armour sends some enemy bullets back. A qualifying
// point hit (an enemy rifle firing one of AmmoTypesToRicochet) triggers the ability through its own
// gameplay event; the ability rolls, batches the hits of one frame into one target search, and
// launches a pooled projectile per answered hit from the hit point, fired by a hidden copy of the
// enemy's weapon. A failed roll may still send a bullet off in a random direction.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Core/ParticleWithSound.h"
#include "Core/Settings/SoundFXSettings.h"
#include "Engine/HitResult.h"
#include "Player/Abilities/RicochetAimMode.h"
#include "Player/Abilities/RicochetProjectileTrail.h"
#include "Player/Abilities/RicochetTargetFilterOptions.h"
#include "Player/Abilities/RicochetTraceResult.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/AmmoType.h"
#include "Weapons/Firearms/ShootOptimizationConfig.h"

#include "GameplayAbilityArmorRicochet.generated.h"

class AController;
class AProjectile;
class AWeapon;
class UDamageType;
class UGameplayAbilityArmorRicochet;
class UGameplayTask_GetRicochetData;
class UNiagaraSystem;
class UPrimitiveComponent;

// The ability that started each ricochet, by its ricochet key.
using FRicochetRegistry = TMap<uint64, TWeakObjectPtr<UGameplayAbilityArmorRicochet>>;

// A passive with no button and no cooldown: an engine ability, not a UMyGameplayAbility. Content
// gives it one instance per actor, retriggered by "Ability.ArmorRicochet.Trigger", since its state
// carries over from hit to hit.
UCLASS(Blueprintable)
class UGameplayAbilityArmorRicochet : public UGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityArmorRicochet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Looked up when ricochet projectiles are spawned; emptied by the map-scoped reset point.
	// A function-local static of 16 buckets, safe during static initialisation.
	static FRicochetRegistry& GetRicochetRegistry();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	TSet<EAmmoType> AmmoTypesToRicochet;

	// Radius of the target search around the player.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	float AbilityRange = 1000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	float ChanceToRicochet = 0.5f;

	// Asked only when the ricochet roll fails.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	float MissingRicochetChance = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	ERicochetAimMode RicochetAimMode = ERicochetAimMode::Capsule;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	TArray<FName> BonesToAimAt;

	// Degrees; 0 aims straight at the bone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	float SpreadConeHalfAngle = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	bool bKillTarget = false;

	// Fire with the player-side equivalent of the enemy's weapon.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	bool bUseWeaponEquivalentStats = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	TObjectPtr<UNiagaraSystem> HitReceivedParticle = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	FSoundFXSettings HitReceivedSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	TMap<EAIType, FParticleWithSound> TargetHitFXPerTargetType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	TObjectPtr<UNiagaraSystem> MissedHitParticle = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	FSoundFXSettings MissedHitSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	TObjectPtr<UNiagaraSystem> TrailParticle = nullptr;

	// The ricochet projectile's unregister delay, and how long its trail stays after its hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FX")
	float DelayBeforeUnregisterProjectile = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ricochet")
	FRicochetTargetFilterOptions TargetFilterOptions;

	UFUNCTION()
	void OnTakePointDamage(AActor* DamagedActor, float Damage, AController* InstigatedBy, FVector HitLocation,
		UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser);

	UFUNCTION()
	void OnTraceFinished(const FRicochetTraceResult& TraceResult);

	UFUNCTION()
	void SpawnProjectileWithFX(const FRotator& RicochetRotation, const FDamageInfo& DamageInfo, bool bIsMissedRicochet);

	UFUNCTION()
	void OnProjectileHitTarget(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
		FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

protected:
	// A projectile going back to the pool before any hit gives back what the ricochet changed.
	void OnRicochetProjectileReturned(AProjectile* Projectile);
	// The trail asset of the projectile's class and its saved unregister delay, when it still exists.
	static void RestoreTrail(const FRicochetProjectileTrail& Trail);

	FDamageInfo PendingDamageInfo;
	TMap<uint64, TWeakObjectPtr<UGameplayTask_GetRicochetData>> PendingSearches;
	// Keyed by the projectile's root collision, held weakly: stale keys are dropped.
	TMap<TWeakObjectPtr<UPrimitiveComponent>, FRicochetProjectileTrail> ProjectileTrails;
	TMap<UClass*, TWeakObjectPtr<AWeapon>> RicochetWeapons;
	// Fixed: no shot sound or muzzle, a trail and a projectile.
	FShootOptimizationConfig RicochetShootOptimizationConfig;
};
