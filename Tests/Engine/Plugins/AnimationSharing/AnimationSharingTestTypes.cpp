/*
 * Lets a test script animation states: the processor reports the state an actor asks for and
 * counts how often it was queried, while the listener records the announced changes.
 */
#include "AnimationSharingTestTypes.h"

#include "Components/SkeletalMeshComponent.h"
#include "UObject/Class.h"

ASharingTestActor::ASharingTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	SetRootComponent(Mesh);
}

void USharingTestStateProcessor::ProcessActorState_Implementation(int32& OutState, AActor* InActor, uint8 /*CurrentState*/, uint8 /*OnDemandState*/, bool& bShouldProcess)
{
	ASharingTestActor* Actor = Cast<ASharingTestActor>(InActor);
	bShouldProcess = Actor && Actor->WantedState >= 0;
	if (Actor)
	{
		++Actor->TimesProcessed;
		if (bShouldProcess)
		{
			OutState = Actor->WantedState;
		}
	}
}

UEnum* USharingTestStateProcessor::GetAnimationStateEnum_Implementation()
{
	return StaticEnum<ESharingTestStates>();
}

void USharingTestListener::HandleStateChanged(AActor* Actor, uint8 PreviousState, uint8 NewState)
{
	Events.Add({Actor, PreviousState, NewState});
	if (AActor* Victim = DestroyOnEvent)
	{
		// Cleared before Destroy, so an event raised during the destruction finds no victim and
		// the actor is destroyed once.
		DestroyOnEvent = nullptr;
		Victim->Destroy();
	}
}
