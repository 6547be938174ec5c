/*
 * Passes construction on to the parent class and adds nothing.
 */
#include "Interaction/AIThrowingMechanicReceiverComponent.h"

UAIThrowingMechanicReceiverComponent::UAIThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
