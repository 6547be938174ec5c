/*
 * Answers the sharing manager's question for an actor by looking up its sharing component on each
 * call.
 */
#include "Characters/Components/Animation/BaseAnimSharingStateProcessor.h"

#include "Characters/Components/Animation/BaseAnimSharingComponent.h"
#include "GameFramework/Actor.h"

void UBaseAnimSharingStateProcessor::ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 /*CurrentState*/, uint8 /*OnDemandState*/, bool& bShouldProcess)
{
	UBaseAnimSharingComponent* Sharing = InActor != nullptr ? InActor->FindComponentByClass<UBaseAnimSharingComponent>() : nullptr;
	// Without the component the actor is marked as not to be processed, and OutState keeps the
	// value it came in with.
	bShouldProcess = Sharing != nullptr;
	if (Sharing != nullptr)
	{
		OutState = int32(Sharing->GetAnimationState());
	}
}

UEnum* UBaseAnimSharingStateProcessor::GetAnimationStateEnum_Implementation()
{
	return Super::GetAnimationStateEnum_Implementation();
}
