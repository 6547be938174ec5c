#pragma once

// An actor that ticks every frame and does a little work, for the world frame benchmark.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "WorldBenchmarkTypes.generated.h"

UCLASS()
class ABenchTickingActor : public AActor
{
	GENERATED_BODY()

public:
	ABenchTickingActor()
	{
		PrimaryActorTick.bCanEverTick = true;
		PrimaryActorTick.bStartWithTickEnabled = true;
	}

	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
		Accumulated += DeltaSeconds;
	}

	float Accumulated = 0.f;
};
