/*
 * Names the two subobjects: the test actor's root, and the particle component whose class the
 * emitter swaps before its base constructor runs.
 */
#include "EffectsTestTypes.h"

#include "Components/SceneComponent.h"

AEffectsTestActor::AEffectsTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
}

AEffectsTestEmitter::AEffectsTestEmitter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UEffectsTestParticleComponent>(TEXT("ParticleSystemComponent0")))
{
}
