/*
 * Passes the object initializer on to the base receiver and adds nothing.
 */
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"

UAIThrowingMechanicReceiverComponent::UAIThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
