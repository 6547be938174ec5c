#pragma once

// AEmitter: a particle system placed in a map or spawned as an actor, its particle component the
// root. Derived emitters may give the component another class through the object initializer.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Emitter.generated.h"

class UParticleSystemComponent;

UCLASS()
class AEmitter : public AActor
{
	GENERATED_BODY()

public:
	AEmitter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UParticleSystemComponent* GetParticleSystemComponent() const { return ParticleSystemComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Particles", meta = (AllowPrivateAccess = "true"))
	UParticleSystemComponent* ParticleSystemComponent = nullptr;
};
