/*
 * Passes construction straight on to the engine's physics handle, adding no behaviour.
 */
#include "Interaction/MyPhysicsHandleComponent.h"

UMyPhysicsHandleComponent::UMyPhysicsHandleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
