#pragma once

// AAutoTargetingRocketLauncher: a multi-barrel rocket launcher of the AI. It fires bursts of
// RocketsPerBurst rockets with RocketCD seconds between them; every rocket it launches homes on a
// random point round the AI's target (or exactly on a scripted fake-shooting target).

#include "CoreMinimal.h"
#include "Weapons/Firearms/RifleMultimuzzle.h"

#include "AutoTargetingRocketLauncher.generated.h"

class AProjectile;

UCLASS(Blueprintable)
class AAutoTargetingRocketLauncher : public ARifleMultimuzzle
{
	GENERATED_BODY()

public:
	AAutoTargetingRocketLauncher(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds between bursts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	float RocketCD = 6.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	int32 RocketsPerBurst = 4;

	// The ring round the target the rockets' points are drawn from.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	float RandomMinRadius = 150.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rockets")
	float RandomMaxRadius = 500.f;

	void PostInitializeComponents() override;
	float GetBurstTime() const override;
	float GetIdleTime() const override { return RocketCD; }

	// Aims a launched rocket (bound to the rifle's projectile notification).
	void OnRocketSpawned(AProjectile* Rocket);
};
