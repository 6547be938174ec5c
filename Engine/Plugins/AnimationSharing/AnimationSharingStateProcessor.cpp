/*
 * Supplies the base answers: actors are left in their state, and the enumeration comes from a soft
 * reference.
 */
#include "AnimationSharingStateProcessor.h"

#include "UObject/Class.h"

void UAnimationSharingStateProcessor::ProcessActorState_Implementation(int32& /*OutState*/, AActor* /*InActor*/, uint8 /*CurrentState*/, uint8 /*OnDemandState*/, bool& bShouldProcess)
{
	bShouldProcess = false;
}

UEnum* UAnimationSharingStateProcessor::GetAnimationStateEnum_Implementation()
{
	// Loads the enumeration on the spot if it is not in memory yet, blocking the caller; an unset
	// reference gives null.
	return AnimationStateEnum.LoadSynchronous();
}
