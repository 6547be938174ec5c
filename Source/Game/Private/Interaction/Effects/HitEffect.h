#pragma once

// AHitEffect: the pooled actor that shows one impact. The effect pool places it at the impact,
// hands it the hit and plays it; blueprint subclasses give it what it shows.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "GameFramework/Actor.h"
#include "Interaction/Effects/HitEffectOptimizationConfig.h"

#include "HitEffect.generated.h"

class AController;
class UDamageType;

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

	// What a weapon that placed the impact itself hands it: the radial damage of an exploding
	// round, whether the shot was a fake one, and who fired it.
	UPROPERTY(Transient, BlueprintReadWrite, Category = "HitEffect")
	TSubclassOf<UDamageType> DamageType;

	UPROPERTY(Transient, BlueprintReadWrite, Category = "HitEffect")
	bool bUseRadialDamage = false;

	UPROPERTY(Transient, BlueprintReadWrite, Category = "HitEffect")
	FRadialDamageParams RadialDamageParams;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "HitEffect")
	bool bFakeShot = false;

	TWeakObjectPtr<AActor> DamageCauser;
	TWeakObjectPtr<AController> DamageInstigator;

	// Back in the pool: forgets the impact it showed and who made it.
	virtual void CleanUp();

	void InitImpact(const FHitResult& Hit, bool bInFakeShot, AActor* Causer, AController* Instigator)
	{
		SurfaceHit = Hit;
		bFakeShot = bInFakeShot;
		DamageCauser = Causer;
		DamageInstigator = Instigator;
	}
};
