/*
 * ProcessHit turns one trace result into consequences: it pushes and damages the hit actor, then
 * decides whether the impact is shown and heard. The damage figure comes from GetHitDamage, which
 * adds the owner's skill bonus found through GetOwnerAttributeSet. The order matters, because the
 * amount TakeDamage returns decides whether the method goes on to the effect and the noise. A
 * false result means it stopped there, with impulse and damage already applied.
 */
#include "Weapons/Firearms/Rifle.h"

// What a rifle's hit does: the damage of one hit, the impulse, the point damage and its effects, the
// pooled impact actor and the noise at the impact.

#include "AbilitySystemComponent.h"
#include "AbilitySystemInterface.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "DestructibleComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"

namespace RifleHitPrivate
{
// The damage of a deadly shot, and of any shot while one-hit kills are on.
constexpr float DeadlyDamage = 10000000.f;
// IsNearlyZero tests each axis on its own, so a direction counts as missing only when X, Y and Z
// are all within this distance of zero.
constexpr double NearlyZeroAxis = 1e-4;
}

const UAttributeSetBase* ARifle::GetOwnerAttributeSet() const
{
	APawn* Owner = GetOwnerCharacter();
	// A null owner takes this branch too, so the cache below is queried only with a real pawn.
	if (!Owner || Cast<IAbilitySystemInterface>(Owner))
	{
		// An owner that names its ability system (which may live elsewhere) is asked every time.
		return UGlobalFunctionLibrary::GetAttributeSetBase(Owner);
	}
	// The lambda does the component search on the cache's behalf. An ability system of another
	// class fails the cast, and the method then returns null.
	const UMyAbilitySystemComponent* AbilitySystem = OwnerAbilitySystemCache.Get(Owner, [](const AActor& Carrier)
	{
		return Cast<UMyAbilitySystemComponent>(Carrier.FindComponentByClass<UAbilitySystemComponent>());
	});
	return AbilitySystem ? AbilitySystem->GetAttributeSetBase() : nullptr;
}

// Bonuses are summed before multiplying, not compounded. With HitDamage 10, an upgrade of 0.25 and
// a skill bonus of 0.12, the factor is 1.37 and 13.7 rounds to 14. An owner without an attribute
// set simply adds no skill bonus.
float ARifle::GetHitDamage(bool bWithSkills) const
{
	float Factor = 1.f + GetUpgradeStat(EWeaponUpgradeChipStatType::WeaponDamage);
	if (bWithSkills)
	{
		if (const UAttributeSetBase* Attributes = GetOwnerAttributeSet())
		{
			Factor += Attributes->GetSkillBonusFirearmsDamage();
		}
	}
	return float(FMath::RoundToInt(float(GetWeaponConfig().HitDamage) * Factor));
}

// Upgrades and skills play no part here: the configured base damage is only rounded to a whole
// number.
float ARifle::GetRadialDamage() const
{
	return float(FMath::RoundToInt(GetWeaponConfig().RadialDamageParams.BaseDamage));
}

bool ARifle::ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool /*bCountAsAimedShot*/, bool bDeadlyShot,
	bool bExtraImpactEffect)
{
	// A hit that blocks nothing counts as handled, with no damage, effect or noise.
	if (!Hit.bBlockingHit)
	{
		return true;
	}
	const FRifleParameters& Config = GetWeaponConfig();
	AActor* HitActor = Hit.GetActor();
	// Without an actor, or with damage switched off, the code goes straight to the impact effect
	// and noise.
	if (HitActor && bApplyDamage)
	{
		UPrimitiveComponent* HitComponent = Hit.GetComponent();
		const bool bHasDirection = !ShotDirection.IsNearlyZero(RifleHitPrivate::NearlyZeroAxis);
		if (HitComponent && bHasDirection)
		{
			// Physics is checked for the struck bone, since parts of one skeletal mesh can
			// simulate separately.
			if (HitComponent->IsSimulatingPhysics(Hit.BoneName) && Config.DamageImpulse > 0.f)
			{
				// Normalising makes DamageImpulse alone set the strength, whatever the length of
				// ShotDirection.
				HitComponent->AddImpulseAtLocation(ShotDirection.GetSafeNormal() * double(Config.DamageImpulse), Hit.ImpactPoint, Hit.BoneName);
			}
			if (UDestructibleComponent* Destructible = Cast<UDestructibleComponent>(HitComponent); Destructible && Config.DestructibleDamageImpulse > 0.f)
			{
				Destructible->ApplyDamage(Config.DestructibleDamageImpulse, Hit.ImpactPoint, ShotDirection, Config.DestructibleDamageImpulse);
			}
		}

		const UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(HitActor);
		// An actor without a health component accepts a deadly shot; one that has it can opt out
		// and then takes ordinary damage.
		const bool bDeadly = bDeadlyShot && (!Health || Health->bIsVulnarableToDeadlyShots);
		// The || binds before the ?:, so one-hit kills apply even to targets that opt out of
		// deadly shots.
		const float Damage = IsOneHitKillEnabled() || bDeadly ? RifleHitPrivate::DeadlyDamage : GetHitDamage(true);
		const FPointDamageEvent DamageEvent(Damage, Hit, ShotDirection, Config.DamageType);
		APawn* Owner = GetOwnerCharacter();
		// The rifle's own instigator is used only when there is no owner pawn; an owner without a
		// controller gives null.
		AController* Instigator = Owner ? Owner->GetController() : GetInstigatorController();
		const float Taken = HitActor->TakeDamage(Damage, DamageEvent, Instigator, this);

		// Only characters get the attitude test. Hostile characters and all other actors fall to
		// the branch below, which asks only that damage was taken.
		if (Cast<ACharacter>(HitActor) && UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Owner, HitActor) != ETeamAttitude::Hostile)
		{
			// A friend or a neutral shows the hit only when hurt, and only where the holder marks them.
			const UWeaponComponent* Holder = GetOwnerWeaponComponent();
			if (Taken <= 0.f || (Holder && !Holder->ShouldDrawDecalsAtNeutrals()))
			{
				return false;
			}
		}
		else if (Taken <= 0.f)
		{
			return false;
		}
	}

	UClass* ImpactClass = ImpactTemplate.Get();
	// An unset class, or one not derived from AHitEffect, skips the effect but still makes the
	// noise.
	if (ImpactClass && ImpactClass->IsChildOf(AHitEffect::StaticClass()))
	{
		// Room is made before spawning, one effect at a time. The comparison is strict: with a
		// limit of 10, the oldest is released once 11 are in use.
		if (bEnableHitEffectsLimit && float(FEffectsPool::GetHitEffectsInUse(ImpactClass)) > MaxHitEffectsInUse)
		{
			FEffectsPool::ReleaseOldestHitEffect(ImpactClass);
		}
		SpawnImpactEffect(Hit.ImpactPoint, Hit.ImpactNormal.Rotation(), Hit, FActorSpawnParameters(), bExtraImpactEffect);
	}
	MakeRifleNoise(Config.BulletHitNoiseLevel, Hit.ImpactPoint);
	return true;
}

void ARifle::SpawnImpactEffect(const FVector& Location, const FRotator& Rotation, const FHitResult& Hit, const FActorSpawnParameters& SpawnParameters,
	bool /*bExtra*/)
{
	FEffectsPool::SpawnHitEffect(ImpactTemplate.Get(), Location, Rotation, Hit, SpawnParameters, GetWorld());
}
