#pragma once

// An actor to attach effects and decals to, a listener for the finished events, and an emitter
// that makes its particle component of its own class.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "NiagaraComponent.h"
#include "Particles/Emitter.h"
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

UCLASS()
class UEffectsTestParticleComponent : public UParticleSystemComponent
{
	GENERATED_BODY()
};

UCLASS()
class AEffectsTestEmitter : public AEmitter
{
	GENERATED_BODY()

public:
	AEffectsTestEmitter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
