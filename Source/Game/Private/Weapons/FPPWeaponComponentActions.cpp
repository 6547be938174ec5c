// The player's actions that put the weapon away for a moment: the melee attack (and the humanoid
// one that keeps the weapon in hand), the heal, and the grenade in hand with its trajectory preview.

#include "Weapons/FPPWeaponComponent.h"

#include "Player/GameNativeTags.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Player/FPPCharacter.h"
#include "HUD/FPPHudWidget.h"
#include "TimerManager.h"
#include "AbilitySystemComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "GameplayTagsManager.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Particles/ParticleSystemComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Melee/GrabWeapon.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Melee/PlayerMeleeWeapon.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace FPPWeaponComponentActionsPrivate
{
// An action that waits for its montage or event.
constexpr float ActionUntilEnded = 3.4e+38f;

// Null both without a backpack and when its melee slot holds something that is no AMeleeWeapon, so
// callers test the result before using it.
AMeleeWeapon* BackpackMeleeWeapon(const UObject* Context)
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(Context);
	return Backpack ? Cast<AMeleeWeapon>(Backpack->GetMeleeWeapon()) : nullptr;
}

// Searches the owner on each call instead of reading the weak pointer cached at begin play; null
// when the component has no owner or the owner has no such component.
UFPPPawnInteractionComponent* Interaction(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->FindComponentByClass<UFPPPawnInteractionComponent>() : nullptr;
}

// A swing keeps interaction off only when something already holds it off.
void JoinInteractionBlockers(UFPPWeaponComponent* Holder)
{
	// The flag goes up only together with a block that was really added, so that
	// ReleaseInteractionBlocker later gives back a block this holder took.
	UFPPPawnInteractionComponent* Blockers = Interaction(Holder);
	if (Blockers && Blockers->AreInteractionsBlocked())
	{
		Blockers->AddInteractionBlock();
		Holder->bHoldsInteractionBlocker = true;
	}
}

// The reach is the melee weapon's own range. False without a melee weapon or when the owner is no
// AFPPCharacter, so a missing piece never counts as a friendly in the way.
bool AimsAtFriendlyInReach(const UActorComponent* Component, const AMeleeWeapon* Melee)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(Component->GetOwner());
	return Character && Melee && Character->IsAimingAtFriendly(Melee->GetWeaponRange());
}

// The backpack's grab weapon while it has a grabbed target.
AGrabWeapon* GrabWeaponWithTarget(const UObject* Context)
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(Context);
	AGrabWeapon* Grab = Backpack ? Cast<AGrabWeapon>(Backpack->GetMeleeWeapon()) : nullptr;
	return Grab && Grab->HasThrowTarget() ? Grab : nullptr;
}

const UFPPThrowerComponent* Thrower(const UActorComponent* Component)
{
	const AFPPCharacter* Character = Cast<AFPPCharacter>(Component->GetOwner());
	return Character ? Character->FPPThrowerComponent.Get() : nullptr;
}

// Parameters of the trajectory preview's particle template.
const FName InitVelocityParameter(TEXT("InitVelocity"));
const FName AccelerationParameter(TEXT("Acceleration"));
const FName LifetimeParameter(TEXT("Lifetime"));
}

// ---- Melee ----

void UFPPWeaponComponent::DoMeleeAttack()
{
	using namespace FPPWeaponComponentActionsPrivate;
	if (bIsHumanoidOwner)
	{
		PerformHumanoidMeleeAttack();
		return;
	}
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	const UFPPThrowerComponent* Thrower = Character ? Character->FPPThrowerComponent.Get() : nullptr;
	AMeleeWeapon* Melee = BackpackMeleeWeapon(this);
	// A swing already running (Action state with bMeleePending) refuses the press. A press while
	// the weapon is still on its way out of the hand passes, because the state is not Action yet;
	// the bMeleePending checks below keep it from counting twice.
	if (!bMeleeEnabled || (Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE) || !Melee || bEquipAnimationPlaying
		|| AimsAtFriendlyInReach(this, Melee) || (WeaponEquipState == EWeaponEquipState::Action && bMeleePending))
	{
		return;
	}
	// No-weapon mode normally means something else has put the weapon away, so the attack is
	// refused; an object held by the thrower is the one exception.
	if (bNoWeaponMode && !(Thrower && Thrower->IsHoldingObject()))
	{
		return;
	}
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->StopShooting(true);
	}
	// No-weapon requests are counted. Two presses before the swing would otherwise leave two
	// requests, and taking one back would still keep the weapon lowered.
	if (!bMeleePending)
	{
		EnableNoWeaponModeInternal(true, true, false, false);
	}
	bMeleePending = true;
	// With empty hands nothing has to be put away and the swing starts at once. With a weapon
	// still in hand it is not started here; bMeleePending marks it as waiting.
	if (!GetCurrentWeapon() && WeaponEquipState != EWeaponEquipState::Action)
	{
		BeginMeleeAction();
	}
	BroadcastWeaponStartUsing();
}

// Starts the swing itself and hands its end over to OnMeleeAttackFinished. Without a melee weapon
// in the backpack only the state changes and no timer or callback is set.
void UFPPWeaponComponent::BeginMeleeAction()
{
	using namespace FPPWeaponComponentActionsPrivate;
	Super::BeginMeleeAction();
	SetWeaponEquipState(EWeaponEquipState::Action);
	if (AMeleeWeapon* Melee = BackpackMeleeWeapon(this))
	{
		JoinInteractionBlockers(this);
		Melee->SetActorHiddenInGame(false);
		// The huge value keeps the action from timing out while the swing runs;
		// OnMeleeAttackFinished drops it to -1.
		ActionTimer = ActionUntilEnded;
		// The melee weapon stays in the backpack between swings, so an old binding would still be
		// there and the end would be reported twice. Clear removes the bindings of other listeners
		// as well.
		Melee->MeleeAttackFinishedDelegate.Clear();
		Melee->MeleeAttackFinishedDelegate.AddUObject(this, &UFPPWeaponComponent::OnMeleeAttackFinished);
		// Comes after the timer and the binding: an attack that ended inside this call would
		// otherwise go unheard, or have its -1 overwritten.
		Melee->StartShooting();
	}
	bMeleeActionFinished = false;
}

void UFPPWeaponComponent::OnMeleeAttackFinished()
{
	using namespace FPPWeaponComponentActionsPrivate;
	ActionTimer = -1.f;
	if (AMeleeWeapon* Melee = BackpackMeleeWeapon(this))
	{
		Melee->SetActorHiddenInGame(true);
	}
	const UFPPThrowerComponent* Throws = Thrower(this);
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	// While the thrower still holds a receiver the borrowed weapon stays in the melee slot, as it
	// is still needed for that target.
	if (Backpack && !(Throws && Throws->HeldReceiver.IsValid()))
	{
		// A grabbed target may have lent its own melee weapon.
		Backpack->RestoreOriginalMeleeWeapon();
	}
}

void UFPPWeaponComponent::TryMeleeAttack(UThrowingMechanicReceiverComponent* Target)
{
	using namespace FPPWeaponComponentActionsPrivate;
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		// A reload under way is closed first, before the weapon is stopped, unequipped and hidden
		// in this same call rather than through the put-away animation.
		if (Weapon->bIsReloading)
		{
			Weapon->ReloadFinished(Weapon->GetCarrierMontage(Weapon->ReloadAnim), true);
		}
		Weapon->StopShooting(true);
		Weapon->OnUnequipped();
		Weapon->SetActorHiddenInGame(true);
	}
	if (!bMeleePending)
	{
		EnableNoWeaponModeInternal(true, true, false, false);
	}
	bMeleePending = true;
	// The qualified call skips this class's own BeginMeleeAction, which would show the melee
	// weapon and start a swing at once.
	UWeaponComponent::BeginMeleeAction();
	if (!GetCurrentWeapon())
	{
		SetWeaponEquipState(EWeaponEquipState::Action);
		UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
		UClass* TargetMelee = Target ? Target->OwnerMeleeWeaponClass.Get() : nullptr;
		// The receiver's own melee class replaces the backpack's only if it is a weapon class and
		// differs from the present one, so the same weapon is not set again.
		if (Backpack && TargetMelee && TargetMelee->IsChildOf(AWeapon::StaticClass()) && TargetMelee != Backpack->MeleeWeaponClass.Get())
		{
			Backpack->SetMeleeWeapon(TargetMelee);
		}
		// Read after the possible swap, so the cast sees the borrowed weapon. Only a grab weapon
		// receives the target and the open-ended timer; no attack is started on it here.
		if (AGrabWeapon* Grab = Backpack ? Cast<AGrabWeapon>(Backpack->GetMeleeWeapon()) : nullptr)
		{
			Grab->SetThrowTarget(Target);
			ActionTimer = ActionUntilEnded;
			Grab->MeleeAttackFinishedDelegate.Clear();
			Grab->MeleeAttackFinishedDelegate.AddUObject(this, &UFPPWeaponComponent::OnMeleeAttackFinished);
		}
	}
	BroadcastWeaponStartUsing();
}

void UFPPWeaponComponent::OnMeleeWeaponChanged()
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	if (APlayerMeleeWeapon* Melee = Backpack ? Cast<APlayerMeleeWeapon>(Backpack->GetMeleeWeapon()) : nullptr)
	{
		// The unique binding matters because this may run again for the same weapon; a second
		// binding would reload the backpack twice per blow.
		Melee->OnMeleeeDamageDealed.AddUniqueDynamic(this, &UFPPWeaponComponent::OnMeleeDealtDamage);
	}
}

void UFPPWeaponComponent::OnMeleeDealtDamage()
{
	using namespace FPPWeaponComponentActionsPrivate;
	const AActor* Owner = GetOwner();
	// The cached ability system is preferred; the search on the owner covers the case where the
	// cache is not set or no longer valid.
	const UAbilitySystemComponent* Abilities = AbilitySystemComponent.IsValid() ? AbilitySystemComponent.Get()
		: (Owner ? Owner->FindComponentByClass<UAbilitySystemComponent>() : nullptr);
	if (!Abilities || !Abilities->HasMatchingGameplayTag(TAG_Ability_Passive_ReloadWhilePunch))
	{
		return;
	}
	if (UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this))
	{
		Backpack->ReloadAllWeapons();
	}
	const AFPPCharacter* Character = Cast<AFPPCharacter>(Owner);
	if (Character && Character->FPPHUDWidget)
	{
		Character->FPPHUDWidget->RefreshAmmoCounters();
	}
}

void UFPPWeaponComponent::FinishAction()
{
	// Set ahead of the base call, so that anything run from there already sees that a melee, and
	// not a heal, has ended.
	if (bMeleePending)
	{
		bMeleeActionFinished = true;
	}
	Super::FinishAction();
	ReleaseInteractionBlocker();
}

void UFPPWeaponComponent::PerformHumanoidMeleeAttack()
{
	using namespace FPPWeaponComponentActionsPrivate;
	AMeleeWeapon* Melee = BackpackMeleeWeapon(this);
	UWorld* World = GetWorld();
	if (!Melee || !World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// The timer carries no callback, so its being active is the whole cooldown. With 1.4 seconds,
	// a swing at 10.0 refuses others until 11.4; a cooldown of 0 or less sets no timer and so
	// refuses nothing.
	const bool bCoolingDown = Timers.IsTimerActive(HumanoidMeleeTimer) && !Timers.IsTimerPaused(HumanoidMeleeTimer);
	if (bCoolingDown || AimsAtFriendlyInReach(this, Melee) || bMeleePending || bNoWeaponMode || IsReloading())
	{
		return;
	}
	bMeleePending = true;
	BroadcastWeaponStartUsing();
	// Only measures the cooldown.
	Timers.SetTimer(HumanoidMeleeTimer, FTimerDelegate(), HumanoidMeleeCooldown, false);
	JoinInteractionBlockers(this);
	Melee->SetActorHiddenInGame(false);
	Melee->MeleeAttackFinishedDelegate.AddUObject(this, &UFPPWeaponComponent::OnHumanoidMeleeAttackFinished);
	Melee->StartShooting();
}

void UFPPWeaponComponent::OnHumanoidMeleeAttackFinished()
{
	using namespace FPPWeaponComponentActionsPrivate;
	AMeleeWeapon* Melee = BackpackMeleeWeapon(this);
	if (AimsAtFriendlyInReach(this, Melee) || !bMeleePending)
	{
		return;
	}
	bMeleePending = false;
	// A heal waiting or running may rely on the same blocker, so it is left for the heal's end to
	// release.
	if (!bHealPending)
	{
		ReleaseInteractionBlocker();
	}
	if (Melee)
	{
		Melee->SetActorHiddenInGame(true);
		// The humanoid attack adds its binding without clearing earlier ones, so it has to come
		// off here or the next swing would report its end twice.
		Melee->MeleeAttackFinishedDelegate.RemoveAll(this);
	}
}

// ---- Healing ----

bool UFPPWeaponComponent::UseGrabWeaponForHealing()
{
	// The grab weapon takes the press only during an action and while it has a target; in other
	// cases the caller goes on with the normal heal.
	AGrabWeapon* Grab = WeaponEquipState == EWeaponEquipState::Action ? FPPWeaponComponentActionsPrivate::GrabWeaponWithTarget(this) : nullptr;
	if (!Grab)
	{
		return false;
	}
	Grab->StartShooting();
	return true;
}

bool UFPPWeaponComponent::CanStartHealing() const
{
	// Without the blocker option a heal may start in any state. With it the weapon must be at
	// rest, in hand or away, so a heal during an equip or an action is refused.
	return !bHealingAddsInteractionBlocker || WeaponEquipState == EWeaponEquipState::Equipped || WeaponEquipState == EWeaponEquipState::Unequipped;
}

void UFPPWeaponComponent::BeginHealing()
{
	using namespace FPPWeaponComponentActionsPrivate;
	if (bHealingAddsInteractionBlocker)
	{
		if (UFPPPawnInteractionComponent* Blockers = Interaction(this))
		{
			Blockers->AddInteractionBlock();
			bHoldsInteractionBlocker = true;
		}
	}
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->StopShooting(true);
	}
	if (bNoWeaponModeWhileHealing)
	{
		EnableNoWeaponMode(true, true, false, false);
	}
	bHealPending = true;
	// A weapon that must first be put away delays the heal: bHealPending stays up and
	// FinishUnequipping calls StartHealingAction. If the hand is already empty, or the weapon
	// stays in hand, the heal starts here.
	if (!GetCurrentWeapon() || !bNoWeaponModeWhileHealing)
	{
		StartHealingAction();
	}
}

void UFPPWeaponComponent::StartHealingAction()
{
	if (bNoWeaponModeWhileHealing)
	{
		// Calls the base version on purpose, since this class's override would start a melee
		// swing. When the weapon stays in hand the equip state is left as it is.
		UWeaponComponent::BeginMeleeAction();
		SetWeaponEquipState(EWeaponEquipState::Action);
	}
	ActionTimer = FPPWeaponComponentActionsPrivate::ActionUntilEnded;
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	UFPPHealthComponent* Health = HealthComponent.IsValid() ? HealthComponent.Get() : (Character ? Character->HealthComponent.Get() : nullptr);
	if (Health && Health->IsHealMontagePending())
	{
		Health->PlayHealMontage();
	}
	if (Character)
	{
		if (Character->FPPHUDWidget)
		{
			Character->FPPHUDWidget->ShowCombatHUD(true);
		}
	}
}

void UFPPWeaponComponent::ResetActionTimer()
{
	// Tied to the same option that made BeginHealing take the blocker; a heal that took none must
	// not give back one held for a swing.
	if (bHealingAddsInteractionBlocker)
	{
		ReleaseInteractionBlocker();
	}
	ActionTimer = -1.f;
}

void UFPPWeaponComponent::FinishUnequipping()
{
	// Remembered before the base call, after which CurrentWeapon may no longer point to the rifle
	// being put away.
	ARifle* Leaving = Cast<ARifle>(CurrentWeapon.Get());
	// The put-away cancels a reload without ending it; none goes on with the weapon out of hand.
	bIsReloading = false;
	Super::FinishUnequipping();
	if (bHealPending)
	{
		StartHealingAction();
	}
	if (Leaving && Leaving->CanOverheat())
	{
		// A rifle that cools down out of hand must not reach OnRifleOverheatFinished, which
		// resumes the fire while the trigger is held.
		Leaving->OnCriticalOverheatFinished.RemoveAll(this);
	}
}

// ---- The grenade in hand and its trajectory ----

void UFPPWeaponComponent::CreateGrenadeInHand()
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	const AGrenade* Grenade = Backpack ? Backpack->GetCurrentGrenade() : nullptr;
	const AFPPCharacter* Character = OwnerCharacter.Get();
	if (!Grenade || !GrenadeMeshComponent)
	{
		return;
	}
	GrenadeMeshComponent->SetStaticMesh(Grenade->Mesh ? Grenade->Mesh->GetStaticMesh() : nullptr);
	GrenadeMeshComponent->SetRelativeTransform(Grenade->PlayerThrowAttachTransform);
	GrenadeMeshComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	if (Character && Character->GetMesh())
	{
		// The attach rule keeps the relative transform set above, so PlayerThrowAttachTransform
		// becomes the grenade's offset from the socket.
		GrenadeMeshComponent->AttachToComponent(Character->GetMesh(), FAttachmentTransformRules::KeepRelativeTransform, GrenadeSocketName);
	}
	GrenadeMeshComponent->SetHiddenInGame(false, true);
}

void UFPPWeaponComponent::DrawGrenadeTrajectory(bool bParticle)
{
	// Both flags are needed for a visible preview: with bParticle false UpdateGrenadeTrajectory
	// returns early, and a preview already running is stopped below.
	bDrawTrajectory = true;
	bParticleTrajectory = bParticle;
	if (TrajectoryParticleComponent && TrajectoryParticleComponent->IsActive())
	{
		// The next frame starts it again from the new throw.
		TrajectoryParticleComponent->Deactivate();
	}
}

void UFPPWeaponComponent::StopDrawGrenadeTrajectory()
{
	bDrawTrajectory = false;
	if (TrajectoryParticleComponent)
	{
		TrajectoryParticleComponent->Deactivate();
	}
}

bool UFPPWeaponComponent::ComputeGrenadeThrow(FVector& OutStart, FVector& OutInitVelocity, FVector& OutAcceleration, float& OutLifetime) const
{
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	const AGrenade* Grenade = Backpack ? Backpack->GetCurrentGrenade() : nullptr;
	const ABaseCharacter* Character = Cast<ABaseCharacter>(GetOwner());
	const UWorld* World = GetWorld();
	// A grenade implies a backpack, which is why Backpack is used here without its own test. On
	// false the out parameters are left untouched.
	if (!Grenade || Backpack->GetCurrentGrenadesNum() < 1 || !Character || !World)
	{
		return false;
	}
	FRotator Rotation;
	FVector ThrowerVelocity;
	int32 Speed = 0;
	Character->GetThrowStartParameters(OutStart, Rotation, ThrowerVelocity, Speed);
	const UProjectileMovementComponent* Projectile = Grenade->ProjectileMovementComponent;
	const float InitialSpeed = Projectile ? Projectile->InitialSpeed : 0.f;
	const float GravityScale = Projectile ? Projectile->ProjectileGravityScale : 0.f;
	// The thrower's scaled velocity is added to the grenade's launch speed along the aim. With a
	// multiplier of 0.5, a velocity of (200, 0, 0), a speed of 1500 and an aim along X, the result
	// is (1600, 0, 0).
	OutInitVelocity = Grenade->ThrowerVelocityMultiplayer * ThrowerVelocity + InitialSpeed * Rotation.Vector();
	// Gravity acts on Z alone: a scale of 0.5 under a world gravity of -980 gives (0, 0, -490).
	// Without a projectile component the scale is 0 and the path is straight.
	OutAcceleration = GravityScale != 0.f ? FVector(0.0, 0.0, GravityScale * World->GetGravityZ()) : FVector::ZeroVector;
	OutLifetime = Grenade->TimeToExplode;
	return true;
}

void UFPPWeaponComponent::UpdateGrenadeTrajectory()
{
	using namespace FPPWeaponComponentActionsPrivate;
	if (!bDrawTrajectory || !bParticleTrajectory || !TrajectoryParticleComponent)
	{
		return;
	}
	FVector Start, InitVelocity, Acceleration;
	float Lifetime = 0.f;
	// When no throw is possible any more, for example after the last grenade, the preview switches
	// itself off and stays off until DrawGrenadeTrajectory is called again.
	if (!ComputeGrenadeThrow(Start, InitVelocity, Acceleration, Lifetime))
	{
		StopDrawGrenadeTrajectory();
		return;
	}
	TrajectoryParticleComponent->SetVectorParameter(InitVelocityParameter, InitVelocity);
	TrajectoryParticleComponent->SetVectorParameter(AccelerationParameter, Acceleration);
	TrajectoryParticleComponent->SetFloatParameter(LifetimeParameter, Lifetime);
	TrajectoryParticleComponent->SetWorldLocation(Start);
	// Activated after the parameters and position are set, so a restarted preview begins with the
	// current throw; one already running only receives the new values.
	if (!TrajectoryParticleComponent->IsActive())
	{
		TrajectoryParticleComponent->Activate();
	}
}
