#pragma once

// AHitEffect: the pooled actor that shows one impact. The effect pool places it at the impact,
// hands it the hit and plays it; blueprint subclasses give it what it shows.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "Interaction/Effects/HitEffectOptimizationConfig.h"

#include "HitEffect.generated.h"

UCLASS(Blueprintable)
class AHitEffect : public AActor
{
	GENERATED_BODY()

public:
	AHitEffect(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Shows the impact in SurfaceHit; out of the viewport only what OptimizationConfig allows.
	virtual void PlayHitEffect(bool bOutOfViewport);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HitEffect")
	FHitEffectOptimizationConfig OptimizationConfig;

	// The impact being shown.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "HitEffect")
	FHitResult SurfaceHit;
};
