/*
 * Moves the reload from its opening section into the loop, on the player and the shotgun together.
 * If the owner is not a player holding a shotgun, no montage is touched.
 */
#include "Characters/AnimNotifies/ShotgunReloadDefaultSectionEned.h"

#include "Characters/AnimNotifies/ShotgunReloadSections.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

void UShotgunReloadDefaultSectionEned::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	AShotgunWeapon* Shotgun = nullptr;
	if (const AFPPCharacter* Player = ShotgunReloadSections::FindPlayerHoldingShotgun(MeshComp, Shotgun))
	{
		ShotgunReloadSections::JumpBothMeshes(*Player, *Shotgun, ShotgunReloadSections::Loop);
	}
}
