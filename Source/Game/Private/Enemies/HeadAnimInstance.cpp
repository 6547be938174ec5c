/*
 * Switches blinking through overridable events and copies the owner's eye target each update,
 * keeping the last one without a look-at component.
 */
#include "Enemies/HeadAnimInstance.h"

#include "Dialogue/DialogueLookAtComponent.h"
#include "GameFramework/Actor.h"

void UHeadAnimInstance::DisableBlinking_Implementation()
{
	bBlinkingEnabled = false;
}

void UHeadAnimInstance::EnableBlinking_Implementation()
{
	bBlinkingEnabled = true;
}

void UHeadAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	const AActor* Owner = GetOwningActor();
	const UDialogueLookAtComponent* LookAt = Owner ? Owner->FindComponentByClass<UDialogueLookAtComponent>() : nullptr;
	if (!LookAt)
	{
		return;
	}
	LookAtTargetPoint = LookAt->GetEyesLookAtLocation();
	// A point within 0.01 of the world origin on every axis counts as no target.
	bUseEyesLookAt = !LookAtTargetPoint.IsNearlyZero(0.01) && LookAt->bEyesLookAtEnabled;
}
