#pragma once

// UMyParticleSystemComponent: the game's legacy particle component (rocket trails and the like).

#include "CoreMinimal.h"
#include "Particles/ParticleSystemComponent.h"

#include "MyParticleSystemComponent.generated.h"

UCLASS(ClassGroup = "Rendering", meta = (BlueprintSpawnableComponent))
class UMyParticleSystemComponent : public UParticleSystemComponent
{
	GENERATED_BODY()

public:
	UMyParticleSystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
