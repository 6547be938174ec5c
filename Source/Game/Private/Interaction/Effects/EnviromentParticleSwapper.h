#pragma once

// AEnviromentParticleSwapper: an environment effect left in the world (ice shards around an
// impact): instanced meshes, a Niagara system driven by user parameters, and a sound the first of
// a series plays.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "EnviromentParticleSwapper.generated.h"

class UAudioComponent;
class UInstancedStaticMeshComponent;
class UNiagaraComponent;

UCLASS(Blueprintable)
class AEnviromentParticleSwapper : public AActor
{
	GENERATED_BODY()

public:
	AEnviromentParticleSwapper(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Swapper")
	TObjectPtr<UInstancedStaticMeshComponent> InstancedStaticMesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Swapper")
	TObjectPtr<UNiagaraComponent> NiagaraParticleSystem;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Swapper")
	TObjectPtr<UAudioComponent> SwapperAudioEffect;
};
