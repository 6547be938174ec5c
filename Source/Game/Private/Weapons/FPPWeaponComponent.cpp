#include "Weapons/FPPWeaponComponent.h"

#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Particles/ParticleSystemComponent.h"

#include "AbilitySystemComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/FPPThrowerComponent.h"
#include "Player/FPPMovementComponent.h"
#include "TimerManager.h"
#include "Weapons/FPPRifle.h"
#include "Weapons/Grenade.h"
#include "Weapons/WeaponUpgradeComponent.h"
#include "Core/MyGameState.h"
#include "Weapons/Backpack.h"
#include "Weapons/Rifle.h"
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

UAbilitySystemComponent* OwnerAbilitySystem(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->FindComponentByClass<UAbilitySystemComponent>() : nullptr;
}

UPawnInteractionComponent* OwnerInteraction(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	return Owner ? Owner->FindComponentByClass<UPawnInteractionComponent>() : nullptr;
}

UFPPHudWidget* OwnerHUD(const UActorComponent* Component)
{
	const AFPPCharacter* Character = Cast<AFPPCharacter>(Component->GetOwner());
	return Character ? Character->FPPHUDWidget.Get() : nullptr;
}
}

FGameplayTag UFPPWeaponComponent::NoWeaponModeTag()
{
	static const FGameplayTag Tag = UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("PlayerState.NoWeaponMode"));
	return Tag;
}

void UFPPWeaponComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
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
		return;
	}
	AWeapon* Weapon = GetCurrentWeapon();
	if (Weapon && !bLockedWeaponInactive && !bMeleePending)
	{
		Super::StartShooting();
		if (WeaponEquipState == EWeaponEquipState::Equipped && !bNoWeaponMode && HUD)
		{
			HUD->ShowCombatHUD(true);
		}
	}
	bShootInputHeld = true;
}

void UFPPWeaponComponent::StopShooting(bool bImmediately)
{
	bShootInputHeld = false;
	Super::StopShooting(bImmediately);
	ShootingSnapDecrease = 0.0f;
}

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
			Rifle->PreShotDelay = FallingShotDelay;
		}
	}
	Super::OnShootingDelayAfterSprintElapsed();
}

void UFPPWeaponComponent::SetWeaponEquipState(EWeaponEquipState NewState)
{
	Super::SetWeaponEquipState(NewState);
	OnFPPWeaponEquipStateChanged.Broadcast(NewState);
}

// ---- Weapons in and out of hand ----

void UFPPWeaponComponent::InitializeComponent()
{
	Super::InitializeComponent();
	OnWeaponEquipped.AddUniqueDynamic(this, &UFPPWeaponComponent::OnWeaponEquippedCallback);
}

void UFPPWeaponComponent::OnWeaponEquippedCallback(UWeaponComponent* /*WeaponComponent*/, AWeapon* Weapon)
{
	if (const AFPPRifle* Rifle = Cast<AFPPRifle>(Weapon))
	{
		if (UWeaponUpgradeComponent* Upgrades = Rifle->GetWeaponUpgradeComponent())
		{
			Upgrades->OnWeaponUpgrade.AddUniqueDynamic(this, &UFPPWeaponComponent::OnWeaponUpgrade);
		}
	}
}

void UFPPWeaponComponent::SwitchWeaponTo(AWeapon* NewWeapon)
{
	if (IsValid(NewWeapon) && NewWeapon->bIsDisarmed)
	{
		return;
	}
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	const bool bNewToBackpack = Backpack && IsValid(NewWeapon) && !bBlockBackpackOperations && Backpack->GetItemsOfClassAmount(NewWeapon->GetClass()) == 0
		&& (!NoWeaponClass || NewWeapon->GetClass() != NoWeaponClass.Get());
	if (bNewToBackpack)
	{
		Backpack->AddItemsToBackpack(NewWeapon, 1, true);
		if (NewWeapon == CurrentWeapon.Get())
		{
			return;
		}
	}
	else if (Backpack && Backpack->GetLockedWeapon() && Backpack->GetLockedWeapon() != NewWeapon)
	{
		return;
	}
	Super::SwitchWeaponTo(NewWeapon);
}

void UFPPWeaponComponent::SwitchWeaponAndLock(TSoftClassPtr<AWeapon> LockedWeaponClass)
{
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	UClass* Class = LockedWeaponClass.IsNull() ? nullptr : LockedWeaponClass.LoadSynchronous();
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
	WeaponToSwitchTo = Weapon;
	// Straight into hand, without an unequip animation.
	FinishUnequipping();
	bCanChangeWeapon = false;
	OnWeaponLocked.Broadcast(true);
}

void UFPPWeaponComponent::UnequipWeapon()
{
	if (const AFPPRifle* Rifle = Cast<AFPPRifle>(CurrentWeapon.Get()))
	{
		if (UWeaponUpgradeComponent* Upgrades = Rifle->GetWeaponUpgradeComponent())
		{
			Upgrades->OnWeaponUpgrade.RemoveDynamic(this, &UFPPWeaponComponent::OnWeaponUpgrade);
		}
	}
	bWeaponChanging = true;
	bSneakKillWeaponEquipped = false;
	Super::UnequipWeapon();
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
	Upgrades->ApplyShootingMode(Next);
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
	if (Rifle->GetWeaponUpgradeComponent())
	{
		if (bActivated)
		{
			// Only the first shooting perk switches the mode by itself.
			if (Rifle->FPPWeaponConfig.ShootingTypeEnum != EShootingType::VE_BurstTime || (State && State->bHasPerkAlreadySwitchedShootingMode))
			{
				return;
			}
			if (State)
			{
				State->bHasPerkAlreadySwitchedShootingMode = true;
			}
		}
		else if (State)
		{
			State->bHasPerkAlreadySwitchedShootingMode = false;
		}
		CycleShootingMode();
	}
	else
	{
		OnFPPWeaponEquipStateChanged.AddUniqueDynamic(this, &UFPPWeaponComponent::SwitchQueuedShootingMode);
	}
}

void UFPPWeaponComponent::SwitchQueuedShootingMode(EWeaponEquipState NewState)
{
	AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(this);
	const AFPPRifle* Rifle = Cast<AFPPRifle>(GetCurrentWeapon());
	if (NewState != EWeaponEquipState::Equipped || !State || !Rifle || !Rifle->GetWeaponUpgradeComponent())
	{
		return;
	}
	CycleShootingMode();
	State->bHasPerkAlreadySwitchedShootingMode = true;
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

bool UFPPWeaponComponent::CanReload() const
{
	return WeaponEquipState == EWeaponEquipState::Equipped && !bLockedWeaponInactive && !bMeleePending;
}

// ---- Input off and on ----

void UFPPWeaponComponent::OnInputDisabled()
{
	const bool bBlockingHeal = bHealPending && bHealingAddsInteractionBlocker;
	if (bMeleePending || bBlockingHeal || bBlockingHeal != bMeleeActionFinished || WeaponEquipState == EWeaponEquipState::Equipping)
	{
		if (AWeapon* Weapon = CurrentWeapon.Get())
		{
			Weapon->SetActorHiddenInGame(true);
		}
		FinishAction();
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
	const bool bHasGrenade = Backpack ? Backpack->GetCurrentGrenadesNum() > 0 && Backpack->GetCurrentGrenade() : GrenadeToSpawn != nullptr;
	UFPPHudWidget* HUD = OwnerHUD(this);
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
		GrenadeToSpawn = Backpack->GetCurrentGrenade();
	}
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner()))
	{
		Character->bGrenadeInputRaised = true;
	}
	if (UPawnInteractionComponent* Interaction = OwnerInteraction(this))
	{
		bHoldsInteractionBlocker = true;
		++Interaction->InteractionBlockerCount;
	}
	Super::ThrowAGrenade();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(GrenadeCookTimer, this, &UFPPWeaponComponent::OnGrenadeCookTimer, CookingVisibleAfter, false);
	}
	if (HUD)
	{
		HUD->ShowCombatHUD(true);
	}
}

void UFPPWeaponComponent::OnGrenadeCookTimer()
{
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
	if (!AWeapon::IsInfiniteAmmoEnabled())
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
	UPawnInteractionComponent* Interaction = FPPWeaponComponentPrivate::OwnerInteraction(this);
	if (!bHoldsInteractionBlocker || !Interaction)
	{
		return;
	}
	Interaction->InteractionBlockerCount = FMath::Max(Interaction->InteractionBlockerCount - 1, 0);
	bHoldsInteractionBlocker = Interaction->InteractionBlockerCount > 0;
}

void UFPPWeaponComponent::FinishEquipping()
{
	Super::FinishEquipping();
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
	Requests = bEnable ? Requests + 1 : FMath::Max(Requests - 1, 0);
	UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	AWeapon* Locked = Backpack ? Backpack->GetLockedWeapon() : nullptr;
	UFPPHudWidget* HUD = OwnerHUD(this);
	UAbilitySystemComponent* Abilities = OwnerAbilitySystem(this);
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
		if (!bShootingBlocked && HUD)
		{
			HUD->ShowCombatHUD(false);
		}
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
		if (Thrower->IsHoldingObject())
		{
			// The mode ends when the throw does.
			Thrower->bEnableNoWeaponModeAfterThrow = true;
			return;
		}
	}
	bNoWeaponMode = false;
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
		HUD->ShowCombatHUD(true);
	}
	if (bFullyReloaded)
	{
		if (ARifle* Rifle = Cast<ARifle>(Back))
		{
			Rifle->OnMagazineInsert();
		}
	}
	if (Abilities)
	{
		Abilities->RemoveLooseGameplayTag(NoWeaponModeTag(), Abilities->GetTagCount(NoWeaponModeTag()));
	}
}

void UFPPWeaponComponent::EnableNoWeaponModeInternal(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded)
{
	const bool bWasBlocked = bShootingBlocked;
	bShootingBlocked = true;
	EnableNoWeaponMode(bEnable, bInternalNoWeaponMode, bUseSpecialAnimation, bFullyReloaded);
	bShootingBlocked = bWasBlocked;
}

void UFPPWeaponComponent::InstantReequipWeapon()
{
	if (!WeaponToSwitchTo.IsValid())
	{
		WeaponToSwitchTo = QueuedWeapon;
	}
	if (!WeaponToSwitchTo.IsValid())
	{
		return;
	}
	UnequipWeapon();
	FinishUnequipping();
	if (WeaponEquipState != EWeaponEquipState::Equipping)
	{
		EquipWeapon();
	}
	FinishEquipping();
}

void UFPPWeaponComponent::SetWeaponHidden(bool bHide)
{
	// A take-back without a standing request is ignored, so a stray "show" never goes negative.
	WeaponHiddenRequests = bHide ? WeaponHiddenRequests + 1 : FMath::Max(WeaponHiddenRequests - 1, 0);
}

void UFPPWeaponComponent::DisarmPlayer(bool bDisarm, AWeapon* Weapon, AWeapon* AlternativeWeapon)
{
	CurrentWeapon = bDisarm ? AlternativeWeapon : Weapon;
	OnPlayerDisarm.Broadcast(bDisarm);
}

void UFPPWeaponComponent::HideWeaponWhenLookingAtFriendly(float DeltaTime)
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	if (Character == nullptr)
	{
		return;
	}
	const UFPPCoverComponent* Cover = Character->CoverComponent;
	if (Cover != nullptr && Character->IsAimingAtFriendly(Cover->MaxDistanceToFriendly))
	{
		FriendlyStareTime += DeltaTime;
	}
	else if (Character->HealthComponent == nullptr || Character->HealthComponent->IsAlive())
	{
		FriendlyStareTime = 0.0f;
		bStaringAtFriendly = false;
	}
	if (FriendlyStareTime > LookAtFriendlyTimeBeforeHidingWeapon)
	{
		bStaringAtFriendly = true;
	}
}

void UFPPWeaponComponent::SetTrajectoryParticleComponent(UParticleSystemComponent* Component)
{
	TrajectoryParticleComponent = Component;
	if (Component)
	{
		Component->bAutoActivate = false;
	}
}
