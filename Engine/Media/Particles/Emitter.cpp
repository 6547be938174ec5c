/*
 * Creates the particle component as a default subobject and makes it the root, so the actor's
 * transform places the effect.
 */
#include "Particles/Emitter.h"

#include "Particles/ParticleSystemComponent.h"

AEmitter::AEmitter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ParticleSystemComponent = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("ParticleSystemComponent0"));
	SetRootComponent(ParticleSystemComponent);
}
