#include "Weapons/FPPWeaponComponent.h"

#include "Core/GetComponentByNameOrClass.h"
#include "GameFramework/Character.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Weapon.h"

void UFPPWeaponComponent::ResumeAimingIfRequested()
{
	if (bEquipAnimationPlaying || bMeleePending)
	{
		return;
	}
	if (UAimingComponent* Aiming = GetOwner() ? GetOwner()->FindComponentByClass<UAimingComponent>() : nullptr)
	{
		Aiming->AimState = 0;
	}
	Super::ResumeAimingIfRequested();
}

bool UFPPWeaponComponent::CanStartAiming() const
{
	const ACharacter* Character = Cast<ACharacter>(GetOwner());
	// A weapon locked out of use by no-weapon mode does not aim either.
	if (!Character || bLockedWeaponInactive)
	{
		return false;
	}
	const UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(Character);
	if (!Interaction)
	{
		return true;
	}
	const AWeapon* Weapon = CurrentWeapon.Get();
	return Weapon && !Weapon->bIsReloading && !Interaction->bIsInteracting;
}

void UFPPWeaponComponent::UpdateWeaponSway(float DeltaTime)
{
}

void UFPPWeaponComponent::OnRifleShotTaken()
{
}
