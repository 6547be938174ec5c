#include "Weapons/FPPWeaponComponent.h"

#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Particles/ParticleSystemComponent.h"

#include "Core/GlobalFunctionLibrary.h"
#include "Weapons/Backpack.h"
#include "Weapons/Rifle.h"
#include "Weapons/Weapon.h"

DEFINE_LOG_CATEGORY_STATIC(LogFPPWeaponComponent, Log, All);

UFPPWeaponComponent::UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The player's throw lowers the weapon first.
	bInstantThrowGrenade = false;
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
	if (bEnable && !IsReloading())
	{
		bSpecialUnequip = bUseSpecialAnimation;
	}
	int32& Requests = bInternalNoWeaponMode ? InternalNoWeaponRequests : NoWeaponRequests;
	Requests = bEnable ? Requests + 1 : FMath::Max(Requests - 1, 0);
	if (NoWeaponRequests > 0 || InternalNoWeaponRequests > 0)
	{
		if (CurrentWeapon.IsValid())
		{
			SwitchWeaponTo(nullptr);
		}
		bNoWeaponMode = true;
		return;
	}
	if (!bNoWeaponMode)
	{
		return;
	}
	bNoWeaponMode = false;
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	AWeapon* Back = Backpack ? Backpack->GetCurrentWeapon() : LastActiveWeapon.Get();
	SwitchWeaponTo(Back);
	LastActiveWeapon = nullptr;
	if (bFullyReloaded)
	{
		if (ARifle* Rifle = Cast<ARifle>(Back))
		{
			Rifle->OnMagazineInsert();
		}
	}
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
