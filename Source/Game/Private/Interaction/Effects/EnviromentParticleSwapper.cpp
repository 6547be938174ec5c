/*
 * Builds an actor from an instanced mesh, a Niagara system and a sound, with the last two attached
 * to the mesh so that they move with it.
 */
#include "Interaction/Effects/EnviromentParticleSwapper.h"

#include "Components/AudioComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "NiagaraComponent.h"

AEnviromentParticleSwapper::AEnviromentParticleSwapper(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InstancedStaticMesh = CreateDefaultSubobject<UInstancedStaticMeshComponent>(TEXT("InstancedStaticMesh"));
	// The mesh is made first and becomes the root, because the other two attach to it.
	RootComponent = InstancedStaticMesh;
	NiagaraParticleSystem = CreateDefaultSubobject<UNiagaraComponent>(TEXT("NiagaraParticleSystem"));
	NiagaraParticleSystem->SetupAttachment(InstancedStaticMesh);
	SwapperAudioEffect = CreateDefaultSubobject<UAudioComponent>(TEXT("SwapperAudioEffect"));
	SwapperAudioEffect->SetupAttachment(InstancedStaticMesh);
	// The projectile that leaves it plays the sound, only for the first of its series.
	SwapperAudioEffect->bAutoActivate = false;
}
