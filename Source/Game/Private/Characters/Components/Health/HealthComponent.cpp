/*
 * Turns the engine's damage notifications on the owner into FDamageInfo records, takes them off
 * Health and carries out the death. Point hits come in through TakePointDamage and the rest
 * through TakeAnyDamage; both apply the category multiplier and end in OnTakeDamage, which lowers
 * the health, calls MakeHimDead when it runs out and then tells the listeners. The two entries
 * share bSkipNextAnyDamage, because the engine announces a point hit first as point damage and
 * then again as any damage. Death runs from MakeHimDead through AfterDeadActions to
 * OptimizeDeadBody, either at once or when the playing montage ends. ForceDeath joins that road at
 * MakeHimDead, and damage over time feeds ordinary hits in from a timer.
 */
#include "Characters/Components/Health/HealthComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/CustomComponentInterface.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Enemies/SuicideDrone.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Perception/AIPerceptionSystem.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "TimerManager.h"
#include "Weapons/Inventory/ExplodingItem.h"
#include "Weapons/Damage/ExplosiveDamageType.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogHealth, Log, All);

namespace HealthComponentPrivate
{
	const FName LootInteractiveOverlapTag(TEXT("LootInteractiveOverlap"));

	bool IsExplosive(const UDamageType* DamageType)
	{
		return DamageType && DamageType->IsA<UExplosiveDamageType>();
	}

	bool IsFirstLocalPlayerController(const UObject* WorldContext, const AController* Controller)
	{
		return Controller && Controller == static_cast<const AController*>(UGameplayStatics::GetPlayerController(WorldContext, 0));
	}
}

UHealthComponent::UHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// InitializeComponent binds the damage handlers, and the engine calls it only with this flag
	// set.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = false;
}

// ---- Engine and save hooks ----

void UHealthComponent::InitializeComponent()
{
	Super::InitializeComponent();
	InitialMaxHealth = MaxHealth;
	AActor* Owner = GetOwner();
	CachedMainMesh = UPawnFunctionLibrary::GetMainMesh(Owner);
	// -1 means that no starting health was set: with a MaxHealth of 150 it becomes 150, while a
	// set value such as 40 is kept.
	if (Health == -1.f)
	{
		Health = MaxHealth;
	}
	// The any-damage binding stands for both: if it is already there, neither is added again.
	if (Owner && !Owner->OnTakeAnyDamage.IsAlreadyBound(this, &UHealthComponent::TakeAnyDamage))
	{
		Owner->OnTakeAnyDamage.AddUniqueDynamic(this, &UHealthComponent::TakeAnyDamage);
		Owner->OnTakePointDamage.AddUniqueDynamic(this, &UHealthComponent::TakePointDamage);
	}
}

void UHealthComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		if (Timers.IsTimerActive(DeathMeshOptimizationTimer))
		{
			Timers.ClearTimer(DeathMeshOptimizationTimer);
		}
	}
	Super::EndPlay(EndPlayReason);
}

// A save that restores no health removes the body, or tells whoever keeps it. Saved health above
// the maximum (an older save, a maximum lowered since) comes back as the maximum.
void UHealthComponent::OnAfterLoad()
{
	Health = FMath::Min(Health, MaxHealth);
	AActor* Owner = GetOwner();
	// An owner that is not yet in a world or not yet initialised is left alone, even with no
	// health.
	if (Health > 0.f || !Owner || !Owner->GetWorld() || !Owner->IsActorInitialized())
	{
		return;
	}
	if (bDestroyAfterLoadWhenDead)
	{
		UPawnFunctionLibrary::DestroyActorAndChildren(Owner);
	}
	else
	{
		OnLoadedAsDead.Broadcast();
	}
}

// ---- Damage intake ----

EWeaponDamageCategory UHealthComponent::GetDamageCategory(const AActor* DamageCauser)
{
	if (!DamageCauser)
	{
		return EWeaponDamageCategory::Undefined;
	}
	// The order decides: the causer as a weapon, then the weapon that owns the causer, and only
	// then the explosive kinds. An exploding item owned by a weapon therefore gets that weapon's
	// category.
	if (const AWeapon* Weapon = Cast<AWeapon>(DamageCauser))
	{
		return Weapon->GetWeaponDamageCategory();
	}
	if (const AWeapon* OwningWeapon = Cast<AWeapon>(DamageCauser->GetOwner()))
	{
		return OwningWeapon->GetWeaponDamageCategory();
	}
	if (DamageCauser->IsA<AExplodingItem>() || DamageCauser->IsA<ASuicideDrone>())
	{
		return EWeaponDamageCategory::Explosive;
	}
	return EWeaponDamageCategory::Undefined;
}

bool UHealthComponent::CanBeDamagedBy(AController* InstigatedBy) const
{
	if (bCanOnlyBeDamagedByPlayer && (!InstigatedBy || !InstigatedBy->IsPlayerController()))
	{
		return false;
	}
	// An owner whose health cannot drop still accepts hits if hit effects are wanted; OnTakeDamage
	// then leaves the health alone but still reports the hit.
	return (bCanHealthBeDecreased || bCanProcessHitEffectsWhileImmortal) && IsAlive();
}

bool UHealthComponent::CanReceiveDamage(AController* InstigatedBy, const UDamageType* DamageType) const
{
	// This answer comes before the player-only, alive, null type and immunity checks. OnTakeDamage
	// asks CanBeDamagedBy again before it touches the health, so a body that accepts hits after
	// death does not lose health or die a second time.
	if (bCanBeDamagedAfterDeath)
	{
		return true;
	}
	if (!CanBeDamagedBy(InstigatedBy) || !DamageType)
	{
		return false;
	}
	// The class must match exactly: immunity to a damage type does not cover types derived from
	// it.
	return !DamageTypeImmunity.Contains(TSubclassOf<UDamageType>(DamageType->GetClass()));
}

// Radial events of the game's own radial damage: the owner's engine take-damage fires the damage
// notifications, which come back through TakeAnyDamage.
float UHealthComponent::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	UClass* TypeClass = DamageEvent.DamageTypeClass.Get();
	// An event without a damage class leaves this null, and CanReceiveDamage then refuses it
	// unless damage after death is allowed.
	const UDamageType* DamageType = TypeClass && TypeClass->IsChildOf(UDamageType::StaticClass()) ? GetDefault<UDamageType>(TypeClass) : nullptr;
	AActor* Owner = GetOwner();
	if (!Owner || !CanReceiveDamage(EventInstigator, DamageType))
	{
		return 0.f;
	}
	// The notifications run inside this call, so the health has already changed when the radial
	// event below goes out. That event carries the amount passed in, not the amount taken.
	const float Taken = Owner->TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		OnRadialDamageEventReceived.Broadcast(static_cast<const FRadialDamageEvent&>(DamageEvent), DamageAmount, EventInstigator, DamageCauser);
	}
	else
	{
		// Listeners expect a radial event, so other kinds are wrapped in one. Only the damage
		// class is carried over; origin and radii keep their defaults.
		FRadialDamageEvent AsRadial;
		AsRadial.DamageTypeClass = DamageEvent.DamageTypeClass;
		OnRadialDamageEventReceived.Broadcast(AsRadial, DamageAmount, EventInstigator, DamageCauser);
	}
	return Taken;
}

void UHealthComponent::TakeAnyDamage(AActor* /*DamagedActor*/, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser)
{
	const bool bExplosive = HealthComponentPrivate::IsExplosive(DamageType);
	// An explosive type gets through even when the skip flag is set.
	if ((!bSkipNextAnyDamage || bExplosive) && CanReceiveDamage(InstigatedBy, DamageType))
	{
		const EWeaponDamageCategory Category = bExplosive ? EWeaponDamageCategory::Explosive : GetDamageCategory(DamageCauser);
		FDamageInfo Info = FDamageInfo::Make(Damage, DamageType, Category, false, InstigatedBy, DamageCauser, GetOwner());
		ApplyDamageMultipliers(Info);
		OnTakeDamage(Info);
	}
	// Cleared on every call, used or not, so that the flag set by one point hit cannot swallow a
	// later, unrelated one.
	bSkipNextAnyDamage = false;
}

// The point-damage road: massive damage, the bone multiplier (found by walking up the main
// mesh's bones), armour piercing and the critical event, the instigator's critical boost, then
// the category multiplier. The engine's any-damage notification that follows is skipped.
void UHealthComponent::TakePointDamage(AActor* /*DamagedActor*/, float Damage, AController* InstigatedBy, FVector HitLocation, UPrimitiveComponent* HitComponent, FName BoneName, FVector ShotFromDirection, const UDamageType* DamageType, AActor* DamageCauser)
{
	if (!CanReceiveDamage(InstigatedBy, DamageType))
	{
		bSkipNextAnyDamage = true;
		return;
	}
	AActor* Owner = GetOwner();
	// Base is the raw damage, Scaled adds bone and piercing, and Final is what gets dealt. All
	// start equal, so a step that does not apply leaves the damage as it came.
	float Base = Damage;
	float Multiplier = 0.f;
	float Scaled = Base;
	float Bonus = 0.f;
	float Final = Base;
	const UWeaponUpgradeComponent* Upgrades = DamageCauser ? DamageCauser->FindComponentByClass<UWeaponUpgradeComponent>() : nullptr;

	// A massive hit skips bone areas, piercing and the critical boost: 40 with a hit multiplier of
	// 3 deals 120 wherever it lands. Bones on the whitelist take the normal branch instead.
	if (Upgrades && Upgrades->IsUpgradeActive(EWeaponUpgrade::MassiveDamage) && !Upgrades->IsBoneInMassiveDamageWhitelist(BoneName))
	{
		Base *= Upgrades->MDHitMultiplier;
		Scaled = Base;
		Final = Base;
	}
	else
	{
		bool bArmorPierced = false;
		USkeletalMeshComponent* Mesh = CachedMainMesh.Get();
		if (DamageAreas.Num() > 0 && Mesh)
		{
			const FDamageArea* Area = nullptr;
			// The walk starts at the bone hit and ends at the first usable entry or past the root,
			// where the parent is NAME_None. An entry of -1 counts as absent: if the hand has -1
			// and the upper arm 0.5, a hit on the hand uses 0.5.
			for (FName Bone = BoneName; Bone != NAME_None && !Area; Bone = Mesh->GetParentBone(Bone))
			{
				const FDamageArea* Entry = DamageAreas.FindByPredicate([Bone](const FDamageArea& Candidate) { return Candidate.BoneName == Bone; });
				if (Entry && Entry->DamageMultiplier != -1.f)
				{
					Area = Entry;
				}
			}
			if (Area)
			{
				const float M = Area->DamageMultiplier;
				Multiplier = M;
				const AController* OwnerController = Owner ? Owner->GetInstigatorController() : nullptr;
				const bool bOwnerPlayerControlled = OwnerController && OwnerController->IsPlayerController();
				// Bone scaling is for owners that no player controls and for hits with a known
				// instigator; otherwise Scaled stays at Base.
				if (M > 0.f && !bOwnerPlayerControlled && InstigatedBy)
				{
					float Piercing = 0.f;
					if (Upgrades)
					{
						Piercing = Upgrades->IsUpgradeActive(EWeaponUpgrade::Piercer)
							? Upgrades->GetMaxStatValue(EWeaponUpgradeChipStatType::ArmorPiercing)
							: Upgrades->GetStatValue(EWeaponUpgradeChipStatType::ArmorPiercing);
					}
					if (Piercing != 0.f && M < 1.f)
					{
						// Piercing gives back part of what the armour removes. With M 0.4 and
						// piercing 0.5 the factor is 0.5 + 0.4 - 0.2 = 0.7, so 100 deals 70
						// instead of 40; piercing of 1 gives the full 100.
						Scaled = (Piercing + M - Piercing * M) * Base;
						bArmorPierced = true;
					}
					else
					{
						Scaled = M * Base;
					}
				}
				if (M > 1.f && !bArmorPierced)
				{
					// The HUD marker is for the first local player and for a target still alive;
					// the broadcast below has neither condition.
					if (HealthComponentPrivate::IsFirstLocalPlayerController(this, InstigatedBy) && IsAlive())
					{
						if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
						{
							HUD->ShowCriticalHit();
						}
					}
					// The bone reported is the one whose entry matched, which may be a parent of
					// the bone hit.
					OnWeakDamageApplied.Broadcast(Mesh->GetBoneLocation(Area->BoneName), Area->BoneName, InstigatedBy ? InstigatedBy->GetPawn() : nullptr);
				}
			}
		}

		// The boost, and with it the bone and piercing scaling, only for the player's hits.
		const UAttributeSetBase* Attributes = InstigatedBy ? UGlobalFunctionLibrary::GetAttributeSetBase(InstigatedBy->GetPawn()) : nullptr;
		// The attribute set on the instigator's pawn decides. With one, a Scaled of 70 and a boost
		// of 0.25 give 87.5; without one, Final falls back to Base and the scaling above is
		// dropped.
		if (Attributes)
		{
			Bonus = Attributes->GetCriticalDamageBoost();
			Final = (1.f + Bonus) * Scaled;
		}
		else
		{
			Final = Base;
			Bonus = 0.f;
		}
	}

	if (bShowPointDamageDetails && GEngine)
	{
		// The component's address is the message key, so a new hit replaces this component's
		// previous text and leaves those of other components standing.
		GEngine->AddOnScreenDebugMessage(uint64(reinterpret_cast<UPTRINT>(this)), 5.f, FColor::Green,
			FString::Printf(TEXT("Damage Base: %f \n Damage Multiplier: %f \n Damage with DamageMultiplier and ArmorPiercing: %f \n Critical Damage Bonus: %f \n Total Damage: %f"),
				Base, Multiplier, Scaled, Bonus, Final));
	}

	UStaticMeshComponent* StaticHit = Cast<UStaticMeshComponent>(HitComponent);
	if (StaticHit && MeshesExcludedFromDamage.Contains(StaticHit))
	{
		// Without the flag, the any-damage notification that follows would still apply the hit to
		// the excluded mesh.
		bSkipNextAnyDamage = true;
		return;
	}

	if (Final > 0.f)
	{
		FDamageInfo Info = FDamageInfo::Make(Final, DamageType, GetDamageCategory(DamageCauser), true, InstigatedBy, DamageCauser, Owner,
			{HitLocation, HitComponent, BoneName, ShotFromDirection});
		ApplyDamageMultipliers(Info);
		OnTakeDamage(Info);
	}
	// Set even when nothing was dealt, because the engine's second notification carries the
	// unscaled damage of this same hit.
	bSkipNextAnyDamage = true;
}

float UHealthComponent::GetDamageMultiplier(EWeaponDamageCategory DamageCategory, const ARifle* Rifle) const
{
	switch (DamageCategory)
	{
	case EWeaponDamageCategory::Melee:
		return DamageMultipliers.MeleeMultiplier;
	case EWeaponDamageCategory::Explosive:
		return DamageMultipliers.ExplosionMultiplier;
	case EWeaponDamageCategory::Projectile:
		// Callers pass the damage causer cast to a rifle. Any other causer gives null here, and
		// projectile damage then uses the ordinary ammo multiplier.
		return Rifle && Rifle->UsesShotgunAmmo() ? DamageMultipliers.ShotgunAmmoMultiplier : DamageMultipliers.ProjectileAmmoMultiplier;
	default:
		return 1.f;
	}
}

void UHealthComponent::ApplyDamageMultipliers(FDamageInfo& Info)
{
	// The damage is changed in place, so this must run once per record: a second call would
	// multiply again.
	Info.Damage *= GetDamageMultiplier(Info.DamageCategory, Cast<ARifle>(Info.DamageCauser.Get()));
}

bool UHealthComponent::IsDamageLethal(float Damage, EWeaponDamageCategory DamageCategory, AController* InstigatedBy, AActor* DamageCauser)
{
	// A forecast that changes nothing. It knows the category multiplier but not bone areas,
	// piercing or boosts: with 60 health and a melee multiplier of 1.5, a melee hit of 40 costs 60
	// and counts as lethal.
	return CanBeDamagedBy(InstigatedBy) && Health - GetDamageMultiplier(DamageCategory, Cast<ARifle>(DamageCauser)) * Damage <= 0.f;
}

// ---- Health ----

void UHealthComponent::DecreaseHealth(float Amount)
{
	const float Old = Health;
	// The threshold is the floor: health 30, a threshold of 10 and a hit of 50 leave 10. A
	// negative amount raises the health, up to MaxHealth at most.
	Health = FMath::Max(FMath::Min(Old - Amount, MaxHealth), ImmortalityThreshold);
	// The comparison with the old value keeps the event to the hit that reaches the floor; later
	// hits that find the health already there do not fire it.
	if (ImmortalityThreshold > 0.f && Health == ImmortalityThreshold && Health != Old)
	{
		OnImmortalityThresholdReached.Broadcast();
	}
}

void UHealthComponent::OnTakeDamage(FDamageInfo& Info)
{
	if (CanBeDamagedBy(Info.InstigatedBy.Get()))
	{
		if (bCanHealthBeDecreased)
		{
			DecreaseHealth(Info.Damage);
		}
		if (!IsAlive())
		{
			// Death comes before the damage broadcast, so on a killing hit the OnDeath listeners
			// run first and OnDamageReceived listeners find the owner already dead.
			MakeHimDead(Info);
		}
		OnDamageReceived.Broadcast(Info);
	}
	else if (bCanBeDamagedAfterDeath)
	{
		// Here the hit is only reported: neither the health nor the death is touched.
		OnDamageReceived.Broadcast(Info);
	}
}

void UHealthComponent::HealActor(float Value)
{
	// -1 asks for a full heal: from 30 of 100 the sum is 130, which is cut back to 100. bIsDead is
	// not changed by healing.
	const float Amount = Value == -1.f ? MaxHealth : Value;
	Health = FMath::Min(Health + Amount, MaxHealth);
}

// ---- Death ----

void UHealthComponent::MakeHimDead(FDamageInfo& /*Info*/)
{
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (Pawn && bRunAfterDeadActions)
	{
		// Runs before bIsDead and DeathTime are set and before OnDeath, so OnDeath listeners find
		// the body already put to rest, while OnAfterDeadActions listeners still see the old
		// values.
		AfterDeadActions();
	}
	bIsDead = true;
	const UWorld* World = GetWorld();
	DeathTime = World ? float(World->GetTimeSeconds()) : 0.f;
	// Pawn is null here when the owner is not a pawn, so OnDeath listeners must allow for that.
	BroadcastDeath(Pawn);
	// Every death shows in the program's output.
	UE_LOG(LogHealth, Display, TEXT("%s died"), GetOwner() ? *GetOwner()->GetName() : TEXT("None"));
}

void UHealthComponent::BroadcastDeath(APawn* Pawn)
{
	if (bBroadcastDeath)
	{
		OnDeath.Broadcast(Pawn);
		OnDeathNotification.Broadcast();
	}
}

// Freezes the body where it fell: the death montage finishes (or the pose stops at once), the
// body leaves AI perception, a melee swing stops, the capsule and damage over time go.
void UHealthComponent::AfterDeadActions()
{
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (!Pawn)
	{
		return;
	}
	if (USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(Pawn))
	{
		UAnimInstance* AnimInstance = Mesh->GetAnimInstance();
		FAnimMontageInstance* Playing = AnimInstance ? AnimInstance->GetActiveMontageInstance() : nullptr;
		if (Playing && Playing->Montage)
		{
			// OptimizeDeadBody is left to the montage's end, so that the death animation can play
			// out first.
			FOnMontageEnded Ended = FOnMontageEnded::CreateUObject(this, &UHealthComponent::OnAnimEndedAfterDead);
			AnimInstance->Montage_SetEndDelegate(Ended, Playing->Montage);
		}
		else
		{
			if (AnimInstance)
			{
				AnimInstance->StopAllMontages(0.f);
			}
			if (Mesh->GetAnimationMode() == EAnimationMode::AnimationBlueprint)
			{
				Mesh->bPauseAnims = true;
			}
			OptimizeDeadBody();
		}
		// On a ragdoll the animation must stop driving the bodies, or it would work against the
		// simulated fall.
		if (Mesh->IsSimulatingPhysics())
		{
			Mesh->bBlendPhysics = true;
			Mesh->KinematicBonesUpdateType = EKinematicBonesUpdateToPhysics::SkipAllBones;
		}
		// Other pawns can then walk through the body instead of being stopped by it.
		Mesh->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	}

	if (UAIPerceptionSystem* Perception = UAIPerceptionSystem::GetCurrent(Pawn))
	{
		Perception->UnregisterSource(*Pawn);
	}

	const UWeaponComponent* Weapons = Pawn->FindComponentByClass<UWeaponComponent>();
	if (AMeleeWeapon* Melee = Weapons ? Cast<AMeleeWeapon>(Weapons->GetCurrentWeapon()) : nullptr)
	{
		if (UWorld* World = GetWorld())
		{
			// This clears every timer bound to the melee weapon, not just those of a swing.
			World->GetTimerManager().ClearAllTimersForObject(Melee);
		}
	}

	if (UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Pawn->GetRootComponent()))
	{
		Capsule->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}

	// A running effect would otherwise go on hitting the dead body from its timer.
	ClearDamageOvertime();
	OnAfterDeadActions.Broadcast();
}

// The death montage has ended: the mesh keeps its last pose without an anim instance.
void UHealthComponent::OnAnimEndedAfterDead(UAnimMontage* /*Animation*/, bool /*bInterrupted*/)
{
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (!Pawn)
	{
		return;
	}
	if (USkeletalMeshComponent* Mesh = Pawn->FindComponentByClass<USkeletalMeshComponent>())
	{
		if (UAnimInstance* AnimInstance = Mesh->GetAnimInstance())
		{
			AnimInstance->StopAllMontages(0.f);
			Mesh->SetAnimInstanceClass(nullptr);
		}
		if (Mesh->AnimUpdateRateParams)
		{
			Mesh->AnimUpdateRateParams->bSkipEvaluation = false;
		}
	}
	OptimizeDeadBody();
}

// Switches the dead body's parts off once: collision of every primitive but loot overlaps, the
// tick of every other component (unless it asks to keep ticking), and the meshes' animation work,
// at once or after a short delay.
void UHealthComponent::OptimizeDeadBody()
{
	// Both the immediate road and the montage's end lead here, and the work is done once.
	if (bDeadBodyOptimized)
	{
		return;
	}
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	TArray<UActorComponent*> Components;
	Owner->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// Skinned meshes are primitives too, so they have to be tested first: they keep their
		// collision here and get only the animation settings.
		if (USkinnedMeshComponent* Skinned = Cast<USkinnedMeshComponent>(Component))
		{
			if (!bDelayOnDeathMeshOptimization)
			{
				ApplyDeadBodyMeshSettings(Skinned);
			}
		}
		else if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
		{
			if (!Primitive->ComponentHasTag(HealthComponentPrivate::LootInteractiveOverlapTag))
			{
				Primitive->SetCollisionEnabled(ECollisionEnabled::NoCollision);
			}
		}
		else
		{
			const ICustomComponentInterface* Custom = Cast<ICustomComponentInterface>(Component);
			// Components without the interface lose their tick. UFallingDamageComponent is one of
			// them, so a dead body's fall is no longer watched.
			if (!Custom || Custom->bDisableTickOnOwnerDeath)
			{
				Component->SetComponentTickEnabled(false);
			}
		}
	}
	if (bDelayOnDeathMeshOptimization)
	{
		if (UWorld* World = GetWorld())
		{
			// The delay must be above zero: the timer manager arms nothing for a zero rate, and
			// the meshes would keep their settings.
			World->GetTimerManager().SetTimer(DeathMeshOptimizationTimer, this, &UHealthComponent::OnDeathMeshOptimization, OnDeathMeshOptimizationDelayTime, false);
		}
	}
	bDeadBodyOptimized = true;
}

void UHealthComponent::OnDeathMeshOptimization()
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	// The meshes are looked up again, since they may have changed during the delay.
	TArray<USkinnedMeshComponent*> Meshes;
	Owner->GetComponents(Meshes);
	for (USkinnedMeshComponent* Mesh : Meshes)
	{
		ApplyDeadBodyMeshSettings(Mesh);
	}
}

void UHealthComponent::ApplyDeadBodyMeshSettings(USkinnedMeshComponent* Mesh)
{
	// A body that is not being rendered no longer ticks its pose.
	Mesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered;
	if (USkeletalMeshComponent* Skeletal = Cast<USkeletalMeshComponent>(Mesh))
	{
		Skeletal->bRequiredBonesUpToDate = false;
	}
	if (Mesh->AnimUpdateRateParams)
	{
		Mesh->AnimUpdateRateParams->UpdateRate = 1;
		Mesh->AnimUpdateRateParams->EvaluationRate = 1;
	}
}

// The base ignores the impulse and the bone; ragdolling subclasses use them.
void UHealthComponent::ForceDeath(FVector /*ForceDeathImpulse*/, FName /*BoneToApplyImpulse*/)
{
	// A second call on a body without health does nothing, so death is not announced twice from
	// here.
	if (Health <= 0.f)
	{
		return;
	}
	FDamageInfo Info = MakeSelfDamageInfo();
	// Read before Health is zeroed: the record carries all the health that was left. Setting
	// Health directly passes by the immortality threshold, immunities and multipliers, and
	// OnDamageReceived is not fired.
	Info.Damage = Health;
	Health = 0.f;
	MakeHimDead(Info);
}

FDamageInfo UHealthComponent::MakeSelfDamageInfo() const
{
	AActor* Owner = GetOwner();
	const APawn* Pawn = Cast<APawn>(Owner);
	const USkeletalMeshComponent* Mesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	FDamageHitPlace Place;
	// The hit is placed at the first bone, or at the root component if the mesh has no bones. The
	// damage stays 0 for the caller to fill in.
	if (Mesh && Mesh->GetNumBones() > 0)
	{
		Place.BoneName = Mesh->GetBoneName(0);
		Place.Location = Mesh->GetBoneLocation(Place.BoneName);
	}
	else if (Root)
	{
		Place.Location = Root->GetComponentLocation();
	}
	Place.Component = Owner ? Owner->FindComponentByClass<UPrimitiveComponent>() : nullptr;
	// Points against the owner's facing, as a shot from the front would; without a root component
	// the world's -X stands in.
	Place.ShotFromDirection = Root ? -Root->GetForwardVector() : FVector(-1.f, 0.f, 0.f);
	return FDamageInfo::Make(0.f, GetDefault<UDamageType>(), EWeaponDamageCategory::Undefined, true, Pawn ? Pawn->GetController() : nullptr, Owner, Owner,
		Place);
}

// ---- Damage over time ----

void UHealthComponent::DealDamageOvertime(float DamageEachInterval, float Duration, float TimeInterval, AController* InstigatedBy, AActor* DamageCauser, TSubclassOf<UDamageType> DamageType)
{
	// The blueprint names are shifted by one: the first is the stop time, the second the
	// interval, the third the damage per tick.
	const float StopTime = DamageEachInterval;
	float Interval = Duration;
	const float DamagePerTick = TimeInterval;
	UWorld* World = GetWorld();
	if (DamagePerTick <= 0.f || !World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// A running effect is neither stacked nor prolonged: the new request is dropped, even if it is
	// stronger.
	if (Timers.IsTimerActive(DamageOvertimeTimer))
	{
		return;
	}
	if (Interval <= 0.f)
	{
		// The first or a paused frame has no frame time; a zero rate would never arm the timer.
		Interval = FMath::Max(World->GetDeltaSeconds(), 1.f / 60.f);
	}
	// The effect can outlast whoever caused it, so the timer holds weak pointers; once they are
	// gone, the ticks go on with null.
	TWeakObjectPtr<AController> WeakInstigator = InstigatedBy;
	TWeakObjectPtr<AActor> WeakCauser = DamageCauser;
	Timers.SetTimer(DamageOvertimeTimer, FTimerDelegate::CreateWeakLambda(this, [this, DamagePerTick, WeakInstigator, WeakCauser, DamageType]()
	{
		DamageOvertime(DamagePerTick, WeakInstigator.Get(), WeakCauser.Get(), DamageType);
	}), Interval, true);
	// With -1 no stop timer is set, and the effect runs until ClearDamageOvertime is called, for
	// example at death.
	if (StopTime != -1.f)
	{
		Timers.SetTimer(DamageOvertimeStopTimer, this, &UHealthComponent::ClearDamageOvertime, StopTime, false);
	}
}

void UHealthComponent::DamageOvertime(float Damage, AController* InstigatedBy, AActor* DamageCauser, TSubclassOf<UDamageType> DamageType)
{
	if (AActor* Owner = GetOwner())
	{
		// Going through the owner brings each tick back into TakeAnyDamage, so immunities and
		// multipliers apply to it like any other hit.
		Owner->TakeDamage(Damage, FDamageEvent(DamageType), InstigatedBy, DamageCauser);
	}
}

// Serves both as the stop timer's callback and as part of the death. A tick that kills gets here
// from inside its own timer call, through OnTakeDamage, MakeHimDead and AfterDeadActions.
void UHealthComponent::ClearDamageOvertime()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	if (Timers.IsTimerActive(DamageOvertimeTimer))
	{
		Timers.ClearTimer(DamageOvertimeTimer);
	}
	if (Timers.IsTimerActive(DamageOvertimeStopTimer))
	{
		Timers.ClearTimer(DamageOvertimeStopTimer);
	}
}
