#include "Interaction/Throwing/ThrowerComponent.h"

#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

UThrowerComponent::UThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UThrowerComponent::Throw(UThrowingMechanicReceiverComponent* Receiver)
{
	Counterpart = Receiver;
	SetState(EThrowingState::BEGINING);
}
