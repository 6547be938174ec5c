/*
 * Adds the player's rules to the base weapon component: backpack contents, HUD, aiming, grenades,
 * perks and the mode without a weapon. Most overrides check or prepare something, call the base
 * method, then tidy up. A change of weapon runs through UnequipWeapon, FinishUnequipping,
 * EquipWeapon and FinishEquipping, and the delegates bound to the weapon on the way in are dropped
 * on the way out while CurrentWeapon still names it. Flags such as bMeleePending, bHealPending and
 * bEquipAnimationPlaying are shared by these paths, so a flag left raised blocks actions
 * elsewhere.
 */
#include "Weapons/FPPWeaponComponent.h"

#include "Weapons/Inventory/AmmoItem.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Particles/ParticleSystemComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/AimAssist/SnapCameraModifier.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Melee/GrabWeapon.h"
#include "Weapons/Loot/LootItemsManager.h"
#include "Weapons/Firearms/ShotgunWeapon.h"
#include "Weapons/Melee/SneakKillInterface.h"
#include "Weapons/Melee/SneakKillWeapon.h"

#include "AbilitySystemComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/GameNativeTags.h"
#include "TimerManager.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

DEFINE_LOG_CATEGORY_STATIC(LogFPPWeaponComponent, Log, All);

UFPPWeaponComponent::UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The player's throw lowers the weapon first.
	bInstantThrowGrenade = false;
	AimInSnapSettings = {50.0f, 0.5f, 0.07f};
	ShootingSnapSettings = {16.0f, 10.0f, 0.1f};
	AimingSnapSettings = {2.0f, 1.0f, 0.1f};
	MegnetismSettings = {0.1f, 0.0f, 0.9f};
	GrenadeMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("GrenadeMeshComponent"));
	if (GrenadeMeshComponent)
	{
		// The mesh in the hand is for show only: it starts hidden together with its children and
		// cannot collide.
		GrenadeMeshComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		GrenadeMeshComponent->SetHiddenInGame(true, true);
	}
}

namespace FPPWeaponComponentPrivate
{
// Fire starts above rest at this trigger value and stops at or below it.
constexpr float TriggerAxisThreshold = 0.7f;
// Seconds after the throw input before cooking shows.
constexpr float CookingVisibleAfter = 0.5f;

// Prefers the pointer cached by BeginPlay and searches the owner when that is empty, so it also
// works before play begins. The result can still be null.
UAbilitySystemComponent* OwnerAbilitySystem(const UFPPWeaponComponent* Component)
{
	if (UAbilitySystemComponent* Cached = Component->AbilitySystemComponent.Get())
	{
		return Cached;
	}
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->FindComponentByClass<UAbilitySystemComponent>() : nullptr;
}

UFPPPawnInteractionComponent* OwnerInteraction(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->FindComponentByClass<UFPPPawnInteractionComponent>() : nullptr;
}

// Null for an owner that is not an AFPPCharacter or has no HUD yet, which is why callers test the
// result.
UFPPHudWidget* OwnerHUD(const UActorComponent* Component)
{
	const AFPPCharacter* Character = Cast<AFPPCharacter>(Component->GetOwner());
	return Character ? Character->FPPHUDWidget.Get() : nullptr;
}
}

FGameplayTag UFPPWeaponComponent::NoWeaponModeTag()
{
	return TAG_PlayerState_NoWeaponMode;
}

void UFPPWeaponComponent::OnRegister()
{
	Super::OnRegister();
	AActor* Owner = GetOwner();
	AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner);
	AimingComponent = Owner ? Owner->FindComponentByClass<UAimingComponent>() : nullptr;
	UWorld* World = GetWorld();
	// Only game worlds have a backpack to listen to, so registration in the editor skips this.
	// Registration can happen more than once, hence the unique binding below.
	if (UBackpack* Backpack = World && World->IsGameWorld() ? UGlobalFunctionLibrary::GetBackpack(this) : nullptr)
	{
		Backpack->MeleeWeaponChangedDelegate.AddUniqueDynamic(this, &UFPPWeaponComponent::OnMeleeWeaponChanged);
	}
}

void UFPPWeaponComponent::BeginPlay()
{
	Super::BeginPlay();
	if (TrajectoryParticleComponent && ParticleSystem)
	{
		TrajectoryParticleComponent->SetTemplate(ParticleSystem);
	}
	AActor* Owner = GetOwner();
	PawnInteractionComponent = GetComponentByNameOrClass<UFPPPawnInteractionComponent>(Owner);
	DetectiveModeComponent = GetComponentByNameOrClass<UDetectiveModeComponent>(Owner);
	MovementComponent = GetComponentByNameOrClass<UCharacterMovementComponent>(Owner);
	FirstPersonMesh = GetComponentByNameOrClass<USkeletalMeshComponent>(Owner);
	CameraComponent = GetComponentByNameOrClass<UCameraComponent>(Owner);
	HealthComponent = GetComponentByNameOrClass<UFPPHealthComponent>(Owner);
	CoverComponent = GetComponentByNameOrClass<UFPPCoverComponent>(Owner);
	AbilitySystemComponent = GetComponentByNameOrClass<UAbilitySystemComponent>(Owner);
	// OnRegister has already tried both lookups, but the owner may not have been complete then;
	// only an empty result is looked up again.
	if (!AnimInstance.IsValid())
	{
		AnimInstance = UPawnFunctionLibrary::GetAnimInstance(Owner);
	}
	if (!AimingComponent.IsValid())
	{
		AimingComponent = GetComponentByNameOrClass<UAimingComponent>(Owner);
	}
	if (const USkeletalMeshComponent* Mesh = FirstPersonMesh.Get())
	{
		InitialMeshLocation = Mesh->GetRelativeLocation();
	}
	const AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	if (ULootItemsManager* Loot = State ? State->LootItemsManager.Get() : nullptr)
	{
		Loot->SameWeaponInteraction = SameWeaponInteraction;
		Loot->DifferentWeaponInteraction = DifferentWeaponInteraction;
	}
}

UAnimInstance* UFPPWeaponComponent::GetOwnerAnimInstance()
{
	// The pointer is weak and goes stale when the mesh gets another animation instance, so it is
	// refreshed on demand. Callers still have to handle null.
	if (!AnimInstance.IsValid())
	{
		AnimInstance = UPawnFunctionLibrary::GetAnimInstance(GetOwner());
	}
	return AnimInstance.Get();
}

void UFPPWeaponComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateGrenadeTrajectory();

	AWeapon* Weapon = CurrentWeapon.Get();
	// A weapon that is firing is left alone, so a due reload cannot pull it out of aim in the
	// middle of a burst.
	if (Weapon && !Weapon->IsShooting())
	{
		// A reload that is due takes the weapon out of the aim the player no longer wants or may keep.
		const AWeapon* Held = GetCurrentWeapon();
		if (!bEquipAnimationPlaying && !bMeleePending && ShouldReload() && Held && !Held->bIsReloading && Weapon->bIsAiming
			&& (!StillWantsToAim() || !CanStartAiming() || bStaringAtFriendly))
		{
			StopAiming();
			ResumeAimingIfRequested();
		}
	}
	if (bSneakKillWeaponEquipped)
	{
		UpdateSneakKillCandidate();
	}
	if (bSwayWeapon)
	{
		UpdateWeaponSway(DeltaTime);
	}
}

// Runs every tick while bSneakKillWeaponEquipped is set. A missing candidate, or one whose owner
// lacks the interface, passes false, so the weapon is deactivated as soon as the target is lost.
void UFPPWeaponComponent::UpdateSneakKillCandidate()
{
	ASneakKillWeapon* SneakKill = Cast<ASneakKillWeapon>(CurrentWeapon.Get());
	if (!SneakKill)
	{
		return;
	}
	const UPawnInteractionComponent* Interaction = PawnInteractionComponent.IsValid() ? PawnInteractionComponent.Get() : FPPWeaponComponentPrivate::OwnerInteraction(this);
	const UInteractiveComponent* Candidate = Interaction ? Interaction->CurrentInteractionCandidate.Get() : nullptr;
	const ISneakKillInterface* Target = Candidate ? Cast<ISneakKillInterface>(Candidate->GetOwner()) : nullptr;
	SneakKill->SetSneakKillActive(Target && Target->CanBeSneakKilled(Candidate));
}

void UFPPWeaponComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		// This includes the cooking timer, which could otherwise still broadcast from a component
		// whose play has ended.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

// ---- Shooting ----

void UFPPWeaponComponent::StartShooting()
{
	using namespace FPPWeaponComponentPrivate;
	UFPPHudWidget* HUD = OwnerHUD(this);
	if (HUD && HUD->bWeaponCircleActive)
	{
		// Leaves before bShootInputHeld is set, so a press made while the weapon circle is open is
		// not remembered as held.
		return;
	}
	AWeapon* Weapon = CurrentWeapon.Get();
	const AShotgunWeapon* Shotgun = Cast<AShotgunWeapon>(Weapon);
	if (Weapon && !(Shotgun && Shotgun->IsShootAnimationPlaying()) && !bLockedWeaponInactive && !bMeleePending)
	{
		const AFPPCharacter* Character = OwnerCharacter.IsValid() ? OwnerCharacter.Get() : Cast<AFPPCharacter>(GetOwner());
		UFPPThrowerComponent* Thrower = Character ? Character->FPPThrowerComponent.Get() : nullptr;
		ARifle* Rifle = Cast<ARifle>(Weapon);
		if (Rifle && Rifle->IsOverheated())
		{
			// No shot leaves a hot rifle; the player only hears that it is.
			Rifle->PlayOverheatedShotSound();
		}
		else if (Weapon == WeaponNoWeapon && Thrower && Thrower->IsHoldingTarget())
		{
			// With empty hands and a held target, the shoot input becomes a melee attack on that
			// target.
			TryMeleeAttack(Thrower->HeldReceiver.Get());
		}
		else
		{
			Super::StartShooting();
			if (WeaponEquipState == EWeaponEquipState::Equipped && !bNoWeaponMode && HUD)
			{
				HUD->ShowCombatHUD(true);
			}
		}
	}
	// Set even when no shot was allowed. A press on an overheated rifle plays the sound and raises
	// this flag; if the input is still held when the rifle has cooled, OnRifleOverheatFinished
	// starts the fire.
	bShootInputHeld = true;
}

void UFPPWeaponComponent::StopShooting(bool bImmediately)
{
	// Cleared first, so a rifle that cools down after the release does not start firing by itself.
	bShootInputHeld = false;
	Super::StopShooting(bImmediately);
	ShootingSnapDecrease = 0.0f;
	const AMyPlayerController* Controller = OwnerCharacter.IsValid() ? Cast<AMyPlayerController>(OwnerCharacter->GetController()) : nullptr;
	if (Controller && Controller->PlayerCameraManager && UGlobalFunctionLibrary::IsUsingController(this))
	{
		// Only the plain snap; the timed ones end by themselves.
		if (UCameraModifier* Snap = Controller->PlayerCameraManager->FindCameraModifierByClass(USnapCameraModifier::StaticClass()))
		{
			Controller->PlayerCameraManager->RemoveCameraModifier(Snap);
		}
	}
}

void UFPPWeaponComponent::OnRifleOverheatFinished(ARifle* /*Rifle*/)
{
	if (bShootInputHeld)
	{
		StartShooting();
	}
}

// Turns the analog trigger into one press and one release. The values 0.3, 0.8, 0.9, 0.5 start
// fire once at 0.8, do nothing at 0.9 and stop it once at 0.5, because bTriggerAxisPressed
// remembers which side the trigger is on.
void UFPPWeaponComponent::HandleShootAxis(float Value)
{
	using namespace FPPWeaponComponentPrivate;
	if (bTriggerAxisPressed)
	{
		if (Value <= TriggerAxisThreshold)
		{
			StopShooting(false);
			bTriggerAxisPressed = false;
		}
	}
	else if (Value >= TriggerAxisThreshold)
	{
		StartShooting();
		bTriggerAxisPressed = true;
	}
}

void UFPPWeaponComponent::OnShootingDelayAfterSprintElapsed()
{
	// A shot out of a fall waits a little longer before it leaves.
	const UCharacterMovementComponent* Movement = GetOwner() ? GetOwner()->FindComponentByClass<UCharacterMovementComponent>() : nullptr;
	if (Movement && Movement->IsFalling())
	{
		if (AFPPRifle* Rifle = Cast<AFPPRifle>(GetCurrentWeapon()))
		{
			// Set ahead of the base call below, so a shot released by it already finds the longer
			// delay.
			Rifle->ShootingDelay = FallingShotDelay;
		}
	}
	Super::OnShootingDelayAfterSprintElapsed();
}

void UFPPWeaponComponent::SetWeaponEquipState(EWeaponEquipState NewState)
{
	Super::SetWeaponEquipState(NewState);
	// Sent after the base class has handled the state. SwitchQueuedShootingMode relies on this
	// event to learn that a weapon is ready.
	OnFPPWeaponEquipStateChanged.Broadcast(NewState);
}

// ---- Weapons in and out of hand ----

void UFPPWeaponComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Cached before BeginPlay. StartShooting falls back to a cast of the owner when this pointer
	// is empty.
	OwnerCharacter = Cast<AFPPCharacter>(GetOwner());
	OnWeaponEquipped.AddUniqueDynamic(this, &UFPPWeaponComponent::OnWeaponEquippedCallback);
}

void UFPPWeaponComponent::OnWeaponEquippedCallback(UWeaponComponent* /*WeaponComponent*/, AWeapon* Weapon)
{
	if (Cast<ASneakKillWeapon>(Weapon))
	{
		// Makes TickComponent look for a sneak kill target each frame until UnequipWeapon lowers
		// the flag.
		bSneakKillWeaponEquipped = true;
	}
	if (const ARifle* Rifle = Cast<ARifle>(Weapon))
	{
		if (UWeaponUpgradeComponent* Upgrades = Rifle->WeaponUpgradeComponent)
		{
			// UnequipWeapon removes this binding again, so only the rifle in hand reports its
			// perks here.
			Upgrades->OnWeaponUpgrade.AddUniqueDynamic(this, &UFPPWeaponComponent::OnWeaponUpgrade);
		}
	}
}

void UFPPWeaponComponent::SwitchWeaponTo(AWeapon* NewWeapon)
{
	// Null passes this test on purpose: a switch to null puts the weapon away, as
	// EnableNoWeaponMode does.
	if (IsValid(NewWeapon) && NewWeapon->bIsDisarmed)
	{
		return;
	}
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	// A weapon is added only if the backpack holds none of its class, so picking up a second one
	// of the same class adds no entry here. The class that stands for empty hands is never stored.
	const bool bNewToBackpack = Backpack && IsValid(NewWeapon) && !bBlockBackpackOperations && Backpack->GetItemsOfClassAmount(NewWeapon->GetClass()) == 0
		&& (!NoWeaponClass || NewWeapon->GetClass() != NoWeaponClass.Get());
	if (bNewToBackpack)
	{
		Backpack->AddItemsToBackpack(NewWeapon, 1, true);
		// If adding it has already brought the weapon into hand, there is nothing left to switch.
		if (NewWeapon == CurrentWeapon.Get())
		{
			return;
		}
	}
	else if (Backpack && Backpack->GetLockedWeapon() && Backpack->GetLockedWeapon() != NewWeapon)
	{
		// Null also counts as a different weapon, so a locked weapon is not put away by this
		// route. EnableNoWeaponMode marks it inactive instead.
		return;
	}
	UAimingComponent* Aiming = AimingComponent.Get();
	if (NewWeapon && Aiming && Aiming->AimState != 0 && Aiming->AimState != 4)
	{
		// The aim-out first; the switch follows when it has ended.
		StopAiming();
		// Raised although no equip animation plays yet, to cover the wait for the aim-out.
		// EquipWeapon corrects it once the new weapon comes up.
		bEquipAnimationPlaying = true;
		Aiming->AimState = 4;
		// The new weapon is held weakly because it may be destroyed before the aim-out ends;
		// SwitchAfterAimOut then skips the switch but still resets the aim.
		Aiming->OnAimOutFinished.AddUObject(this, &UFPPWeaponComponent::SwitchAfterAimOut, TWeakObjectPtr<AWeapon>(NewWeapon));
		return;
	}
	// Has to come before the base switch, since it finds the old rifle through CurrentWeapon.
	UnbindFromHeldRifle();
	Super::SwitchWeaponTo(NewWeapon);
	if (Aiming)
	{
		Aiming->ResetAimProgress();
	}
}

void UFPPWeaponComponent::SwitchAfterAimOut(TWeakObjectPtr<AWeapon> NewWeapon)
{
	UnbindFromHeldRifle();
	if (AWeapon* Weapon = NewWeapon.Get())
	{
		// Calls the base method directly, because the checks in SwitchWeaponTo were passed before
		// the wait began.
		Super::SwitchWeaponTo(Weapon);
	}
	if (UAimingComponent* Aiming = AimingComponent.Get())
	{
		Aiming->ResetAimProgress();
		// The binding is meant for one switch. Left in place, the next aim-out would switch to
		// this weapon again.
		Aiming->OnAimOutFinished.Clear();
	}
}

// Cuts both directions set up by EquipWeapon: the rifle listening to this component and this
// component listening to the rifle. A rifle that is put away would otherwise keep reacting.
void UFPPWeaponComponent::UnbindFromHeldRifle()
{
	if (AFPPRifle* Rifle = Cast<AFPPRifle>(CurrentWeapon.Get()))
	{
		OnShootAnimationRestart.RemoveAll(Rifle);
		Rifle->OnShotTaken.RemoveAll(this);
	}
}

void UFPPWeaponComponent::SwitchWeaponAndLock(TSoftClassPtr<AWeapon> LockedWeaponClass)
{
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	UClass* Class = LockedWeaponClass.IsNull() ? nullptr : LockedWeaponClass.LoadSynchronous();
	// An empty reference means unlock, and so does a class that fails to load. The weapon stays in
	// hand; only the lock is lifted, and listeners hear of it only if there was one.
	if (!Class)
	{
		if (Backpack && Backpack->LockedWeapon)
		{
			Backpack->LockedWeapon = nullptr;
			bCanChangeWeapon = true;
			OnWeaponLocked.Broadcast(false);
		}
		return;
	}
	// Spawned before the backpack is touched, so a failed spawn leaves an earlier lock and the
	// current weapon as they were.
	AWeapon* Weapon = SpawnHeldWeapon(Class);
	if (!Weapon)
	{
		return;
	}
	if (Backpack)
	{
		Backpack->CurrentWeapon = Weapon;
		Backpack->LockedWeapon = Weapon;
	}
	Weapon->bStayHiddenInNoWeaponMode = false;
	if (ARifle* Rifle = Cast<ARifle>(Weapon))
	{
		Rifle->OnMagazineInsert();
	}
	// Must be set before FinishUnequipping, which brings up the weapon named here.
	WeaponToSwitchTo = Weapon;
	// Straight into hand, without an unequip animation.
	FinishUnequipping();
	bCanChangeWeapon = false;
	OnWeaponLocked.Broadcast(true);
}

void UFPPWeaponComponent::UnequipWeapon()
{
	// The perk binding is removed before the base call, while CurrentWeapon still points to the
	// rifle that holds it.
	if (const ARifle* Rifle = Cast<ARifle>(CurrentWeapon.Get()))
	{
		if (UWeaponUpgradeComponent* Upgrades = Rifle->WeaponUpgradeComponent)
		{
			Upgrades->OnWeaponUpgrade.RemoveDynamic(this, &UFPPWeaponComponent::OnWeaponUpgrade);
		}
	}
	// Stays true through the whole change until FinishEquipping lowers it.
	bWeaponChanging = true;
	bSneakKillWeaponEquipped = false;
	UnbindFromHeldRifle();
	Super::UnequipWeapon();
	// The special animation requested through EnableNoWeaponMode counts for one unequip only, so
	// it is reset after the base call has had the chance to use it.
	bSpecialUnequip = false;
}

// ---- Shooting modes ----

void UFPPWeaponComponent::CycleShootingMode()
{
	AFPPRifle* Rifle = Cast<AFPPRifle>(GetCurrentWeapon());
	UWeaponUpgradeComponent* Upgrades = Rifle ? Rifle->GetWeaponUpgradeComponent() : nullptr;
	if (!Upgrades)
	{
		return;
	}
	const bool bSingle = Upgrades->IsUpgradeActive(EWeaponUpgrade::SingleShotMode);
	const bool bFullAuto = Upgrades->IsUpgradeActive(EWeaponUpgrade::FullAutoMode);
	const EShootingType Current = Rifle->FPPWeaponConfig.ShootingTypeEnum;
	EShootingType Next = Current;
	// With both perks the order is manual, burst, automatic and back to manual. With only the
	// single shot perk it alternates between burst and manual, with only full auto between burst
	// and automatic, and with neither a rifle in burst mode stays there.
	switch (Current)
	{
	case EShootingType::VE_Manual:
		Next = EShootingType::VE_BurstTime;
		break;
	case EShootingType::VE_BurstTime:
		Next = bFullAuto ? EShootingType::VE_Automatic : (bSingle ? EShootingType::VE_Manual : Current);
		break;
	case EShootingType::VE_Automatic:
		Next = bSingle ? EShootingType::VE_Manual : EShootingType::VE_BurstTime;
		break;
	default:
		break;
	}
	Upgrades->ApplyShootingMode(uint8(Next));
}

void UFPPWeaponComponent::OnWeaponUpgrade(EWeaponUpgrade Perk, bool bActivated)
{
	if (Perk != EWeaponUpgrade::SingleShotMode && Perk != EWeaponUpgrade::FullAutoMode)
	{
		return;
	}
	AFPPRifle* Rifle = Cast<AFPPRifle>(GetCurrentWeapon());
	if (!Rifle)
	{
		return;
	}
	AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	UFPPHudWidget* HUD = FPPWeaponComponentPrivate::OwnerHUD(this);
	if (Rifle->GetWeaponUpgradeComponent())
	{
		// A new perk changes the mode only from burst and only if no perk has done so before;
		// otherwise just the HUD prompt is refreshed and the player's choice is kept.
		if (bActivated)
		{
			// Only the first shooting perk switches the mode by itself.
			if (Rifle->FPPWeaponConfig.ShootingTypeEnum != EShootingType::VE_BurstTime || (State && State->bHasPerkAlreadySwitchedShootingMode))
			{
				if (HUD)
				{
					HUD->UpdateFireModeIconPrompt();
				}
				return;
			}
			if (State)
			{
				State->bHasPerkAlreadySwitchedShootingMode = true;
			}
		}
		else if (State)
		{
			// Losing a perk lets the next one switch by itself again, and the cycle below moves
			// the rifle on. A rifle in automatic mode goes to manual if the single shot perk is
			// active, otherwise to burst.
			State->bHasPerkAlreadySwitchedShootingMode = false;
		}
		CycleShootingMode();
	}
	else
	{
		// Without an upgrade component the switch waits for the weapon to be equipped. The unique
		// binding keeps two perks gained in the meantime from queueing two switches.
		OnFPPWeaponEquipStateChanged.AddUniqueDynamic(this, &UFPPWeaponComponent::SwitchQueuedShootingMode);
	}
	if (HUD)
	{
		HUD->UpdateFireModeIconPrompt();
	}
}

void UFPPWeaponComponent::SwitchQueuedShootingMode(EWeaponEquipState NewState)
{
	AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const AFPPRifle* Rifle = Cast<AFPPRifle>(GetCurrentWeapon());
	// Returning here keeps the binding, so the switch stays queued through unequipping and
	// equipping until a rifle with upgrades is ready.
	if (NewState != EWeaponEquipState::Equipped || !State || !Rifle || !Rifle->GetWeaponUpgradeComponent())
	{
		return;
	}
	CycleShootingMode();
	if (UFPPHudWidget* HUD = FPPWeaponComponentPrivate::OwnerHUD(this))
	{
		HUD->UpdateFireModeIconPrompt();
	}
	State->bHasPerkAlreadySwitchedShootingMode = true;
	// Unbound after one switch; otherwise each later equip would cycle the mode again.
	OnFPPWeaponEquipStateChanged.RemoveDynamic(this, &UFPPWeaponComponent::SwitchQueuedShootingMode);
}

// ---- Reload ----

void UFPPWeaponComponent::Reload()
{
	if (CanReload())
	{
		Super::Reload();
	}
}

bool UFPPWeaponComponent::ShouldReload() const
{
	const ARifle* Rifle = Cast<ARifle>(GetCurrentWeapon());
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	// On top of the base rule, the backpack must hold ammunition for this rifle. Without a
	// backpack the answer is false.
	return Super::ShouldReload() && Rifle && Rifle->AmmoItem && Backpack && Backpack->GetItemsOfClassAmount(Rifle->AmmoItem) > 0;
}

bool UFPPWeaponComponent::CanReload() const
{
	return WeaponEquipState == EWeaponEquipState::Equipped && !bLockedWeaponInactive && !bMeleePending;
}

// ---- Input off and on ----

void UFPPWeaponComponent::OnInputDisabled()
{
	const bool bBlockingHeal = bHealPending && bHealingAddsInteractionBlocker;
	// The comparison is reached only when bBlockingHeal is false, so it amounts to testing
	// bMeleeActionFinished.
	if (bMeleePending || bBlockingHeal || bBlockingHeal != bMeleeActionFinished || WeaponEquipState == EWeaponEquipState::Equipping)
	{
		if (AWeapon* Weapon = CurrentWeapon.Get())
		{
			Weapon->SetActorHiddenInGame(true);
		}
		FinishAction();
		// Saved after FinishAction, which may itself change the state, and before the state
		// becomes Interrupted. OnInputEnabled puts this value back.
		SavedEquipState = WeaponEquipState;
		SetWeaponEquipState(EWeaponEquipState::Interrupted);
		EquipTimer = -1.f;
		ActionTimer = -1.f;
	}
	StopShooting(false);
}

void UFPPWeaponComponent::OnInputEnabled()
{
	SetWeaponEquipState(SavedEquipState);
	if (const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this))
	{
		AWeapon* BackpackWeapon = Backpack->GetCurrentWeapon();
		// If empty hands were waiting as the next weapon, the backpack's current weapon takes
		// their place, both here and in WeaponToSwitchTo.
		if (QueuedWeapon.IsValid() && QueuedWeapon == WeaponNoWeapon)
		{
			QueuedWeapon = BackpackWeapon;
		}
		if (WeaponToSwitchTo.IsValid() && WeaponToSwitchTo == WeaponNoWeapon)
		{
			WeaponToSwitchTo = BackpackWeapon;
		}
	}
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		Weapon->SetActorHiddenInGame(false);
	}
}

// ---- Grenades ----

void UFPPWeaponComponent::ThrowAGrenade()
{
	using namespace FPPWeaponComponentPrivate;
	// Without a backpack (a bare holder) the grenade already set is thrown.
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	if (UseGrabWeaponForHealing())
	{
		// The grab in progress takes the throw input.
		return;
	}
	const bool bHasGrenade = Backpack ? Backpack->GetCurrentGrenadesNum() > 0 && Backpack->GetCurrentGrenade() : GrenadeToSpawn != nullptr;
	UFPPHudWidget* HUD = OwnerHUD(this);
	// Comes before the other refusals, so the player is told about missing grenades even when the
	// throw would be refused for another reason.
	if (!bHasGrenade && HUD)
	{
		HUD->ShowNoOffensiveItem();
	}
	if (bNoWeaponMode || bGrenadeThrowPending || bMeleePending || bHealPending || WeaponEquipState == EWeaponEquipState::Action || !bHasGrenade)
	{
		return;
	}
	if (bWantsToAim)
	{
		StopAimingAndClearRequest();
	}
	if (Backpack)
	{
		// Fixes the choice at the input; SpawnGrenade later consumes one item of exactly this
		// class.
		GrenadeToSpawn = Backpack->GetCurrentGrenade();
	}
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner()))
	{
		Character->bGrenadeInputRaised = true;
	}
	if (UFPPPawnInteractionComponent* Interaction = OwnerInteraction(this))
	{
		// Remembers that a block was added, so ReleaseInteractionBlocker knows there is one to
		// take back when a weapon is equipped again.
		bHoldsInteractionBlocker = true;
		Interaction->AddInteractionBlock();
	}
	Super::ThrowAGrenade();
	if (UWorld* World = GetWorld())
	{
		// StopGrenadeCook clears this timer. A throw released after 0.3 seconds therefore never
		// reports cooking, while one held for 0.8 seconds reports it at 0.5.
		World->GetTimerManager().SetTimer(GrenadeCookTimer, this, &UFPPWeaponComponent::OnGrenadeCookTimer, CookingVisibleAfter, false);
	}
	if (HUD)
	{
		HUD->ShowCombatHUD(true);
	}
}

void UFPPWeaponComponent::OnGrenadeCookTimer()
{
	// Lets StopGrenadeCook send the end event only if the start event went out, so listeners get
	// them in pairs.
	bCookingStartedSent = true;
	OnGrenadeCookingStarted.Broadcast();
}

void UFPPWeaponComponent::StopGrenadeCook()
{
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner()))
	{
		Character->bGrenadeInputRaised = true;
	}
	Super::StopGrenadeCook();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(GrenadeCookTimer);
	}
	if (bCookingStartedSent)
	{
		bCookingStartedSent = false;
		OnGrenadeCookingEnded.Broadcast();
	}
}

AGrenade* UFPPWeaponComponent::SpawnGrenade()
{
	// The item is paid for when the grenade spawns, not at the input, so a throw that ends earlier
	// costs nothing. With infinite ammunition it is neither consumed nor hidden in the hand.
	if (!AWeapon::IsInfiniteAmmoConsoleVariableSet())
	{
		if (UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this))
		{
			Backpack->ConsumeItems(GrenadeToSpawn, 1);
		}
		HideGrenadeInHand();
	}
	return Super::SpawnGrenade();
}

void UFPPWeaponComponent::HideGrenadeInHand()
{
	if (GrenadeMeshComponent)
	{
		GrenadeMeshComponent->SetHiddenInGame(true, true);
	}
}

void UFPPWeaponComponent::ReleaseInteractionBlocker()
{
	UFPPPawnInteractionComponent* Interaction = FPPWeaponComponentPrivate::OwnerInteraction(this);
	// With the flag unset nothing is taken back, so an equip that follows no throw does not lower
	// the block count.
	if (!bHoldsInteractionBlocker || !Interaction)
	{
		return;
	}
	Interaction->RemoveInteractionBlock();
	bHoldsInteractionBlocker = Interaction->AreInteractionsBlocked();
}

void UFPPWeaponComponent::EquipWeapon()
{
	using namespace FPPWeaponComponentPrivate;
	AWeapon* Weapon = CurrentWeapon.Get();
	// Tested before the base call, which can change the state. The HUD is thus refreshed only when
	// a weapon comes up from Unequipped.
	if (Weapon && WeaponEquipState == EWeaponEquipState::Unequipped)
	{
		if (UFPPHudWidget* HUD = OwnerHUD(this))
		{
			HUD->OnWeaponChanged();
			HUD->UpdateFireModeIconPrompt();
		}
	}
	Super::EquipWeapon();
	if (AFPPRifle* Rifle = Cast<AFPPRifle>(CurrentWeapon.Get()))
	{
		// These delegates accept the same binding twice, so old ones are removed first; otherwise
		// equipping the same rifle again would handle each shot twice.
		OnShootAnimationRestart.RemoveAll(Rifle);
		OnShootAnimationRestart.AddUObject(Rifle, &AFPPRifle::OnShootAnimationRestart);
		Rifle->OnShotTaken.RemoveAll(this);
		Rifle->OnShotTaken.AddUObject(this, &UFPPWeaponComponent::OnRifleShotTaken);
	}
	// A heal in progress keeps interactions blocked even though a weapon is coming up.
	if (!bHealPending)
	{
		ReleaseInteractionBlocker();
	}
	UAnimInstance* Animation = GetOwnerAnimInstance();
	const UAnimMontage* Active = Animation ? Animation->GetCurrentActiveMontage() : nullptr;
	// Read again because the base call may have put another weapon in hand.
	Weapon = CurrentWeapon.Get();
	if (Weapon && Active && (Active == Weapon->EquipAnim.Pawn1P || Active == Weapon->EquipAnim.Pawn3P))
	{
		bEquipAnimationPlaying = true;
		FOnMontageEnded Ended;
		Ended.BindUObject(this, &UFPPWeaponComponent::OnEquipMontageEnded);
		// The end delegate fires for an interrupted montage as well as a completed one, so the
		// flag is lowered either way.
		Animation->Montage_SetEndDelegate(Ended, const_cast<UAnimMontage*>(Active));
	}
	else
	{
		// Nothing will end an equip animation that does not play (a switch held back for the
		// aim-out raised the flag): the weapon would never aim or swing again.
		bEquipAnimationPlaying = false;
	}
}

void UFPPWeaponComponent::OnEquipMontageEnded(UAnimMontage* /*Montage*/, bool /*bInterrupted*/)
{
	bEquipAnimationPlaying = false;
	ResumeAimingIfRequested();
}

void UFPPWeaponComponent::FinishEquipping()
{
	Super::FinishEquipping();
	if (AWeapon* Weapon = CurrentWeapon.Get())
	{
		// The weapon keeps these callbacks and may outlive this component, so they hold it weakly
		// and do nothing once it is gone.
		TWeakObjectPtr<UFPPWeaponComponent> WeakThis(this);
		Weapon->ReloadStartedCallback.BindLambda([WeakThis] {
			if (UFPPWeaponComponent* Holder = WeakThis.Get())
			{
				Holder->bIsReloading = true;
				Holder->OnReloadStarted.Broadcast();
			}
		});
		Weapon->ReloadFinishedCallback.BindLambda([WeakThis] {
			if (UFPPWeaponComponent* Holder = WeakThis.Get())
			{
				Holder->bIsReloading = false;
			}
		});
	}
	bMeleeActionFinished = false;
	bWeaponChanging = false;
	if (ARifle* Rifle = Cast<ARifle>(CurrentWeapon.Get()); Rifle && Rifle->CanOverheat())
	{
		// Removed before it is added, so equipping the same rifle repeatedly leaves one binding
		// and one restart of fire per cooldown.
		Rifle->OnCriticalOverheatFinished.RemoveAll(this);
		Rifle->OnCriticalOverheatFinished.AddUObject(this, &UFPPWeaponComponent::OnRifleOverheatFinished);
	}
	const AWeapon* Held = GetCurrentWeapon(false);
	UE_LOG(LogFPPWeaponComponent, Display, TEXT("%s holds %s"), GetOwner() ? *GetOwner()->GetName() : TEXT("nobody"),
		Held ? *Held->GetName() : TEXT("no weapon"));
}

void UFPPWeaponComponent::EnableNoWeaponMode(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded)
{
	using namespace FPPWeaponComponentPrivate;
	if (bEnable && !bIsReloading)
	{
		bSpecialUnequip = bUseSpecialAnimation;
	}
	int32& Requests = bInternalNoWeaponMode ? InternalNoWeaponRequests : NoWeaponRequests;
	// Requests are counted separately for internal and other callers. After two enabling calls one
	// disabling call leaves 1 and the mode stays on; a disabling call at 0 stays at 0.
	Requests = bEnable ? Requests + 1 : FMath::Max(Requests - 1, 0);
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	AWeapon* Locked = Backpack ? Backpack->GetLockedWeapon() : nullptr;
	UFPPHudWidget* HUD = OwnerHUD(this);
	UAbilitySystemComponent* Abilities = OwnerAbilitySystem(this);
	// Either counter keeps the mode on, so a disabling call also ends up here while other requests
	// remain.
	if (NoWeaponRequests > 0 || InternalNoWeaponRequests > 0)
	{
		if (CurrentWeapon.IsValid())
		{
			if (Locked)
			{
				// A locked weapon stays in hand, but it is out of use until the mode ends.
				bLockedWeaponInactive = true;
				Locked->SetActorHiddenInGame(false);
			}
			else
			{
				SwitchWeaponTo(nullptr);
			}
		}
		bNoWeaponMode = true;
		// Set by EnableNoWeaponModeInternal: the ammunition display is then frozen in place
		// instead of the combat HUD being hidden.
		if (bShootingBlocked)
		{
			if (HUD)
			{
				HUD->bBlockWeaponAmmoChange = true;
			}
		}
		else if (HUD)
		{
			HUD->ShowCombatHUD(false);
		}
		// Added once however many requests there are.
		if (Abilities && !Abilities->HasMatchingGameplayTag(NoWeaponModeTag()))
		{
			Abilities->AddLooseGameplayTag(NoWeaponModeTag());
		}
		return;
	}
	if (!bNoWeaponMode)
	{
		return;
	}
	const AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	if (UFPPThrowerComponent* Thrower = Character ? Character->FPPThrowerComponent.Get() : nullptr)
	{
		// The request count has already dropped, but bNoWeaponMode stays true. A later disabling
		// call is held at 0 by the clamp and can then finish the job.
		if (Thrower->IsHoldingObject())
		{
			// The mode ends when the throw does.
			Thrower->bEnableNoWeaponModeAfterThrow = true;
			return;
		}
	}
	bNoWeaponMode = false;
	// Without a backpack, the weapon remembered in LastActiveWeapon is brought back.
	AWeapon* Back = Backpack ? Backpack->GetCurrentWeapon() : LastActiveWeapon.Get();
	if (Locked)
	{
		bLockedWeaponInactive = false;
		Locked->SetActorHiddenInGame(false);
	}
	else
	{
		SwitchWeaponTo(Back);
	}
	LastActiveWeapon = nullptr;
	if (HUD)
	{
		// A display frozen for a moment of the player's own would otherwise stay frozen.
		HUD->bBlockWeaponAmmoChange = false;
		HUD->ShowCombatHUD(true);
	}
	if (bFullyReloaded)
	{
		if (ARifle* Rifle = Cast<ARifle>(Back))
		{
			Rifle->OnMagazineInsert();
		}
	}
	if (ARifle* Rifle = Cast<ARifle>(Locked ? Locked : Back); Rifle && Rifle->bCanUseLaser)
	{
		Rifle->SetUpLaser();
	}
	if (Abilities)
	{
		// Removes the tag's whole count, so copies added elsewhere cannot leave it standing after
		// the mode has ended.
		Abilities->RemoveLooseGameplayTag(NoWeaponModeTag(), Abilities->GetTagCount(NoWeaponModeTag()));
	}
}

void UFPPWeaponComponent::EnableNoWeaponModeInternal(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded)
{
	// The earlier value is restored rather than false, so a nested call does not lift the block of
	// the outer one.
	const bool bWasBlocked = bShootingBlocked;
	bShootingBlocked = true;
	EnableNoWeaponMode(bEnable, bInternalNoWeaponMode, bUseSpecialAnimation, bFullyReloaded);
	bShootingBlocked = bWasBlocked;
}

void UFPPWeaponComponent::InstantReequipWeapon()
{
	if (!WeaponToSwitchTo.IsValid())
	{
		// The queued weapon is the fallback; with neither set, nothing is touched and the current
		// weapon stays.
		WeaponToSwitchTo = QueuedWeapon;
	}
	if (!WeaponToSwitchTo.IsValid())
	{
		return;
	}
	UnequipWeapon();
	FinishUnequipping();
	// FinishUnequipping may already have begun the equip. Calling EquipWeapon then would run it
	// twice.
	if (WeaponEquipState != EWeaponEquipState::Equipping)
	{
		EquipWeapon();
	}
	FinishEquipping();
}

// Counts requests, so hiding twice and showing once leaves 1 and the weapon is still meant to be
// hidden.
void UFPPWeaponComponent::SetWeaponHidden(bool bHide)
{
	// A take-back without a standing request is ignored, so a stray "show" never goes negative.
	WeaponHiddenRequests = bHide ? WeaponHiddenRequests + 1 : FMath::Max(WeaponHiddenRequests - 1, 0);
}

void UFPPWeaponComponent::DisarmPlayer(bool bDisarm, AWeapon* Weapon, AWeapon* AlternativeWeapon)
{
	// Through the switch, so the weapon in hand goes away and the other one comes with its animations.
	SwitchWeaponTo(bDisarm ? AlternativeWeapon : Weapon);
	// Sent whatever became of the switch, which can be refused or held back for the aim-out, so
	// listeners should not expect the other weapon to be in hand yet.
	OnPlayerDisarm.Broadcast(bDisarm);
}

void UFPPWeaponComponent::SetTrajectoryParticleComponent(UParticleSystemComponent* Component)
{
	TrajectoryParticleComponent = Component;
	if (Component)
	{
		// Keeps the trajectory from playing as soon as the component is activated by default.
		// BeginPlay hands over ParticleSystem as its template, which works only for a component
		// set before then.
		Component->bAutoActivate = false;
	}
}
