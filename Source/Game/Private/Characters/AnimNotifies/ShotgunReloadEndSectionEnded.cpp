/*
 * Reports the end of the reload to the shotgun the player holds, handing over the montage being
 * played.
 */
#include "Characters/AnimNotifies/ShotgunReloadEndSectionEnded.h"

#include "Animation/AnimMontage.h"
#include "Characters/AnimNotifies/ShotgunReloadSections.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

void UShotgunReloadEndSectionEnded::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	AShotgunWeapon* Shotgun = nullptr;
	UAnimMontage* Montage = Cast<UAnimMontage>(Animation);
	// The notify must sit on the montage itself: on a plain sequence the cast gives null and
	// ReloadFinished is not called.
	if (Montage && ShotgunReloadSections::FindPlayerHoldingShotgun(MeshComp, Shotgun))
	{
		Shotgun->ReloadFinished(Montage, false);
	}
}
