#pragma once

// URadialDamageComponent: a sphere that counts the explosions strong enough to break what it
// stands for. Each radial damage event the engine hands it is judged on its own (an estimate of
// the damage at the sphere from the blast's radius and distance, or a plain distance test), and
// once enough events counted the owner's blueprint hears OnComponentDestroyed.

#include "CoreMinimal.h"
#include "Components/SphereComponent.h"

#include "RadialDamageComponent.generated.h"

class AController;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRadialDamageComponentDestroyed, AController*, Instigator);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class URadialDamageComponent : public USphereComponent
{
	GENERATED_BODY()

public:
	URadialDamageComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Damage an event must exceed to count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage")
	float RadialDamageThreshold = 200.0f;

	// Counted events needed before OnComponentDestroyed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage")
	int32 RadialDamageThresholdCount = 1;

	// After firing, further events are ignored.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage")
	bool bSendInfoOnlyOnce = true;

	UPROPERTY(BlueprintAssignable, Category = "Radial Damage")
	FOnRadialDamageComponentDestroyed OnComponentDestroyed;

	// Without the explosion distance: the blast's origin must lie within the scaled radius times this.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage")
	float ApproximateFactor = 1.2f;

	// Estimate the damage at the sphere from the blast's radius and distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Radial Damage")
	bool bApplyDamageUsingExplosionDistance = true;

	bool bFired = false;
	int32 QualifyingEvents = 0;

	void ReceiveComponentDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
};
