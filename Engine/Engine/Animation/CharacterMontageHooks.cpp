/*
 * Fills the callbacks in FCharacterAnimationHooks that let a character play, stop and query
 * montages. Each callback first looks up the anim instance through the character's mesh, and
 * without one it plays nothing, stops nothing or returns null. No state is kept here between
 * calls.
 */
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterAnimationHooks.h"

// A character's montage calls play on its mesh's anim instance; installed when the program starts.

namespace CharacterMontageHooksPrivate
{
UAnimInstance* GetCharacterAnimInstance(const ACharacter& Character)
{
	const USkeletalMeshComponent* Mesh = Character.GetMesh();
	return Mesh ? Mesh->GetAnimInstance() : nullptr;
}

struct FInstaller
{
	FInstaller()
	{
		FCharacterAnimationHooks& Hooks = FCharacterAnimationHooks::Get();
		Hooks.PlayAnimMontage = [](ACharacter& Character, UAnimMontage* Montage, float PlayRate, FName StartSectionName) -> float
		{
			UAnimInstance* AnimInstance = GetCharacterAnimInstance(Character);
			if (AnimInstance == nullptr || Montage == nullptr)
			{
				return 0.f;
			}
			const float Duration = AnimInstance->Montage_Play(Montage, PlayRate);
			// The jump needs a montage that has started, so it comes after Montage_Play and is
			// skipped when that reports no duration.
			if (Duration > 0.f && StartSectionName != NAME_None)
			{
				AnimInstance->Montage_JumpToSection(StartSectionName, Montage);
			}
			return Duration;
		};
		Hooks.StopAnimMontage = [](ACharacter& Character, UAnimMontage* Montage)
		{
			UAnimInstance* AnimInstance = GetCharacterAnimInstance(Character);
			// A null Montage means whichever montage is active now.
			UAnimMontage* MontageToStop = Montage ? Montage : (AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr);
			if (AnimInstance && MontageToStop && AnimInstance->Montage_IsPlaying(MontageToStop))
			{
				AnimInstance->Montage_Stop(MontageToStop->GetDefaultBlendOutTime(), MontageToStop);
			}
		};
		Hooks.GetCurrentMontage = [](const ACharacter& Character) -> UAnimMontage*
		{
			const UAnimInstance* AnimInstance = GetCharacterAnimInstance(Character);
			return AnimInstance ? AnimInstance->GetCurrentActiveMontage() : nullptr;
		};
	}
};

// Constructing this object is what installs the callbacks; nothing else refers to it, so removing
// it leaves the hooks unset.
const FInstaller Installer;
}
