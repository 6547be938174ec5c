/*
 * Reads the sharing state straight from a crowd character and marks other actors, null included,
 * as not to be processed.
 */
#include "Characters/Components/Animation/CrowdAnimShareStateProcessor.h"

#include "Enemies/CrowdAICharacter.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

void UCrowdAnimShareStateProcessor::ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 /*CurrentState*/, uint8 /*OnDemandState*/, bool& bShouldProcess)
{
	const ACrowdAICharacter* Crowd = Cast<ACrowdAICharacter>(InActor);
	bShouldProcess = Crowd != nullptr;
	if (Crowd != nullptr)
	{
		OutState = int32(Crowd->GetAnimSharingState());
	}
}

UEnum* UCrowdAnimShareStateProcessor::GetAnimationStateEnum_Implementation()
{
	// The lookup is by text, so renaming the enumeration would still compile but return null.
	return FindFirstObject<UEnum>(TEXT("ECrowdAnimSharingStates"));
}
