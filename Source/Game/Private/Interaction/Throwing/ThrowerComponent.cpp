#include "Interaction/Throwing/ThrowerComponent.h"

#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

UThrowerComponent::UThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UThrowerComponent::FailedToStartThrow()
{
	SetState(EThrowingState::COOLDOWN);
	ThrowFailedDelegate.ExecuteIfBound();
}

void UThrowerComponent::FinishThrow()
{
	SetState(EThrowingState::COOLDOWN);
	Counterpart.Reset();
	ThrowFinishedDelegate.ExecuteIfBound();
}

void UThrowerComponent::Throw(UThrowingMechanicReceiverComponent* Receiver)
{
	Counterpart = Receiver;
	SetState(EThrowingState::BEGINING);
}
