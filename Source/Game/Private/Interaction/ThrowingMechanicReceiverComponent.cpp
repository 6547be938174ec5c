/*
 * Passes the object initializer on to the base and adds nothing.
 */
#include "Interaction/ThrowingMechanicReceiverComponent.h"

UThrowingMechanicReceiverComponent::UThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
