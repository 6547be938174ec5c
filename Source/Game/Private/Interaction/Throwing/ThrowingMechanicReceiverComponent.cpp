#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

UThrowingMechanicReceiverComponent::UThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
