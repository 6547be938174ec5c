#pragma once

// UFriendlyAiAnimInstance: the locomotion anim instance of humanoid AI and NPCs. Scripts and
// reactions play animations on it in layers: the overlay, post-overlay and base animations of a
// play each run as a dynamic montage in their own slot, under the body-part preset and priority
// the play was given; a single animation can also run as a dynamic montage in a named slot.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/Locomotion/ALSWeaponAnimations.h"
#include "Enemies/FriendlyAiAnimTypes.h"
#include "Dialogue/DialogueInteractionRotation.h"

#include "FriendlyAiAnimInstance.generated.h"

class UALSAnimationPreset;
class UAnimMontage;
class UAnimSequenceBase;

UCLASS(Blueprintable)
class UFriendlyAiAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	// The slots of the three layers of a layered play.
	static const FName OverlaySlotName;
	static const FName PostOverlaySlotName;
	static const FName BaseSlotName;

	// Plays the given layers (at least an overlay or post-overlay animation is expected) together;
	// a looping play repeats until stopped. The record holds the montages in layer order.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	FPlayAnimOnCharacterReturnValues PlayAnimation(UALSAnimationPreset* AnimationPreset, UAnimSequenceBase* OverlayAnim, UAnimSequenceBase* PostOverlayAnim,
		UAnimSequenceBase* BaseAnim, float BlendInTime, float BlendOutTime, bool bLoopAnimation, float BlendOutTriggerTime,
		ELayeredAnimationPriority AnimationPriority, float AnimationStartTime);

	// Plays one animation in SlotName; the preset counts only with bUseAnimPreset.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void PlayAnimationAsDynamicMontage(UALSAnimationPreset* AnimationPreset, bool bUseAnimPreset, UAnimSequenceBase* AnimationToPlay, FName SlotName,
		float BlendInTime, float BlendOutTime, float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority, float AnimationStartTime);

	// Ends the scripted animation: at once, or blending out over BlendOutTime.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void StopAnimation(bool bStopInstantly, float BlendOutTime);

	// Stops the scripted animation (layered or dynamic montage) when one plays.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void InterruptScriptedAnimation();

	// Takes the weapon animations the owner's locomotion component selects.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	void RefreshWeaponAnimations();

	// Costly parts of the locomotion graph run (from the locomotion component at begin play).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	bool bUseComplexAnimCalculations = true;

	// The mounted weapon's aim for a gunner: pitch, and yaw from the current base direction.
	UPROPERTY(BlueprintReadWrite, Category = "Animation|Turret")
	float Pitch = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Animation|Turret")
	float Yaw = 0.f;

	// The gunner's turn asked by the weapon's look-at; the animation puts it back to Idle.
	UPROPERTY(BlueprintReadWrite, Category = "Animation|Turret")
	ETurretTurningState TurretTurningState = ETurretTurningState::Idle;

	// The weapon animation row in use (empty when the row is not found).
	UPROPERTY(BlueprintReadOnly, Category = "Animation")
	FALSWeaponAnimations WeaponAnimations;

	bool IsPlayingLayeredAnimation() const { return bPlayingLayeredAnimation; }
	bool IsPlayingDynamicMontage() const { return bPlayingDynamicMontage; }
	// The preset and priority of the scripted animation that plays (null and None when none does).
	const UALSAnimationPreset* GetActivePreset() const { return ActivePreset; }
	ELayeredAnimationPriority GetActivePriority() const { return ActivePriority; }
	const FPlayAnimOnCharacterReturnValues& GetLayeredMontages() const { return LayeredMontages; }

	void NativeInitializeAnimation() override;

	// ---- Scripted montages ----

	// Plays a whole montage (from InSectionName when given) as the scripted animation; returns
	// its length, 0 when it cannot play. bShouldUseCurves lets its curves drive the locomotion.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	float PlayMontage(UAnimMontage* Montage, float InPlayRate, FName InSectionName, bool bShouldUseCurves, ELayeredAnimationPriority AnimationPriority);

	bool IsScriptedMontageUsingCurves() const { return bScriptedMontageUsesCurves; }

	// ---- The dialogue look-at, read each update ----

	UPROPERTY(BlueprintReadOnly, Category = "Animation|Dialogue")
	EDialogueInteractionRotation DialoguePlayerFollowingRotation = EDialogueInteractionRotation::VE_None;

	UPROPERTY(BlueprintReadOnly, Category = "Animation|Dialogue")
	EDialogueInteractionRotation DialogueInteractionRotation = EDialogueInteractionRotation::VE_None;

	UPROPERTY(BlueprintReadOnly, Category = "Animation|Dialogue")
	bool bFreezeHeadRotation = false;

	// The look-at aim the graph uses; held still while the head is frozen.
	UPROPERTY(BlueprintReadOnly, Category = "Animation|LookAt")
	FRotator LookAtAimOffset = FRotator::ZeroRotator;

	void NativeUpdateAnimation(float DeltaSeconds) override;

private:
	bool bScriptedMontageUsesCurves = false;

	// A dynamic montage of the animation in the slot; only the first layer of a play stops what
	// played before, so the layers of one play run side by side.
	UAnimMontage* PlayLayer(UAnimSequenceBase* Animation, FName SlotName, float BlendInTime, float BlendOutTime, bool bLoop, float BlendOutTriggerTime,
		float StartTime, bool bStopOthers);

	UFUNCTION()
	void HandleMontageEnded(UAnimMontage* Montage, bool bInterrupted);

	UPROPERTY(Transient)
	TObjectPtr<UALSAnimationPreset> ActivePreset = nullptr;

	UPROPERTY(Transient)
	FPlayAnimOnCharacterReturnValues LayeredMontages;

	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> DynamicMontage = nullptr;

	ELayeredAnimationPriority ActivePriority = ELayeredAnimationPriority::None;
	bool bPlayingLayeredAnimation = false;
	bool bPlayingDynamicMontage = false;
};
