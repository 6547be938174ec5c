/*
 * Finds the player and shotgun behind a notifying mesh and moves both of their montages to a named
 * section. The notifies call the finder first and jump only when it succeeds.
 */
#include "Characters/AnimNotifies/ShotgunReloadSections.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Player/FPPCharacter.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/ShotgunWeapon.h"

namespace ShotgunReloadSections
{
// These names must match the section names in both the body's and the shotgun's montage.
const FName Loop(TEXT("Loop"));
const FName End(TEXT("End"));

namespace
{
void JumpActiveMontage(UAnimInstance* AnimInstance, FName Section)
{
	if (UAnimMontage* Active = AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr)
	{
		AnimInstance->Montage_JumpToSection(Section, Active);
	}
}
}

AFPPCharacter* FindPlayerHoldingShotgun(const USkeletalMeshComponent* MeshComp, AShotgunWeapon*& OutShotgun)
{
	// Cleared first, so a null result always comes with a null shotgun; callers test one and may
	// use both.
	OutShotgun = nullptr;
	AFPPCharacter* Player = MeshComp ? Cast<AFPPCharacter>(MeshComp->GetOwner()) : nullptr;
	if (!Player || !Player->WeaponComponent)
	{
		return nullptr;
	}
	OutShotgun = Cast<AShotgunWeapon>(Player->WeaponComponent->GetCurrentWeapon());
	return OutShotgun ? Player : nullptr;
}

void JumpBothMeshes(const AFPPCharacter& Player, const AShotgunWeapon& Shotgun, FName Section)
{
	// Each side is handled on its own: one without an anim instance or active montage is skipped,
	// while the other still jumps.
	JumpActiveMontage(UPawnFunctionLibrary::GetAnimInstance(&Player), Section);
	JumpActiveMontage(Shotgun.WeaponMesh ? Shotgun.WeaponMesh->GetAnimInstance() : nullptr, Section);
}
}
