/*
 * Turns damage on for the held enemy melee weapon at the start of the window and off at its end.
 * The weapon is remembered in between, so begin and end act on the same one.
 */
#include "Characters/AnimNotifies/MeleeWeaponAttackNotifyState.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/Actor.h"
#include "Weapons/Melee/AIMeleeWeapon.h"

void UMeleeWeaponAttackNotifyState::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, float /*TotalDuration*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	const AActor* Owner = MeshComp->GetOwner();
	const UWeaponComponent* Weapons = Owner ? Owner->FindComponentByClass<UWeaponComponent>() : nullptr;
	if (!Weapons)
	{
		return;
	}
	// Any other weapon leaves nothing to close at the end.
	MeleeWeapon = Cast<AAIMeleeWeapon>(Weapons->GetCurrentWeapon(true));
	if (AAIMeleeWeapon* Weapon = MeleeWeapon.Get())
	{
		Weapon->ActivateDamaging();
	}
}

void UMeleeWeaponAttackNotifyState::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	// The remembered weapon is used, not the one held now, so switching weapons mid-window still
	// closes the right one. A weapon destroyed meanwhile reads as null and is skipped.
	if (AAIMeleeWeapon* Weapon = MeleeWeapon.Get())
	{
		Weapon->DeactivateDamaging();
	}
}
