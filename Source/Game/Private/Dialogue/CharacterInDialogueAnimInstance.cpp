/*
 * Copies the owner's look-at state into graph variables and the head node on each update, while
 * target changes arrive through a delegate.
 */
#include "Dialogue/CharacterInDialogueAnimInstance.h"

#include "Dialogue/DialogueLookAtComponent.h"
#include "GameFramework/Actor.h"

void UCharacterInDialogueAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	AActor* Owner = GetOwningActor();
	UDialogueLookAtComponent* Component = Owner ? Owner->FindComponentByClass<UDialogueLookAtComponent>() : nullptr;
	LookAt = Component;
	if (!HeadLookAt.BoneToModify.BoneName.IsNone())
	{
		AddSkeletalControl(&HeadLookAt);
	}
	if (Component)
	{
		// The following radius stands in for the head's limit.
		HeadMaxRotationAngle = Component->HeadFollowingRadius;
		// Adding uniquely matters when initialisation runs again: two bindings would toggle the
		// flip-flop twice, and the change would go unnoticed.
		Component->OnLookAtTargetChanged.AddUniqueDynamic(this, &UCharacterInDialogueAnimInstance::OnLookAtTargetChanged);
	}
}

void UCharacterInDialogueAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	const UDialogueLookAtComponent* Component = LookAt.Get();
	// Without the component the values from the last update stay as they are.
	if (!Component)
	{
		return;
	}
	EyesLookAtTargetLocation = Component->GetEyesLookAtLocation();
	// A location of exactly zero counts as nothing to look at, and this also switches the head's
	// blend off.
	bUseEyesLookAt = !EyesLookAtTargetLocation.IsZero();
	bIsLookAtTargetAnActor = Component->GetLookAtTarget() != nullptr;
	HeadLookAt.LookAtLocation = EyesLookAtTargetLocation;
	HeadLookAt.bInitialBlendInOutSwitch = bUseEyesLookAt;
	HeadLookAt.bHasTargetActor = bIsLookAtTargetAnActor;
	HeadLookAt.bTargetChangedInterpolationFlipFlop = bLookAtTargetChangedFlipFlop;
}
