/*
 * Swaps the owner between two weapon sets by toggling weapon visibility and component activation,
 * then copies the chosen set into the list behind ActiveWeaponList.
 */
#include "Characters/Components/Health/TarvexHealthComponent.h"

#include "Characters/Components/WeaponComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Weapons/Weapon.h"

namespace TarvexHealthComponentPrivate
{
// A weapon component in or out of the fight: its weapon shown or hidden, the component on or off.
void SetWeaponSetActive(const TArray<TObjectPtr<UWeaponComponent>>& WeaponSet, bool bActive)
{
	for (UWeaponComponent* Weapons : WeaponSet)
	{
		if (Weapons == nullptr)
		{
			continue;
		}
		// A component without a current weapon is still switched on or off below.
		if (AWeapon* Weapon = Weapons->GetCurrentWeapon(false))
		{
			Weapon->SetActorHiddenInGame(!bActive);
		}
		if (bActive)
		{
			Weapons->Activate(false);
		}
		else
		{
			Weapons->Deactivate();
		}
	}
}
}

UTarvexHealthComponent::UTarvexHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UTarvexHealthComponent::SwitchWeapons(bool bFirstSet)
{
	using namespace TarvexHealthComponentPrivate;
	const TArray<TObjectPtr<UWeaponComponent>>& Chosen = bFirstSet ? FirstWeaponSet : SecondWeaponSet;
	const TArray<TObjectPtr<UWeaponComponent>>& Other = bFirstSet ? SecondWeaponSet : FirstWeaponSet;
	// Switching off comes first, so a component listed in both sets ends up active.
	SetWeaponSetActive(Other, false);
	SetWeaponSetActive(Chosen, true);
	// Without a list holder, the switch still changes visibility and activation.
	if (ActiveWeaponList != nullptr)
	{
		*ActiveWeaponList = Chosen;
	}
}
