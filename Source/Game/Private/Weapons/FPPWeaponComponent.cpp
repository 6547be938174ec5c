#include "Weapons/FPPWeaponComponent.h"

UFPPWeaponComponent::UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPWeaponComponent::SetWeaponHidden(bool bHide)
{
	// A take-back without a standing request is ignored, so a stray "show" never goes negative.
	WeaponHiddenRequests = bHide ? WeaponHiddenRequests + 1 : FMath::Max(WeaponHiddenRequests - 1, 0);
}
