/*
 * Passes construction straight to the engine's particle component, adding nothing.
 */
#include "Interaction/Effects/MyParticleSystemComponent.h"

UMyParticleSystemComponent::UMyParticleSystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
