#include "GameFramework/NavMovementComponent.h"

UNavMovementComponent::UNavMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UNavMovementComponent::StopActiveMovement()
{
	StopMovementImmediately();
}
