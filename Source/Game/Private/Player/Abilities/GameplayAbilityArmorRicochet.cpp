/*
 * Answers rifle hits on the ability's owner by sending new projectiles off from the point of
 * impact. A point-damage hit with a listed ammo type is stored and raises a gameplay event;
 * activation then rolls whether it ricochets, and a success joins a target search whose result
 * spawns the shots. Hidden weapons, cached per class, supply the projectile settings, and the
 * projectiles come from a shared pool. Since a pooled projectile is reused, its changed trail and
 * delay are recorded at spawn and put back after a hit or on its return.
 */
#include "Player/Abilities/GameplayAbilityArmorRicochet.h"

#include "AbilitySystemComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Core/MapScopedState.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "NiagaraComponent.h"
#include "NiagaraFunctionLibrary.h"
#include "Player/Abilities/GameplayTask_GetRicochetData.h"
#include "Player/GameNativeTags.h"
#include "TimerManager.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Damage/ArmourRicochetDamageType.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Projectiles/ProjectilePool.h"
#include "Weapons/Firearms/Rifle.h"

namespace GameplayAbilityArmorRicochetPrivate
{
FRicochetRegistry MakeRegistry()
{
	// Reserves room for 16 entries up front, so the first additions need no reallocation; it is
	// not an upper limit.
	FRicochetRegistry Registry;
	Registry.Reserve(16);
	return Registry;
}

void SpawnParticle(const UObject* WorldContext, UNiagaraSystem* System, const FVector& Location, const FRotator& Rotation)
{
	// Effects are optional: an unset system spawns nothing. A spawned one activates at once and
	// goes back to the Niagara pool by itself when it finishes, so no caller keeps a handle.
	if (System)
	{
		UNiagaraFunctionLibrary::SpawnSystemAtLocation(WorldContext, System, Location, Rotation, FVector(1.0), true, true,
			ENCPoolMethod::AutoRelease, true);
	}
}
}

FRicochetRegistry& UGameplayAbilityArmorRicochet::GetRicochetRegistry()
{
	// One registry serves the whole process and would keep its entries from one map to the next,
	// hence the reset handed to FMapScopedState. The lambda needs no capture because the registry
	// is static.
	static FRicochetRegistry Registry = GameplayAbilityArmorRicochetPrivate::MakeRegistry();
	FMapScopedState::RegisterOnce(TEXT("Ricochets"), [] { Registry.Reset(); });
	return Registry;
}

UGameplayAbilityArmorRicochet::UGameplayAbilityArmorRicochet(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// These defaults are copied onto a rifle when it is spawned as a ricochet weapon; changing
	// them later does not reach rifles already in the cache.
	RicochetShootOptimizationConfig.bCanBeFullyOptimized = false;
	RicochetShootOptimizationConfig.bPlayShootSound = false;
	RicochetShootOptimizationConfig.bSpawnMuzzle = false;
	RicochetShootOptimizationConfig.bSpawnTrail = true;
	RicochetShootOptimizationConfig.bSpawnProjectile = true;
	RicochetShootOptimizationConfig.bDisableShootSound = false;
}

void UGameplayAbilityArmorRicochet::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	if (AActor* Owner = GetOwningActorFromActorInfo())
	{
		// Bound for as long as the ability is granted, not just while it is active, because this
		// handler is what raises the activation event.
		Owner->OnTakePointDamage.AddDynamic(this, &UGameplayAbilityArmorRicochet::OnTakePointDamage);
	}
}

void UGameplayAbilityArmorRicochet::OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnRemoveAbility(ActorInfo, Spec);
	AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	if (Owner && Owner->OnTakePointDamage.IsAlreadyBound(this, &UGameplayAbilityArmorRicochet::OnTakePointDamage))
	{
		Owner->OnTakePointDamage.RemoveDynamic(this, &UGameplayAbilityArmorRicochet::OnTakePointDamage);
	}
	// The cached weapons are spawned for this ability alone, so they go with it. Weak pointers let
	// entries whose weapon is already destroyed be passed over.
	for (const TPair<UClass*, TWeakObjectPtr<AWeapon>>& Pair : RicochetWeapons)
	{
		if (AWeapon* Weapon = Pair.Value.Get())
		{
			Weapon->Destroy();
		}
	}
	RicochetWeapons.Empty();
	for (const TPair<uint64, TWeakObjectPtr<UGameplayTask_GetRicochetData>>& Pair : PendingSearches)
	{
		if (UGameplayTask_GetRicochetData* Task = Pair.Value.Get(); Task && !Task->IsFinished())
		{
			Task->EndTask();
		}
	}
	PendingSearches.Empty();
}

void UGameplayAbilityArmorRicochet::OnTakePointDamage(AActor* /*DamagedActor*/, float Damage, AController* InstigatedBy, FVector HitLocation,
	UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* /*DamageType*/, AActor* DamageCauser)
{
	ARifle* Rifle = Cast<ARifle>(DamageCauser);
	// AmmoItem is a class, so the ammo type is read from its default object and no item is
	// spawned. A causer that is not a rifle, or a rifle without ammo, leaves Ammo null and the hit
	// is ignored.
	const AAmmoItem* Ammo = Rifle && Rifle->AmmoItem ? Rifle->AmmoItem->GetDefaultObject<AAmmoItem>() : nullptr;
	if (!Ammo || !AmmoTypesToRicochet.Contains(Ammo->AmmoType))
	{
		return;
	}
	// Stored before the event is sent, because the payload carries only the tag and
	// ActivateAbility reads the hit from this member. The damage type is replaced by the ricochet
	// one, while amount, instigator and hit point stay those of the incoming shot.
	PendingDamageInfo = FDamageInfo::Make(Damage, GetDefault<UArmourRicochetDamageType>(), EWeaponDamageCategory::Undefined, true, InstigatedBy, Rifle,
		GetAvatarActorFromActorInfo(), {HitLocation, HitComponent, BoneName, ShotFromDirection});

	FGameplayEventData Payload;
	Payload.EventTag = TAG_Ability_ArmorRicochet_Trigger;
	SendGameplayEvent(TAG_Ability_ArmorRicochet_Trigger, Payload);
}

void UGameplayAbilityArmorRicochet::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);

	// Two independent rolls. With ChanceToRicochet 0.3 and MissingRicochetChance 0.5, about 30% of
	// hits search for a target, 35% (0.7 times 0.5) fly off in a random direction as a missed
	// ricochet, and the other 35% do nothing.
	if (FMath::FRand() > ChanceToRicochet)
	{
		if (FMath::FRand() <= MissingRicochetChance)
		{
			SpawnProjectileWithFX(FMath::VRand().Rotation(), PendingDamageInfo, true);
		}
		return;
	}

	// The frame number groups hits: several pellets landing in one frame add their damage infos to
	// one running search instead of starting one each. A finished or destroyed search is not
	// joined; a new one replaces it under the same key.
	const uint64 Key = GFrameCounter;
	if (const TWeakObjectPtr<UGameplayTask_GetRicochetData>* Found = PendingSearches.Find(Key))
	{
		if (UGameplayTask_GetRicochetData* Task = Found->Get(); Task && !Task->IsFinished())
		{
			Task->DamageInfos.Add(PendingDamageInfo);
			return;
		}
	}

	UGameplayTask_GetRicochetData* Task = UGameplayTask::NewTask<UGameplayTask_GetRicochetData>(this);
	if (!Task)
	{
		return;
	}
	// A search outlives the activation that started it (the next hit retriggers the ability and
	// ends that activation), so it is not one of the activation's tasks: the ability ends its
	// searches itself when it is removed.
	ActiveTasks.Remove(Task);
	// The result carries this number back, and OnTraceFinished uses it to drop the right entry
	// from PendingSearches.
	Task->FrameNumber = Key;
	Task->DamageInfos = {PendingDamageInfo};
	Task->AimMode = RicochetAimMode;
	Task->BonesToAimAt = BonesToAimAt;
	Task->SpreadConeHalfAngle = SpreadConeHalfAngle;
	Task->SearchRadius = AbilityRange;
	Task->TargetFilterOptions = TargetFilterOptions;
	Task->OnRicochetDataReady.AddDynamic(this, &UGameplayAbilityArmorRicochet::OnTraceFinished);
	Task->Activate();
	PendingSearches.Add(Key, Task);
}

void UGameplayAbilityArmorRicochet::OnTraceFinished(const FRicochetTraceResult& TraceResult)
{
	for (const FRicochetShot& Shot : TraceResult.Shots)
	{
		SpawnProjectileWithFX(Shot.RicochetRotation, Shot.DamageInfo, false);
	}
	PendingSearches.Remove(TraceResult.FrameNumber);
}

void UGameplayAbilityArmorRicochet::SpawnProjectileWithFX(const FRotator& RicochetRotation, const FDamageInfo& DamageInfo, bool bIsMissedRicochet)
{
	using namespace GameplayAbilityArmorRicochetPrivate;
	ARifle* Causer = Cast<ARifle>(DamageInfo.DamageCauser.Get());
	UWorld* World = GetWorld();
	if (!IsValid(Causer) || !World)
	{
		return;
	}
	UClass* WeaponClass = Causer->GetClass();
	if (bUseWeaponEquivalentStats)
	{
		// An equivalent that is unset or not a weapon class gives null. No weapon is then found or
		// spawned, and the function returns further down without projectile, sound or particle.
		WeaponClass = Causer->WeaponEquivalent && Causer->WeaponEquivalent->IsChildOf(AWeapon::StaticClass()) ? Causer->WeaponEquivalent.Get() : nullptr;
	}
	AActor* Avatar = GetAvatarActorFromActorInfo();
	APawn* AvatarPawn = Cast<APawn>(Avatar);

	// One weapon per class is kept and reused by later ricochets. The reference is weak, so a
	// weapon destroyed in the meantime reads as null and is spawned again.
	AWeapon* Weapon = WeaponClass ? RicochetWeapons.FindRef(WeaponClass).Get() : nullptr;
	if (!Weapon && WeaponClass)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Avatar;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		Weapon = World->SpawnActor<AWeapon>(WeaponClass, FTransform::Identity, Parameters);
		if (Weapon)
		{
			RicochetWeapons.Add(WeaponClass, Weapon);
			if (ARifle* Rifle = Cast<ARifle>(Weapon))
			{
				Rifle->OptimizationConfig = RicochetShootOptimizationConfig;
			}
			// The weapon only supplies settings and serves as the projectile's owner, so it is
			// never meant to be seen.
			Weapon->SetActorHiddenInGame(true);
			Weapon->SetOwnerCharacter(AvatarPawn);
		}
	}
	const ARifle* RicochetRifle = Cast<ARifle>(Weapon);
	const FRifleParameters* Config = RicochetRifle ? &RicochetRifle->GetWeaponConfig() : nullptr;
	if (!Config)
	{
		return;
	}
	// The row may be shared by every rifle of its kind (a plain rifle answers the process-wide
	// defaults), so the ricochet's damage type goes on its projectile rather than into the row.
	const TSubclassOf<UDamageType> DamageTypeClass = UArmourRicochetDamageType::StaticClass();

	FActorSpawnParameters Parameters;
	Parameters.Owner = Weapon;
	Parameters.Instigator = AvatarPawn;
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AProjectile* Projectile = FProjectilePool::Get().SpawnProjectile(Config->ProjectileActorClass.Get(), DamageInfo.HitLocation,
		RicochetRotation, Parameters, World, World->GetTimeSeconds());
	if (Projectile)
	{
		Projectile->OnProjectileHit.AddUObject(this, &UGameplayAbilityArmorRicochet::OnProjectileHitTarget);
		if (Projectile->ProjectileMovement && Projectile->ProjectileMovement->UpdatedPrimitive)
		{
			// The projectile starts at the hit point on the avatar itself, so without this its
			// first move could collide with the avatar.
			Projectile->ProjectileMovement->UpdatedPrimitive->IgnoreActorWhenMoving(Avatar, true);
		}
		Projectile->SetReducedCollision(false);
		Projectile->PlayerCollision = EProjectilePlayerCollision::Never;
		Projectile->bKillTarget = bKillTarget;
		Projectile->DamageTypeClass = DamageTypeClass;
		Projectile->Range = Config->WeaponRange;
		Projectile->bIsExplodingProjectile = Config->bUseRadialDamage;
		Projectile->SetLifeSpanFromSettings();
		UPrimitiveComponent* Root = Cast<UPrimitiveComponent>(Projectile->GetRootComponent());
		if (TrailParticle && Projectile->TrailComponent && Root)
		{
			// Entries whose root component is gone can no longer be claimed by a hit or a return,
			// so they are dropped here before the map grows.
			for (auto It = ProjectileTrails.CreateIterator(); It; ++It)
			{
				if (!It->Key.IsValid())
				{
					It.RemoveCurrent();
				}
			}
			// Must come before the delay is overwritten below, since it records the projectile's
			// own value. With an own delay of 0.2 and an ability delay of 0.5, the entry keeps 0.2
			// while the projectile runs with 0.5.
			ProjectileTrails.Add(Root, {Projectile, Projectile->TrailComponent.Get(), Projectile->DelayBeforeUnregister});
			Projectile->TrailComponent->SetAsset(TrailParticle, true);
			Projectile->DelayBeforeUnregister = DelayBeforeUnregisterProjectile;
			// Covers projectiles that go back to the pool without having hit anything; those that
			// hit are handled by OnProjectileHitTarget.
			Projectile->OnReturnedToPool.AddUObject(this, &UGameplayAbilityArmorRicochet::OnRicochetProjectileReturned);
		}
	}

	if (bIsMissedRicochet)
	{
		MissedHitSound.PlayAtLocation(this, DamageInfo.HitLocation, RicochetRotation, Avatar);
		SpawnParticle(this, MissedHitParticle, DamageInfo.HitLocation, RicochetRotation);
	}
	else
	{
		HitReceivedSound.PlayAtLocation(this, DamageInfo.HitLocation, RicochetRotation, Avatar);
		SpawnParticle(this, HitReceivedParticle, DamageInfo.HitLocation, RicochetRotation);
	}
}

void UGameplayAbilityArmorRicochet::OnProjectileHitTarget(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* /*OtherComp*/,
	FVector HitLocation, FVector /*HitNormal*/, FVector NormalImpulse, const FHitResult& /*Hit*/)
{
	using namespace GameplayAbilityArmorRicochetPrivate;
	const UAIComponent* AI = Other ? Other->FindComponentByClass<UAIComponent>() : nullptr;
	// Only targets with an AI component whose type has an entry get impact effects; for others the
	// trail handling below still runs.
	if (const FParticleWithSound* FX = AI ? TargetHitFXPerTargetType.Find(AI->AIParams.AIType) : nullptr)
	{
		const FRotator Rotation = NormalImpulse.Rotation();
		FX->HitSound.PlayAtLocation(this, HitLocation, Rotation, GetAvatarActorFromActorInfo());
		SpawnParticle(this, FX->HitParticle, HitLocation, Rotation);
	}

	FRicochetProjectileTrail Trail;
	// Taking the entry out of the map makes the restore happen once: whichever of the hit and the
	// pool return comes first claims it, and the other finds nothing.
	if (!ProjectileTrails.RemoveAndCopyValue(MyComp, Trail))
	{
		return;
	}
	AProjectile* Projectile = Trail.Projectile.Get();
	UWorld* World = GetWorld();
	// This is the delay set at spawn, not the saved one, so the trail stays for the time the
	// ability asked for.
	const float Rate = Projectile ? Projectile->DelayBeforeUnregister : 0.f;
	if (Rate > 0.f && World)
	{
		FTimerHandle Release;
		// The timer manager keeps the timer running after the local handle is gone. The lambda
		// holds a copy of the entry with weak pointers and not the ability, so it still works if
		// the ability is removed first.
		World->GetTimerManager().SetTimer(Release, FTimerDelegate::CreateLambda([Trail]() { RestoreTrail(Trail); }), Rate, false);
	}
	else
	{
		// No delay to wait for: the projectile may go back to the pool now, without the trail.
		RestoreTrail(Trail);
	}
}

void UGameplayAbilityArmorRicochet::OnRicochetProjectileReturned(AProjectile* Projectile)
{
	UPrimitiveComponent* Root = Projectile ? Cast<UPrimitiveComponent>(Projectile->GetRootComponent()) : nullptr;
	FRicochetProjectileTrail Trail;
	if (Root && ProjectileTrails.RemoveAndCopyValue(Root, Trail))
	{
		RestoreTrail(Trail);
	}
}

void UGameplayAbilityArmorRicochet::RestoreTrail(const FRicochetProjectileTrail& Trail)
{
	AProjectile* Projectile = Trail.Projectile.Get();
	// A projectile destroyed before a delayed restore has nothing left to put back.
	if (!Projectile)
	{
		return;
	}
	if (UNiagaraComponent* Component = Trail.TrailComponent.Get())
	{
		// The original trail asset was not saved, so it is taken from the class defaults; a class
		// without a default trail component gets its asset cleared.
		const AProjectile* Defaults = Projectile->GetClass()->GetDefaultObject<AProjectile>();
		Component->SetAsset(Defaults && Defaults->TrailComponent ? Defaults->TrailComponent->GetAsset() : nullptr, true);
	}
	Projectile->DelayBeforeUnregister = Trail.SavedDelayBeforeUnregister;
}
