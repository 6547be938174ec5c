/*
 * Stamps the world time when a sequence begins and measures the protection period from that stamp.
 */
#include "Interaction/Throwing/FPPThrowingMechanicReceiverComponent.h"

#include "Engine/World.h"

UFPPThrowingMechanicReceiverComponent::UFPPThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPThrowingMechanicReceiverComponent::BeginSequence(AActor* Instigator)
{
	const UWorld* World = GetWorld();
	LastSequenceTime = World ? World->GetTimeSeconds() : 0.0;
	OnBeginSequence.Broadcast(Instigator);
}

bool UFPPThrowingMechanicReceiverComponent::IsThrowProtected() const
{
	const UWorld* World = GetWorld();
	// A negative stamp means no sequence has begun yet. With a stamp of 10 and 2 seconds of
	// protection, 11.9 is protected and 12 is not.
	return World && LastSequenceTime >= 0.0 && World->GetTimeSeconds() - LastSequenceTime < AfterThrowProtectionTime;
}
