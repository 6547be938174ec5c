/*
 * Plays scripted animations as montages and keeps a record of what runs. A layered play and a
 * single dynamic montage replace each other in that record, and both start their montages through
 * PlayLayer. HandleMontageEnded clears the record piece by piece as montages finish, while
 * StopAnimation clears it at once. Preset and priority are dropped when neither kind is left. Each
 * update also copies the owner's dialogue look-at values for the graph to read.
 */
#include "Enemies/FriendlyAiAnimInstance.h"

#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Characters/Components/Locomotion/ALSAnimationPreset.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "GameFramework/Actor.h"

// The anim graph needs slot nodes with exactly these names; without them a layer plays but does
// not show in the pose.
const FName UFriendlyAiAnimInstance::OverlaySlotName(TEXT("Overlay"));
const FName UFriendlyAiAnimInstance::PostOverlaySlotName(TEXT("PostOverlay"));
const FName UFriendlyAiAnimInstance::BaseSlotName(TEXT("Base"));

void UFriendlyAiAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	// Initialization can run more than once on an instance, and the unique binding keeps the
	// handler from being called twice per montage.
	OnMontageEnded.AddUniqueDynamic(this, &UFriendlyAiAnimInstance::HandleMontageEnded);
}

FPlayAnimOnCharacterReturnValues UFriendlyAiAnimInstance::PlayAnimation(UALSAnimationPreset* AnimationPreset, UAnimSequenceBase* OverlayAnim,
	UAnimSequenceBase* PostOverlayAnim, UAnimSequenceBase* BaseAnim, float BlendInTime, float BlendOutTime, bool bLoopAnimation, float BlendOutTriggerTime,
	ELayeredAnimationPriority AnimationPriority, float AnimationStartTime)
{
	FPlayAnimOnCharacterReturnValues Result;
	bool bFirst = true;
	auto Play = [&](UAnimSequenceBase* Animation, FName Slot) -> UAnimMontage*
	{
		if (!Animation)
		{
			return nullptr;
		}
		UAnimMontage* Montage = PlayLayer(Animation, Slot, BlendInTime, BlendOutTime, bLoopAnimation, BlendOutTriggerTime, AnimationStartTime, bFirst);
		// Stays true until a layer really starts. With no overlay given, the post-overlay is the
		// one that stops earlier plays, and the base then joins it.
		bFirst = bFirst && !Montage;
		return Montage;
	};
	Result.OverlayMontage = Play(OverlayAnim, OverlaySlotName);
	Result.PostOverlayMontage = Play(PostOverlayAnim, PostOverlaySlotName);
	Result.BaseMontage = Play(BaseAnim, BaseSlotName);
	// When no layer starts, the record of an earlier play is left as it was.
	if (!Result.OverlayMontage && !Result.PostOverlayMontage && !Result.BaseMontage)
	{
		return Result;
	}
	// The montages of a new play stopped what played before, so the state is this play's only.
	DynamicMontage = nullptr;
	bPlayingDynamicMontage = false;
	LayeredMontages = Result;
	ActivePreset = AnimationPreset;
	ActivePriority = AnimationPriority;
	bPlayingLayeredAnimation = true;
	return Result;
}

void UFriendlyAiAnimInstance::PlayAnimationAsDynamicMontage(UALSAnimationPreset* AnimationPreset, bool bUseAnimPreset, UAnimSequenceBase* AnimationToPlay,
	FName SlotName, float BlendInTime, float BlendOutTime, float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority, float AnimationStartTime)
{
	// This is the only layer of its play, so it stops what played before; it does not loop.
	UAnimMontage* Montage = PlayLayer(AnimationToPlay, SlotName, BlendInTime, BlendOutTime, false, BlendOutTriggerTime, AnimationStartTime, true);
	if (!Montage)
	{
		return;
	}
	// The replaced layers may still be blending out. With their record gone, their end matches
	// nothing here and cannot clear the new play's state.
	LayeredMontages = FPlayAnimOnCharacterReturnValues();
	bPlayingLayeredAnimation = false;
	DynamicMontage = Montage;
	bPlayingDynamicMontage = true;
	ActivePreset = bUseAnimPreset ? AnimationPreset : nullptr;
	ActivePriority = AnimationPriority;
}

void UFriendlyAiAnimInstance::StopAnimation(bool bStopInstantly, float BlendOutTime)
{
	const float BlendOut = bStopInstantly ? 0.f : BlendOutTime;
	// Copies: stopping at once ends the plays, and their end clears the state being walked.
	const FPlayAnimOnCharacterReturnValues Layers = LayeredMontages;
	UAnimMontage* const Dynamic = DynamicMontage;
	for (UAnimMontage* Montage : {Layers.OverlayMontage.Get(), Layers.PostOverlayMontage.Get(), Layers.BaseMontage.Get(), Layers.ExtraMontage.Get(), Dynamic})
	{
		// Montage_Stop with a null montage stops every active montage, so empty layers must be
		// skipped.
		if (Montage)
		{
			Montage_Stop(BlendOut, Montage);
		}
	}
	// Cleared now even if the montages still blend out, so during a 0.25 second fade the getters
	// already report that nothing plays.
	LayeredMontages = FPlayAnimOnCharacterReturnValues();
	DynamicMontage = nullptr;
	ActivePreset = nullptr;
	ActivePriority = ELayeredAnimationPriority::None;
	bPlayingLayeredAnimation = false;
	bPlayingDynamicMontage = false;
}

void UFriendlyAiAnimInstance::InterruptScriptedAnimation()
{
	if (bPlayingLayeredAnimation || bPlayingDynamicMontage)
	{
		StopAnimation(true, 0.f);
	}
}

void UFriendlyAiAnimInstance::RefreshWeaponAnimations()
{
	const AActor* Owner = GetOwningActor();
	const UALSComponent* Locomotion = Owner ? Owner->FindComponentByClass<UALSComponent>() : nullptr;
	const FALSWeaponAnimations* Row =
		Locomotion ? Locomotion->SelectedWeaponAnimationsRow.GetRow<FALSWeaponAnimations>(TEXT("UFriendlyAiAnimInstance::RefreshWeaponAnimations")) : nullptr;
	// Without an owner, locomotion component or row, the animations go back to defaults instead of
	// keeping the previous weapon's.
	WeaponAnimations = Row ? *Row : FALSWeaponAnimations();
}

UAnimMontage* UFriendlyAiAnimInstance::PlayLayer(UAnimSequenceBase* Animation, FName SlotName, float BlendInTime, float BlendOutTime, bool bLoop,
	float BlendOutTriggerTime, float StartTime, bool bStopOthers)
{
	// The loop count stays 1 for looping plays too; the section link below does the repeating.
	UAnimMontage* Montage = UAnimMontage::CreateSlotAnimationAsDynamicMontage(this, Animation, SlotName, BlendInTime, BlendOutTime, 1, BlendOutTriggerTime);
	if (!Montage)
	{
		return nullptr;
	}
	if (bLoop)
	{
		// The one section runs into itself until the play is stopped.
		FCompositeSection& Section = Montage->CompositeSections[0];
		Section.NextSectionName = Section.SectionName;
	}
	// A returned length of 0 means the montage did not start, which callers see as null.
	return Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, StartTime, bStopOthers) > 0.f ? Montage : nullptr;
}

void UFriendlyAiAnimInstance::HandleMontageEnded(UAnimMontage* Montage, bool /*bInterrupted*/)
{
	if (!Montage)
	{
		return;
	}
	if (Montage == DynamicMontage)
	{
		DynamicMontage = nullptr;
		bPlayingDynamicMontage = false;
	}
	bool bAnyLayerLeft = false;
	for (TObjectPtr<UAnimMontage>* Layer : {&LayeredMontages.OverlayMontage, &LayeredMontages.PostOverlayMontage, &LayeredMontages.BaseMontage, &LayeredMontages.ExtraMontage})
	{
		if (*Layer == Montage)
		{
			*Layer = nullptr;
		}
		// With overlay and base playing, the end of the overlay still leaves the base, so the play
		// goes on; the end of the base then finishes it.
		bAnyLayerLeft = bAnyLayerLeft || *Layer != nullptr;
	}
	bPlayingLayeredAnimation = bPlayingLayeredAnimation && bAnyLayerLeft;
	if (!bPlayingLayeredAnimation && !bPlayingDynamicMontage)
	{
		ActivePreset = nullptr;
		ActivePriority = ELayeredAnimationPriority::None;
	}
}

float UFriendlyAiAnimInstance::PlayMontage(UAnimMontage* Montage, float InPlayRate, FName InSectionName, bool bShouldUseCurves,
	ELayeredAnimationPriority AnimationPriority)
{
	const float Length = Montage ? Montage_Play(Montage, InPlayRate) : 0.f;
	// A montage that does not start leaves the curves flag and the priority unchanged.
	if (Length <= 0.f)
	{
		return 0.f;
	}
	if (!InSectionName.IsNone())
	{
		// The jump acts on a playing montage, so it has to come after Montage_Play.
		Montage_JumpToSection(InSectionName, Montage);
	}
	bScriptedMontageUsesCurves = bShouldUseCurves;
	ActivePriority = AnimationPriority;
	return Length;
}

void UFriendlyAiAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	const AActor* Owner = GetOwningActor();
	const UDialogueLookAtComponent* LookAt = Owner ? Owner->FindComponentByClass<UDialogueLookAtComponent>() : nullptr;
	// Without a look-at component the graph keeps the last values read.
	if (!LookAt)
	{
		return;
	}
	DialoguePlayerFollowingRotation = LookAt->PlayerFollowingRotation;
	DialogueInteractionRotation = LookAt->InteractionRotation;
	bFreezeHeadRotation = LookAt->bFreezeHeadRotation;
	if (!bFreezeHeadRotation)
	{
		LookAtAimOffset = LookAt->GetCurrentAimOffset();
	}
}
