#pragma once

// UExplosionComponent: the explosion an actor carries (rockets, self-destructing enemies).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "ExplosionComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UExplosionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UExplosionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The fraction of the outer radius within which the explosion damages and faints an AI.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	float DamageCutoffRadiusPercentage = 1.f;
};
