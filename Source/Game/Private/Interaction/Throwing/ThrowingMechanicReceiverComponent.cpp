/*
 * Decides whether the receiver can be thrown from its own state first, and only then searches the
 * owner for health.
 */
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "GameFramework/Actor.h"

UThrowingMechanicReceiverComponent::UThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UThrowingMechanicReceiverComponent::IsReadyToBeThrown() const
{
	if (GetThrowingState() != EThrowingState::IDLE || !bInteractionPossible)
	{
		return false;
	}
	const AActor* Owner = GetOwner();
	const UHealthComponent* Health = Owner ? Owner->FindComponentByClass<UHealthComponent>() : nullptr;
	if (!Health)
	{
		return true;
	}
	// The cast gives null for other kinds of health component, which then only need to be alive.
	const UAiHealthComponent* AiHealth = Cast<UAiHealthComponent>(Health);
	return Health->IsAlive() && !(AiHealth && AiHealth->IsFainted());
}
