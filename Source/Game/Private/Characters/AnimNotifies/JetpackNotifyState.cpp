/*
 * Overrides the movement mode of the animated character for the length of the window. The begin
 * remembers the movement component and its mode; the end first sets the locomotion state, then
 * puts the mode back. Both act in game worlds only.
 */
#include "Characters/AnimNotifies/JetpackNotifyState.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"

void UJetpackNotifyState::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyBegin(MeshComp, Animation, TotalDuration, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	UCharacterMovementComponent* Movement = GetComponentByNameOrClass<UCharacterMovementComponent>(MeshComp->GetOwner());
	if (!Movement)
	{
		return;
	}
	MovementComponent = Movement;
	// Must be read before the override below. A character falling at take-off has MOVE_Falling
	// saved here, walks during the window and gets MOVE_Falling back at the end.
	SavedMovementMode = static_cast<uint8>(Movement->MovementMode.GetValue());
	// The byte alone: the mode-change handling (falling checks, listeners) must not run for it.
	Movement->MovementMode = InAirActionState == EInAirActionState::LANDING ? MOVE_Flying : MOVE_Walking;
}

void UJetpackNotifyState::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyEnd(MeshComp, Animation, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	const AActor* Owner = MeshComp->GetOwner();
	const UAIThrowingMechanicReceiverComponent* Receiver = Owner ? Owner->FindComponentByClass<UAIThrowingMechanicReceiverComponent>() : nullptr;
	// Without a receiver component, or with one that is not idle, the locomotion state is left as
	// it is.
	if (Receiver && Receiver->GetThrowingState() == EThrowingState::IDLE)
	{
		if (UALSComponent* Locomotion = GetComponentByNameOrClass<UALSComponent>(Owner))
		{
			Locomotion->SetMovementState(InAirActionState == EInAirActionState::TAKE_OFF ? EALS_MovementState::InAir : EALS_MovementState::Grounded);
		}
	}
	// The weak pointer is null when the component was destroyed or already given back, so there is
	// nothing to restore. Coming last, this write decides the mode the window leaves behind.
	if (UCharacterMovementComponent* Movement = MovementComponent.Get())
	{
		Movement->MovementMode = static_cast<EMovementMode>(SavedMovementMode);
		MovementComponent.Reset();
	}
}
