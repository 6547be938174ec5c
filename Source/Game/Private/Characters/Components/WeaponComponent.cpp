#include "Characters/Components/WeaponComponent.h"

#include "Weapons/Weapon.h"

UWeaponComponent::UWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AWeapon* UWeaponComponent::GetCurrentWeapon(bool bAllowNoWeapon) const
{
	AWeapon* Weapon = IsValid(OverriddenWeapon) ? OverriddenWeapon.Get() : CurrentWeapon.Get();
	if (!bAllowNoWeapon && Weapon && Weapon == WeaponNoWeapon)
	{
		return nullptr;
	}
	return IsValid(Weapon) ? Weapon : nullptr;
}

bool UWeaponComponent::HasWeaponEquipped() const
{
	return IsValid(CurrentWeapon) && CurrentWeapon != WeaponNoWeapon && EquipState == EWeaponEquipState::Equipped && !bNoWeaponMode;
}

bool UWeaponComponent::IsShooting() const
{
	const AWeapon* Weapon = GetCurrentWeapon(false);
	return Weapon && Weapon->IsShooting();
}

// Shooting and aiming come with the weapons; the base holder has nothing running to stop.
void UWeaponComponent::StopShooting(bool /*bForce*/)
{
}

void UWeaponComponent::StopAiming()
{
}

void UWeaponComponent::StopAimingAndClearRequest()
{
	bAimRequested = false;
	StopAiming();
}

// The base holder has no switch animation: the swap is immediate.
void UWeaponComponent::EnableNoWeaponMode(bool bEnable, bool /*bInternalNoWeaponMode*/, bool /*bUseSpecialAnimation*/, bool /*bFullyReloaded*/)
{
	if (bEnable)
	{
		if (!bNoWeaponMode)
		{
			WeaponBeforeNoWeaponMode = CurrentWeapon;
		}
		CurrentWeapon = WeaponNoWeapon;
		bNoWeaponMode = true;
		return;
	}
	if (bNoWeaponMode)
	{
		CurrentWeapon = WeaponBeforeNoWeaponMode;
		WeaponBeforeNoWeaponMode = nullptr;
	}
	bNoWeaponMode = false;
}

void UWeaponComponent::SetShootingObstructed(bool bObstructed)
{
	if (bObstructed == bShootingObstructed)
	{
		return;
	}
	bShootingObstructed = bObstructed;
	if (bObstructed && !bCanDamageAllies && IsShooting())
	{
		StopShooting(false);
	}
}

float UWeaponComponent::GetCurrentWeaponRange() const
{
	if (IsValid(OverriddenWeapon))
	{
		return OverriddenWeapon->GetWeaponRange();
	}
	return IsValid(CurrentWeapon) ? CurrentWeapon->GetWeaponRange() : 0.0f;
}

void UWeaponComponent::SwitchWeaponTo(AWeapon* NewWeapon)
{
	WeaponToSwitchTo = IsValid(NewWeapon) ? NewWeapon : WeaponNoWeapon.Get();
}
