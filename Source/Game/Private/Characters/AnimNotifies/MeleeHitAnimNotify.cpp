/*
 * Strikes with the melee weapon stored in the player's backpack. The weapon component on the owner
 * marks it as a player and gives the backpack lookup its world context.
 */
#include "Characters/AnimNotifies/MeleeHitAnimNotify.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "GameFramework/Actor.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Melee/MeleeWeapon.h"

void UMeleeHitAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	const AActor* Owner = MeshComp->GetOwner();
	const UFPPWeaponComponent* Weapons = Owner ? Owner->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
	const UBackpack* Backpack = Weapons ? UBackpack::GetFromWorldContext(Weapons) : nullptr;
	// An empty melee slot or a weapon of another class casts to null, and no hit is made.
	if (AMeleeWeapon* Melee = Backpack ? Cast<AMeleeWeapon>(Backpack->MeleeWeapon) : nullptr)
	{
		Melee->ExecuteMeleeHit();
	}
}
