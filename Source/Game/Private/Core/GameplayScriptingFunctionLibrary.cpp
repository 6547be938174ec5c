/*
 * Starts scripted animations on characters and forced shooting on AI pawns, keeping nothing
 * between calls. Both animation calls reach the character's anim instance through one helper that
 * accepts a null character. PlayAnimationOnCharacter then picks the route by that instance's
 * class: the layered call for UFriendlyAiAnimInstance, a slot montage for other classes. A
 * rejected request is reported only by a default-constructed return record.
 */
#include "Core/GameplayScriptingFunctionLibrary.h"

#include "AI/BaseAIController.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/ALSAnimationPreset.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

namespace GameplayScriptingPrivate
{
UAnimInstance* GetMeshAnimInstance(const ACharacter* NPC)
{
	const USkeletalMeshComponent* Mesh = NPC ? NPC->GetMesh() : nullptr;
	return Mesh ? Mesh->GetAnimInstance() : nullptr;
}
}

FPlayAnimOnCharacterReturnValues UGameplayScriptingFunctionLibrary::PlayAnimationOnALSCharacter(ACharacter* NPC,
	TSubclassOf<UALSAnimationPreset> AnimationPreset, UAnimSequenceBase* OverlayAnim, UAnimSequenceBase* PostOverlayAnim, UAnimSequenceBase* BaseAnim,
	float BlendInTime, float BlendOutTime, bool bLoopAnimation, float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority,
	float AnimationStartTime)
{
	if (!NPC || !AnimationPreset)
	{
		return FPlayAnimOnCharacterReturnValues();
	}
	// This is the class default object, shared by all users of the preset class, so changing it
	// here would change the preset for them too.
	UALSAnimationPreset* Preset = AnimationPreset->GetDefaultObject<UALSAnimationPreset>();
	UFriendlyAiAnimInstance* AnimInstance = Cast<UFriendlyAiAnimInstance>(GameplayScriptingPrivate::GetMeshAnimInstance(NPC));
	// One of the two layers is enough. BaseAnim alone is not, and a null BaseAnim is passed on as
	// it is.
	if (!Preset || !AnimInstance || (!OverlayAnim && !PostOverlayAnim))
	{
		return FPlayAnimOnCharacterReturnValues();
	}
	return AnimInstance->PlayAnimation(Preset, OverlayAnim, PostOverlayAnim, BaseAnim, BlendInTime, BlendOutTime, bLoopAnimation, BlendOutTriggerTime,
		AnimationPriority, AnimationStartTime);
}

FPlayAnimOnCharacterReturnValues UGameplayScriptingFunctionLibrary::PlayAnimationOnCharacter(ACharacter* NPC, UAnimSequenceBase* AnimationToPlay,
	FName SlotName, TSubclassOf<UALSAnimationPreset> AnimationPreset, float BlendInTime, float BlendOutTime, ELayeredAnimationPriority AnimationPriority)
{
	UAnimInstance* AnimInstance = GameplayScriptingPrivate::GetMeshAnimInstance(NPC);
	if (!AnimationToPlay || !AnimInstance)
	{
		return FPlayAnimOnCharacterReturnValues();
	}
	// On this route SlotName counts while AnimationPreset and AnimationPriority are ignored. On
	// the layered route below it is the reverse, and a null preset there yields the default
	// record.
	if (!AnimInstance->IsA<UFriendlyAiAnimInstance>())
	{
		FPlayAnimOnCharacterReturnValues Result;
		// Normal rate, one loop, from the start. The negative trigger time lets the blend-out
		// finish together with the animation: a 2 s clip with a 0.25 s blend-out begins to fade at
		// 1.75 s.
		Result.OverlayMontage = AnimInstance->PlaySlotAnimationAsDynamicMontage(AnimationToPlay, SlotName, BlendInTime, BlendOutTime, 1.f, 1, -1.f, 0.f);
		return Result;
	}
	return PlayAnimationOnALSCharacter(NPC, AnimationPreset, AnimationToPlay, nullptr, nullptr, BlendInTime, BlendOutTime, false, -1.f,
		AnimationPriority, 0.f);
}

void UGameplayScriptingFunctionLibrary::SetForcedShootingWithGunOffset(APawn* Pawn, FRotator GunOffset, float Time, UWeaponComponent* WeaponComponent,
	bool bWaitForLookAt, EShootingType ShootingType)
{
	// A null pawn, a pawn without a controller and a controller of another class all end as null
	// here, so one test covers the three.
	if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		Controller->SetFakeShootWithGunOffset(GunOffset, Time, WeaponComponent, bWaitForLookAt, ShootingType);
	}
}
