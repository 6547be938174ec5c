#include "Weapons/FPPWeaponComponent.h"

#include "Player/FPPCharacter.h"
#include "Player/FPPCoverComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Particles/ParticleSystemComponent.h"

#include "Weapons/Weapon.h"

UFPPWeaponComponent::UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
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

void UFPPWeaponComponent::InstantReequipWeapon()
{
	AWeapon* Target = WeaponToSwitchTo.Get();
	if (!IsValid(Target))
	{
		return;
	}
	CurrentWeapon = Target;
	WeaponToSwitchTo = nullptr;
	EquipState = EWeaponEquipState::Equipped;
}
