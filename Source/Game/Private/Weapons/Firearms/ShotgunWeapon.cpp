#include "Weapons/Firearms/ShotgunWeapon.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"

AShotgunWeapon::AShotgunWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AShotgunWeapon::ReloadFinished(UAnimMontage* /*animMontage*/, bool /*bInterrupted*/)
{
	bShellReloadInProgress = false;
}

bool AShotgunWeapon::IsShootAnimationPlaying() const
{
	const UAnimInstance* MeshAnimation = WeaponMesh ? WeaponMesh->GetAnimInstance() : nullptr;
	return MeshAnimation && WeaponMeshShootAnim && MeshAnimation->Montage_IsPlaying(WeaponMeshShootAnim);
}
