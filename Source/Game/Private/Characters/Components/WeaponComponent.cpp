/*
 * Runs a pawn's weapon handling as a state machine that TickComponent advances by timers. A normal
 * switch passes from SwitchWeaponTo through UnequipWeapon and FinishUnequipping to EquipWeapon and
 * FinishEquipping; requests that come at a bad moment wait in QueuedWeapon. Grenade throws use the
 * same path to empty the hands, then hold the Action state until FinishAction brings the earlier
 * weapon back. bWantsToShoot and bWantsToAim record the player's wish apart from what the weapon
 * does, so both can resume after an interruption. Empty hands are represented by a weapon actor of
 * their own, WeaponNoWeapon.
 */
#include "Characters/Components/WeaponComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/PawnInteractionComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "TimerManager.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/StickyBombWeapon.h"
#include "Weapons/Weapon.h"

DEFINE_LOG_CATEGORY_STATIC(LogWeaponComponent, Log, All);

namespace WeaponComponentPrivate
{
// An action that waits for its montage or weapon to end it.
constexpr float ActionUntilEnded = 3.4e+38f;
// Blend-out time, in seconds, for the throw montage when the grenade goes off in the hand.
constexpr float CookedInHandBlendOut = 0.5f;

bool IsOwnerAlive(const AActor* Owner)
{
	// An owner without a health component counts as alive, so such pawns can still change weapons.
	const UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Owner);
	return !Health || Health->IsAlive();
}

// The owner's player movement when it sprints or runs: shooting and aiming stop the sprint.
UFPPMovementComponent* GetRunningMovement(const AActor* Owner)
{
	UFPPMovementComponent* Movement = Owner ? Owner->FindComponentByClass<UFPPMovementComponent>() : nullptr;
	if (Movement && (Movement->IsSprinting() || ICommonMovementInterface::Execute_GetMovementStyle(Movement) == EMovementStyle::RUN))
	{
		return Movement;
	}
	return nullptr;
}
}

UWeaponComponent::UWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Templates are exempt because they are not attached to a real pawn; for a live component a
	// wrong owner is fatal.
	if (!IsTemplate() && !Cast<APawn>(GetOwner()))
	{
		UE_LOG(LogWeaponComponent, Fatal, TEXT("Component %s requires actor of type %s"), *GetName(), TEXT("APawn"));
	}
	// Without this flag the engine does not call InitializeComponent, and no weapon would be
	// spawned.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
}

// ---- Life cycle ----

AWeapon* UWeaponComponent::SpawnHeldWeapon(TSubclassOf<AWeapon> Class)
{
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!World || !Owner || !Class)
	{
		return nullptr;
	}
	FActorSpawnParameters Params;
	Params.Owner = Owner;
	Params.Instigator = Cast<APawn>(Owner);
	// The weapon is spawned at the owner's own transform, where a collision check could refuse or
	// move it.
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AWeapon* Weapon = Cast<AWeapon>(World->SpawnActor(Class, &Owner->GetActorTransform(), Params));
	if (Weapon)
	{
		Weapon->AssignWeaponComponent(this);
	}
	return Weapon;
}

void UWeaponComponent::InitializeComponent()
{
	Super::InitializeComponent();
	UWorld* World = GetWorld();
	// Editor and preview worlds get no weapon actors.
	if (!World || !World->IsGameWorld() || !GetOwner())
	{
		return;
	}
	if (InitialWeaponClass)
	{
		InitialWeapon = SpawnHeldWeapon(InitialWeaponClass);
		if (InitialWeapon && !CurrentWeapon.IsValid())
		{
			SwitchWeaponTo(InitialWeapon);
		}
	}
	if (NoWeaponClass)
	{
		// One class for both roles means one shared actor. OnComponentDestroyed relies on
		// comparing the two pointers to destroy it once.
		if (NoWeaponClass == InitialWeaponClass)
		{
			WeaponNoWeapon = InitialWeapon;
		}
		else
		{
			WeaponNoWeapon = SpawnHeldWeapon(NoWeaponClass);
			// The placeholder goes into the hand only when no initial weapon took it.
			if (WeaponNoWeapon && !CurrentWeapon.IsValid())
			{
				SwitchWeaponTo(WeaponNoWeapon);
			}
		}
	}
	if (bRewriteOptimizationConfig)
	{
		// Applies to the rifle in hand at this moment; rifles equipped later keep their own
		// configuration.
		if (ARifle* Rifle = Cast<ARifle>(GetCurrentWeapon()))
		{
			Rifle->OptimizationConfig = RifleOptimizationConfig;
		}
	}
}

void UWeaponComponent::BeginPlay()
{
	Super::BeginPlay();
	if (bShouldStartWithNoWeapon)
	{
		EnableNoWeaponMode(true, false, false, false);
	}
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(GetOwner()))
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UWeaponComponent::OnOwnerActivated);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UWeaponComponent::OnOwnerDeactivated);
	}
	BindMontageEnded();
}

// Called at BeginPlay and again on each activation, since the anim instance may be missing or
// replaced in between. The unique binding keeps repeated calls from stacking up.
void UWeaponComponent::BindMontageEnded()
{
	const USkeletalMeshComponent* Mesh = GetComponentByNameOrClass<USkeletalMeshComponent>(GetOwner());
	if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		AnimInstance->OnMontageEnded.AddUniqueDynamic(this, &UWeaponComponent::OnMontageEnded);
	}
}

void UWeaponComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	AWeapon* Current = CurrentWeapon.Get();
	// A weapon picked up along the way is destroyed here; the two weapons spawned by this
	// component are left to the checks below.
	if (IsValid(Current) && Current != WeaponNoWeapon && Current != InitialWeapon)
	{
		Current->Destroy();
	}
	CurrentWeapon = nullptr;
	// The placeholder may be the initial weapon itself: that one actor is destroyed once.
	if (IsValid(WeaponNoWeapon) && WeaponNoWeapon != InitialWeapon)
	{
		WeaponNoWeapon->Destroy();
	}
	if (IsValid(InitialWeapon))
	{
		InitialWeapon->Destroy();
	}
	WeaponNoWeapon = nullptr;
	InitialWeapon = nullptr;
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}

void UWeaponComponent::UninitializeComponent()
{
	if (UWorld* World = GetWorld())
	{
		// Drops a sprint delay still running, which would otherwise call back into this component.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::UninitializeComponent();
}

void UWeaponComponent::SetComponentTickEnabled(bool bEnabled)
{
	Super::SetComponentTickEnabled(bEnabled);
	// The overriding weapon takes the place of the one in hand, so only one of them follows the
	// component's tick state.
	AWeapon* Weapon = IsValid(OverriddenWeapon) ? OverriddenWeapon.Get() : CurrentWeapon.Get();
	if (Weapon)
	{
		Weapon->SetActorTickEnabled(bEnabled);
		if (Weapon->WeaponMesh)
		{
			Weapon->WeaponMesh->SetComponentTickEnabled(bEnabled);
		}
	}
}

void UWeaponComponent::OnOwnerActivated(AActor* /*Actor*/)
{
	BindMontageEnded();
	if (CurrentWeapon.IsValid() && WeaponEquipState == EWeaponEquipState::Unequipped)
	{
		// An unequipped weapon has to stay unseen until EquipWeapon shows it, also after the owner
		// is activated.
		CurrentWeapon->SetActorHiddenInGame(true);
	}
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->ResumeWeapon();
	}
}

void UWeaponComponent::OnOwnerDeactivated(AActor* /*Actor*/)
{
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->SuspendWeapon();
	}
}

void UWeaponComponent::OnMontageEnded(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	if (Montage && Montage == GrenadeThrowAnim)
	{
		// Ends the action on the next tick in the Action state, whether the montage ran out or was
		// interrupted.
		ActionTimer = -1.f;
	}
}

// ---- Per frame ----

void UWeaponComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	using namespace WeaponComponentPrivate;
	// One state branch runs per frame. The burst and reload checks after it read the state afresh,
	// so they see a change made by that branch.
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	if (WeaponEquipState == EWeaponEquipState::Equipping || WeaponEquipState == EWeaponEquipState::Unequipping)
	{
		// No reload survives a change of weapon.
		AWeapon* Weapon = CurrentWeapon.Get();
		if (Weapon && Weapon->bIsReloading)
		{
			Weapon->ReloadFinished(Weapon->GetCarrierMontage(Weapon->ReloadAnim), true);
		}
		// Counts down the time returned by Equip or Unequip. With 0.5 seconds and frames of 0.2 it
		// goes 0.3, 0.1, -0.1, and the change completes on the third frame.
		EquipTimer -= DeltaTime;
		if (EquipTimer <= 0.f)
		{
			if (WeaponEquipState == EWeaponEquipState::Equipping)
			{
				FinishEquipping();
			}
			else
			{
				FinishUnequipping();
			}
			// Cleared after the finish call, because FinishUnequipping takes its first candidate
			// from it. A request in QueuedWeapon is not touched and survives.
			WeaponToSwitchTo = nullptr;
		}
	}
	else if (WeaponEquipState == EWeaponEquipState::Action)
	{
		// A positive CookTimeLeft means the grenade is being held with its montage paused by
		// GrenadeCook.
		if (CookTimeLeft > 0.f)
		{
			UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner());
			if (bCookingGrenade)
			{
				CookTimeLeft -= DeltaTime;
				if (CookTimeLeft < 0.f)
				{
					// Held past its fuse: it goes off in the hand.
					if (AnimInstance && GrenadeThrowAnim)
					{
						AnimInstance->Montage_Stop(CookedInHandBlendOut, GrenadeThrowAnim);
					}
					if (AGrenade* Grenade = SpawnGrenade())
					{
						Grenade->Explode();
						HideGrenadeInHand();
						// Brings the timer below zero, so the check further down finishes the
						// action in this same frame.
						ActionTimer = -1.f;
					}
				}
			}
			else
			{
				// The hold was released: what is left becomes the fuse. A 4 second grenade held
				// for 1.5 seconds leaves with 2.5.
				GrenadeFuseTime = CookTimeLeft;
				CookTimeLeft = -1.f;
				if (AnimInstance && GrenadeThrowAnim)
				{
					AnimInstance->Montage_Resume(GrenadeThrowAnim);
				}
			}
		}
		// ActionUntilEnded is so large that subtracting a frame time does not change the float.
		// Such an action ends only when other code sets the timer, as OnMontageEnded does.
		ActionTimer -= DeltaTime;
		if (ActionTimer <= 0.f)
		{
			FinishAction();
		}
	}
	else if (WeaponEquipState == EWeaponEquipState::Equipped)
	{
		// Picks up requests that were queued while the state did not allow a switch.
		if (QueuedWeapon.IsValid() && QueuedWeapon != CurrentWeapon)
		{
			SwitchWeaponTo(QueuedWeapon.Get());
		}
		if (bNoWeaponMode && CurrentWeapon.IsValid() && CurrentWeapon == WeaponNoWeapon)
		{
			// In no-weapon mode this records the last weapon in WeaponToSwitchTo, but the hands
			// change only if that weapon is also the queued one.
			SwitchWeaponTo(LastActiveWeapon.Get());
		}
	}

	if (WeaponEquipState == EWeaponEquipState::Equipped)
	{
		const ARifle* Rifle = Cast<ARifle>(CurrentWeapon.Get());
		const FRifleParameters* Config = Rifle ? &Rifle->GetWeaponConfig() : nullptr;
		const UWorld* World = GetWorld();
		const bool bSprintDelayRunning = World && World->GetTimerManager().IsTimerActive(ShootingDelayTimer);
		// Automatic bursts start again while the trigger is held. During the sprint delay they
		// must wait, or the rifle would fire before it has come up.
		if (Config && Config->ShootingTypeEnum == EShootingType::VE_BurstTime && !Rifle->IsShooting() && Config->bAutomaticBursts && !bSprintDelayRunning)
		{
			ResumeShootingIfRequested();
		}
	}

	if (CurrentWeapon.IsValid() && ShouldReload() && CanReload() && CanStartAutomaticReload())
	{
		CurrentWeapon->Reload(1.f);
	}
}

// ---- Shooting ----

void UWeaponComponent::StartShooting()
{
	// Set before any check, so a trigger pulled during an equip is remembered and FinishEquipping
	// can act on it.
	bWantsToShoot = true;
	AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon)
	{
		return;
	}
	if (UFPPMovementComponent* Running = WeaponComponentPrivate::GetRunningMovement(GetOwner()))
	{
		// The weapon comes up out of the run first; the trigger waits.
		Running->StopSprint();
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().SetTimer(ShootingDelayTimer, this, &UWeaponComponent::OnShootingDelayAfterSprintElapsed, ShootingDelayAfterSprint, false);
		}
	}
	else if (WeaponEquipState == EWeaponEquipState::Equipped && (!bShootingObstructed || bCanDamageAllies))
	{
		// An obstruction holds fire back unless this pawn may damage allies. The wish stays set,
		// so SetShootingObstructed can start the shot later.
		Weapon->StartShooting();
		BroadcastWeaponStartUsing();
	}
	if (!LookAtSocketOverride.IsNone())
	{
		if (ULookAtComponent* LookAt = GetComponentByNameOrClass<ULookAtComponent>(GetOwner()))
		{
			LookAt->LookFromSocket = LookAtSocketOverride;
		}
	}
}

void UWeaponComponent::OnShootingDelayAfterSprintElapsed()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ShootingDelayTimer);
	}
	if (bWantsToShoot)
	{
		// Goes through the obstruction check, because the line of fire may have changed during the
		// delay.
		ResumeShootingIfRequested();
		return;
	}
	// The trigger was let go of during the delay: the tap still fires once.
	AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon)
	{
		return;
	}
	Weapon->StartShooting();
	if (ARifle* Rifle = Cast<ARifle>(Weapon))
	{
		const FRifleParameters* Config = &Rifle->GetWeaponConfig();
		if (Config && Config->ShootingTypeEnum != EShootingType::VE_BurstTime)
		{
			// The trigger is already up, so no later StopShooting will come for this shot; the
			// stop is requested together with the start. Timed bursts are left without it.
			Rifle->bStopRequested = true;
		}
	}
}

void UWeaponComponent::ResumeShootingIfRequested()
{
	if (!bWantsToShoot || (bShootingObstructed && !bCanDamageAllies))
	{
		return;
	}
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->StartShooting();
	}
}

void UWeaponComponent::StopShooting(bool bImmediately)
{
	// Cleared first, so that nothing resumes the fire after this call.
	bWantsToShoot = false;
	if (AWeapon* Weapon = GetCurrentWeapon())
	{
		Weapon->StopShooting(bImmediately);
	}
	const bool bStickyBombInHand = Cast<AStickyBombWeapon>(CurrentWeapon.Get()) != nullptr;
	// Aiming outlasts the shot only while it is still wanted, and a sticky bomb ends it even then.
	if (!bWantsToAim || bStickyBombInHand)
	{
		StopAiming();
	}
	OnWeaponStopUsing.Broadcast();
}

void UWeaponComponent::SingleShoot()
{
	if (ARifle* Rifle = Cast<ARifle>(GetCurrentWeapon()))
	{
		Rifle->Shoot();
	}
}

void UWeaponComponent::SetShootingObstructed(bool bObstructed)
{
	// Only a change matters; repeated reports of the same state would stop or restart the weapon
	// each time.
	if (bObstructed == bShootingObstructed)
	{
		return;
	}
	bShootingObstructed = bObstructed;
	AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon)
	{
		return;
	}
	if (bObstructed)
	{
		if (Weapon->IsShooting() || bWantsToShoot)
		{
			// bWantsToShoot is left alone, so the fire can resume once the way is clear.
			Weapon->StopShooting(false);
		}
	}
	else if (!Weapon->IsShooting())
	{
		ResumeShootingIfRequested();
	}
	else if (bWantsToShoot)
	{
		// The weapon was told to stop when the obstruction began but still reports shooting, so
		// the start is given again.
		Weapon->StartShooting();
	}
}

bool UWeaponComponent::IsShooting() const
{
	const AWeapon* Weapon = CurrentWeapon.Get();
	// Looks at the weapon in hand, not at an overriding one, and does not count the placeholder.
	return Weapon && Weapon != WeaponNoWeapon && Weapon->IsShooting();
}

// ---- Aiming ----

void UWeaponComponent::StartAiming()
{
	AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon)
	{
		return;
	}
	Weapon->StartAiming();
	if (UFPPMovementComponent* Running = WeaponComponentPrivate::GetRunningMovement(GetOwner()))
	{
		Running->StopSprint();
	}
	OnAimBegin.Broadcast();
}

void UWeaponComponent::StopAiming()
{
	// Leaves bWantsToAim as it is, so aiming can come back after a reload or a weapon change;
	// StopAimingAndClearRequest gives up the wish as well.
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		Weapon->StopAiming();
		OnAimEnd.Broadcast();
	}
}

void UWeaponComponent::RequestAiming()
{
	// Kept even if aiming cannot start now; ResumeAimingIfRequested tries again later.
	bWantsToAim = true;
	if (CanStartAiming())
	{
		StartAiming();
	}
}

bool UWeaponComponent::CanStartAiming() const
{
	const AWeapon* Weapon = CurrentWeapon.Get();
	const UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(GetOwner());
	// An owner without an interaction component cannot start aiming through RequestAiming.
	return Weapon && Interaction && !Weapon->bIsReloading && !Interaction->bIsInteracting;
}

void UWeaponComponent::ResumeAimingIfRequested()
{
	const AWeapon* Weapon = GetCurrentWeapon();
	if (!Weapon || Weapon->bIsReloading)
	{
		return;
	}
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwner());
	const UFPPMovementComponent* Movement = Player ? Player->FindComponentByClass<UFPPMovementComponent>() : nullptr;
	// Only a player character resumes by itself, and not while a sprint or a due automatic reload
	// would break the aim at once.
	if (StillWantsToAim() && !ShouldReload() && Player && !(Movement && Movement->IsSprinting()))
	{
		RequestAiming();
	}
}

bool UWeaponComponent::StillWantsToAim() const
{
	return bWantsToAim && !Cast<AStickyBombWeapon>(CurrentWeapon.Get());
}

void UWeaponComponent::StopAimingAndClearRequest()
{
	bWantsToAim = false;
	StopAiming();
}

// ---- Reload ----

void UWeaponComponent::Reload()
{
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		Weapon->Reload(1.f);
	}
}

bool UWeaponComponent::ShouldReload() const
{
	const ARifle* Rifle = Cast<ARifle>(GetCurrentWeapon());
	const FRifleParameters* Config = Rifle ? &Rifle->GetWeaponConfig() : nullptr;
	if (!Config || !Rifle->bCanAutoReload || !Config->bAutomaticReload)
	{
		return false;
	}
	// The clip is short when it cannot pay for one shot: 2 rounds left with 3 per shot already
	// calls for a reload.
	const bool bClipShort = Rifle->GetCurrentAmmoInClip() < Config->AmmoPerShot || Rifle->ShouldReload();
	return bClipShort && WeaponEquipState == EWeaponEquipState::Equipped;
}

bool UWeaponComponent::IsReloading() const
{
	const AWeapon* Weapon = GetCurrentWeapon();
	return Weapon && Weapon->bIsReloading;
}

// ---- Equipping and switching ----

void UWeaponComponent::EquipWeapon()
{
	AWeapon* Weapon = CurrentWeapon.Get();
	// Equipping starts only from Unequipped, so callers have to bring the state there first.
	if (!Weapon || WeaponEquipState != EWeaponEquipState::Unequipped)
	{
		return;
	}
	if (Weapon->GetOwnerCharacter() != GetOwner() || Weapon->GetOwnerWeaponComponent() != this)
	{
		Weapon->AssignWeaponComponent(this);
	}
	if (QueuedWeapon == Weapon)
	{
		// The request is being served; left in the queue, it would be handled again by
		// FinishEquipping.
		QueuedWeapon = nullptr;
	}
	Weapon->SetActorHiddenInGame(false);
	SetWeaponEquipState(EWeaponEquipState::Equipping);
	EquipTimer = Weapon->Equip();
}

void UWeaponComponent::FinishEquipping()
{
	// Set before the resume calls, because ShouldReload, which decides whether aiming resumes,
	// answers true only in the Equipped state.
	SetWeaponEquipState(EWeaponEquipState::Equipped);
	ResumeShootingIfRequested();
	ResumeAimingIfRequested();
	bReequipAfterGrenade = false;
	bSwitchingWeapon = false;
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		Weapon->OnEquipped();
	}
	OnWeaponEquipped.Broadcast(this, CurrentWeapon.Get());
	if (QueuedWeapon.IsValid())
	{
		// Served last, after listeners have heard of this weapon: a request made during the equip
		// now starts the next change.
		SwitchWeaponTo(QueuedWeapon.Get());
	}
}

void UWeaponComponent::UnequipWeapon()
{
	AWeapon* Weapon = CurrentWeapon.Get();
	// A request in any other state is ignored, as is one from a dead owner, whose weapon stays as
	// it is.
	if (!Weapon || WeaponEquipState != EWeaponEquipState::Equipped || !WeaponComponentPrivate::IsOwnerAlive(GetOwner()))
	{
		return;
	}
	SetWeaponEquipState(EWeaponEquipState::Unequipping);
	EquipTimer = Weapon->Unequip(bSpecialUnequip);
	if (ARifle* Rifle = Cast<ARifle>(Weapon))
	{
		// ShouldReload reads this flag, so a rifle that is being put away does not start an
		// automatic reload.
		Rifle->bCanAutoReload = false;
	}
}

void UWeaponComponent::FinishUnequipping()
{
	SetWeaponEquipState(EWeaponEquipState::Unequipped);
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		Weapon->OnUnequipped();
		Weapon->SetActorHiddenInGame(true);
	}
	OnWeaponUnequipped.Broadcast(this, CurrentWeapon.Get());
	// A pending throw or melee comes before the next weapon, since the hands were emptied for it.
	if (bGrenadeThrowPending)
	{
		StartGrenadeThrowAction();
		return;
	}
	if (bMeleePending)
	{
		BeginMeleeAction();
		return;
	}
	// The order sets the priority: the target of the switch, then the queue, then the weapon held
	// before. The list holds copies, so EquipWeapon may clear QueuedWeapon meanwhile. If each is
	// gone or disarmed, the state stays Unequipped.
	for (const TWeakObjectPtr<AWeapon>& Candidate : {WeaponToSwitchTo, QueuedWeapon, LastActiveWeapon})
	{
		AWeapon* Next = Candidate.Get();
		if (Next && !Next->bIsDisarmed)
		{
			CurrentWeapon = Next;
			bSwitchingWeapon = true;
			EquipWeapon();
			return;
		}
	}
}

// Turns a started unequip back into an equip when the same weapon is asked for again.
// CurrentWeapon must be valid; SwitchWeaponTo checks it before calling.
void UWeaponComponent::TurnUnequipRound()
{
	AWeapon* Weapon = CurrentWeapon.Get();
	Weapon->StopWeaponAnimations(Weapon->UnequipAnim);
	Weapon->StopWeaponAnimations(Weapon->SpecialUnequipAnim);
	Weapon->SetActorHiddenInGame(false);
	SetWeaponEquipState(EWeaponEquipState::Equipping);
	// Completes on the next frame.
	EquipTimer = -1.f;
}

void UWeaponComponent::SwitchWeaponTo(AWeapon* NewWeapon)
{
	// Null, or a weapon being destroyed, means empty hands, so the placeholder becomes the target.
	AWeapon* Target = IsValid(NewWeapon) ? NewWeapon : WeaponNoWeapon.Get();
	WeaponToSwitchTo = Target;
	AWeapon* Current = CurrentWeapon.Get();

	if (bNoWeaponMode)
	{
		if (Current == WeaponNoWeapon && Target == WeaponNoWeapon && QueuedWeapon == WeaponNoWeapon)
		{
			QueuedWeapon = nullptr;
		}
		// In no-weapon mode the weapon in hand is put away only for the placeholder or for a
		// weapon already queued; other requests just leave their target in WeaponToSwitchTo.
		if (Current && Current != Target && (QueuedWeapon == Target || Target == WeaponNoWeapon))
		{
			UnequipWeapon();
		}
		return;
	}

	// Only an equipped weapon can be put away at once. During an equip, an unequip or an action
	// the request is stored instead.
	if (Current && Current != Target && WeaponEquipState != EWeaponEquipState::Equipped)
	{
		// Waits for the transition; the last request wins.
		QueuedWeapon = Target;
		return;
	}
	if (!Current || Current == Target)
	{
		if (!Current && NewWeapon)
		{
			// The weapon in hand is gone (destroyed, say by a load): nothing is held any more, so
			// the new weapon is equipped from scratch rather than left unseen in a stale state.
			if (WeaponEquipState != EWeaponEquipState::Action && WeaponEquipState != EWeaponEquipState::Interrupted)
			{
				SetWeaponEquipState(EWeaponEquipState::Unequipped);
			}
			CurrentWeapon = NewWeapon;
			EquipWeapon();
			return;
		}
		// Asking again for the weapon in hand drops any other request still queued.
		QueuedWeapon = nullptr;
		if (Current && WeaponEquipState == EWeaponEquipState::Unequipping)
		{
			TurnUnequipRound();
		}
		if (WeaponEquipState == EWeaponEquipState::Unequipped || WeaponEquipState == EWeaponEquipState::Action)
		{
			SetWeaponEquipState(EWeaponEquipState::Equipped);
		}
		return;
	}
	// Only starts the change: FinishUnequipping later reads WeaponToSwitchTo and equips the
	// target.
	UnequipWeapon();
}

void UWeaponComponent::BeginMeleeAction()
{
	CurrentWeapon = WeaponNoWeapon;
	QueuedWeapon = nullptr;
}

// ---- No-weapon mode ----

void UWeaponComponent::EnableNoWeaponMode(bool bEnable, bool /*bInternalNoWeaponMode*/, bool /*bUseSpecialAnimation*/, bool /*bFullyReloaded*/)
{
	if (bEnable)
	{
		if (CurrentWeapon.IsValid())
		{
			LastActiveWeapon = CurrentWeapon;
			// Must run before the flag is set: with bNoWeaponMode on, SwitchWeaponTo takes its
			// restricted branch and would not queue the placeholder during a transition.
			SwitchWeaponTo(nullptr);
			bNoWeaponMode = true;
		}
		return;
	}
	if (bNoWeaponMode)
	{
		// Cleared first so that the switch back takes the normal route; in no-weapon mode the last
		// weapon would be refused unless it was queued.
		bNoWeaponMode = false;
		SwitchWeaponTo(LastActiveWeapon.Get());
		LastActiveWeapon = nullptr;
	}
}

// ---- Grenades and actions ----

void UWeaponComponent::ThrowAGrenade()
{
	// Stays true while the throw button is held. GrenadeCook does nothing once it is false, so a
	// quick throw runs without a pause.
	bCookingGrenade = true;
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		Weapon->OnForcedChange();
		// Remembered so that FinishAction can bring it back after the throw.
		LastActiveWeapon = Weapon;
	}
	EnableNoWeaponMode(true, true, false, false);
	bGrenadeThrowPending = true;
	if (bInstantThrowGrenade)
	{
		SetWeaponEquipState(EWeaponEquipState::Unequipped);
		// Skips the unequip time: the state is forced and the switch target put in hand directly,
		// so the check below can start the throw at once.
		CurrentWeapon = WeaponToSwitchTo;
	}
	// With empty hands there is no unequip to wait for. Otherwise the pending flag makes
	// FinishUnequipping start the throw.
	if (!IsValid(OverriddenWeapon) && (!CurrentWeapon.IsValid() || CurrentWeapon == WeaponNoWeapon))
	{
		StartGrenadeThrowAction();
	}
	OnWeaponStartUsing.Broadcast();
}

void UWeaponComponent::StopThrowMontage()
{
	if (!bGrenadeThrowPending)
	{
		return;
	}
	UPawnFunctionLibrary::StopAnimMontage(GetOwner(), GrenadeThrowAnim);
	bCookingGrenade = false;
	// A positive value left here with the cooking flag off would look like a release to
	// TickComponent, which would resume the montage.
	CookTimeLeft = -1.f;
}

void UWeaponComponent::StartGrenadeThrowAction()
{
	CurrentWeapon = WeaponNoWeapon;
	QueuedWeapon = nullptr;
	SetWeaponEquipState(EWeaponEquipState::Action);
	ActionTimer = WeaponComponentPrivate::ActionUntilEnded;
	if (WeaponComponentPrivate::IsOwnerAlive(GetOwner()) && GrenadeThrowAnim)
	{
		if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
		{
			// The last argument stops other montages, so the throw does not blend with a reload or
			// equip animation.
			AnimInstance->Montage_Play(GrenadeThrowAnim, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true);
		}
	}
	// The full fuse is the default; a held grenade has it replaced by the time left when it is
	// released.
	GrenadeFuseTime = GrenadeToSpawn ? GrenadeToSpawn->GetTimeToExplode() : 0.f;
	OnGrenadeThrown.Broadcast(GetOwner());
}

void UWeaponComponent::GrenadeCook()
{
	if (!bCookingGrenade)
	{
		return;
	}
	if (UAnimInstance* AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner()))
	{
		if (GrenadeThrowAnim)
		{
			// Holds the throw pose while CookTimeLeft runs down; TickComponent resumes the montage
			// on release.
			AnimInstance->Montage_Pause(GrenadeThrowAnim);
		}
	}
	CookTimeLeft = GrenadeToSpawn ? GrenadeToSpawn->GetTimeToExplode() : 0.f;
}

void UWeaponComponent::StopGrenadeCook()
{
	// Only lowers the flag. The next tick in the Action state sees the time left and turns it into
	// the fuse.
	bCookingGrenade = false;
}

AGrenade* UWeaponComponent::SpawnGrenade()
{
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!World || !Owner || !GrenadeToSpawn)
	{
		return nullptr;
	}
	FActorSpawnParameters Params;
	Params.Owner = Owner;
	Params.Instigator = Cast<APawn>(Owner);
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// Starting values from the actor; a base character replaces them with its own throw
	// parameters, any other owner uses its root and a speed of 0.
	FVector Location = Owner->GetActorLocation();
	FRotator Rotation = Owner->GetActorRotation();
	FVector ThrowerVelocity = Owner->GetVelocity();
	float Speed = 0.f;
	if (const ABaseCharacter* Character = Cast<ABaseCharacter>(Owner))
	{
		int32 ThrowSpeed = 0;
		Character->GetThrowStartParameters(Location, Rotation, ThrowerVelocity, ThrowSpeed);
		Speed = static_cast<float>(ThrowSpeed);
	}
	else if (const USceneComponent* Root = Owner->GetRootComponent())
	{
		Location = Root->GetComponentLocation();
		Rotation = Root->GetComponentRotation();
	}
	// GrenadeToSpawn serves as a pattern: its class is spawned, not a copy of the object.
	AGrenade* Grenade = Cast<AGrenade>(World->SpawnActor(GrenadeToSpawn->GetClass(), &Location, &Rotation, Params));
	if (!Grenade)
	{
		return nullptr;
	}
	Grenade->SetDirectionAndSpeed(Rotation.Vector(), ThrowerVelocity, Speed);
	Grenade->SetFuseTime(GrenadeFuseTime);
	if (UPrimitiveComponent* GrenadeRoot = Cast<UPrimitiveComponent>(Grenade->GetRootComponent()))
	{
		// The grenade starts close to the thrower and would otherwise collide with that body on
		// its first move.
		GrenadeRoot->IgnoreActorWhenMoving(Owner, true);
	}
	return Grenade;
}

void UWeaponComponent::FinishAction()
{
	if (UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(GetOwner()))
	{
		Interaction->bIsInteracting = false;
	}
	// Set before leaving no-weapon mode, because UnequipWeapon accepts only the Equipped state;
	// from Action the last weapon would merely be queued.
	SetWeaponEquipState(EWeaponEquipState::Equipped);
	EnableNoWeaponMode(false, true, false, false);
	// Saved before the flags are reset, since the check below still needs to know which action
	// ended.
	const bool bWasGrenadeThrow = bGrenadeThrowPending;
	bGrenadeThrowPending = false;
	bMeleePending = false;
	bHealPending = false;
	if (QueuedWeapon.IsValid() && !bNoWeaponMode)
	{
		if (bWasGrenadeThrow)
		{
			bReequipAfterGrenade = true;
		}
		CurrentWeapon = QueuedWeapon;
		EquipWeapon();
	}
}

// ---- Queries ----

AWeapon* UWeaponComponent::GetCurrentWeapon(bool bNoWeaponInsteadOfNull) const
{
	// A valid override wins over the weapon in hand, whatever the equip state.
	if (IsValid(OverriddenWeapon))
	{
		return OverriddenWeapon;
	}
	AWeapon* Weapon = CurrentWeapon.Get();
	// The placeholder is reported as null unless the caller asks for it, so most code can treat
	// empty hands as no weapon.
	if (!IsValid(Weapon) || (Weapon == WeaponNoWeapon && !bNoWeaponInsteadOfNull))
	{
		return nullptr;
	}
	return Weapon;
}

bool UWeaponComponent::HasWeaponEquipped() const
{
	const AWeapon* Weapon = CurrentWeapon.Get();
	// Comparing classes as well rules out any other actor of the placeholder's exact class. A
	// weapon still being raised or put away does not count.
	return Weapon && Weapon != WeaponNoWeapon && (!NoWeaponClass || Weapon->GetClass() != NoWeaponClass.Get())
		&& WeaponEquipState == EWeaponEquipState::Equipped && !bNoWeaponMode;
}

float UWeaponComponent::GetCurrentWeaponRange() const
{
	if (IsValid(OverriddenWeapon))
	{
		return OverriddenWeapon->GetWeaponRange();
	}
	// Unlike GetCurrentWeapon, this lets the placeholder answer with its own range; 0 means no
	// weapon actor at all.
	return CurrentWeapon.IsValid() ? CurrentWeapon->GetWeaponRange() : 0.0f;
}
