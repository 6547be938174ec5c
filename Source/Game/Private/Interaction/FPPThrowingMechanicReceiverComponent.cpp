/*
 * Only forwards construction to the base receiver, adding nothing itself.
 */
#include "Interaction/FPPThrowingMechanicReceiverComponent.h"

UFPPThrowingMechanicReceiverComponent::UFPPThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
