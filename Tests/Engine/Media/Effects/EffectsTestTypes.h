#pragma once

// An actor to attach effects and decals to, and a listener for the finished events.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "NiagaraComponent.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/Object.h"

#include "EffectsTestTypes.generated.h"

class USceneComponent;

UCLASS()
class AEffectsTestActor : public AActor
{
	GENERATED_BODY()

public:
	AEffectsTestActor();

	UPROPERTY()
	USceneComponent* Root = nullptr;
};

UCLASS()
class UEffectsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnNiagaraFinished(UNiagaraComponent* Component) { Finished.Add(Component); }
	UFUNCTION()
	void OnParticleFinished(UParticleSystemComponent* Component) { Finished.Add(Component); }

	TArray<UObject*> Finished;
};
