#pragma once

// What the explosion tests put in the world: a box that writes down each damage it takes, and a
// carrier of an explosion component that listens to its radial damage event.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "ExplosionTestTypes.generated.h"

class UBoxComponent;
class UExplosionComponent;

UCLASS()
class AExplosionTestTarget : public AActor
{
	GENERATED_BODY()

public:
	AExplosionTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	TArray<float> Amounts;
	TArray<AActor*> Causers;
	TArray<AController*> Instigators;
};

UCLASS()
class AExplosionTestCarrier : public AActor
{
	GENERATED_BODY()

public:
	AExplosionTestCarrier(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION()
	void OnRadialDamageApplied(const TArray<AActor*>& AffectedActors);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UExplosionComponent> Explosion;

	TArray<TArray<AActor*>> Broadcasts;
};
