/*
 * Passes the moment a shell goes in on to the shotgun found through the animating mesh, but only
 * while that shotgun reports a shell reload in progress.
 */
#include "Characters/AnimNotifies/ShotgunShellInserted.h"

#include "Characters/AnimNotifies/ShotgunReloadSections.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

void UShotgunShellInserted::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	AShotgunWeapon* Shotgun = nullptr;
	if (ShotgunReloadSections::FindPlayerHoldingShotgun(MeshComp, Shotgun) && Shotgun->IsShellReloadInProgress())
	{
		Shotgun->OnShellInsert();
	}
}
