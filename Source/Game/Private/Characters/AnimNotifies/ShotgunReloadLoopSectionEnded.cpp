#include "Characters/AnimNotifies/ShotgunReloadLoopSectionEnded.h"

#include "Characters/AnimNotifies/ShotgunReloadSections.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

void UShotgunReloadLoopSectionEnded::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	AShotgunWeapon* Shotgun = nullptr;
	const AFPPCharacter* Player = ShotgunReloadSections::FindPlayerHoldingShotgun(MeshComp, Shotgun);
	// While shells are still to go in, the section's own link loops it once more.
	if (Player && !Shotgun->IsShellReloadInProgress())
	{
		ShotgunReloadSections::JumpBothMeshes(*Player, *Shotgun, ShotgunReloadSections::End);
	}
}
