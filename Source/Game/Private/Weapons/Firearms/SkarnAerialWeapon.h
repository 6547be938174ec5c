#pragma once

// ASkarnAerialWeapon: the flying machine's gun. Each cycle it draws a burst of a random number of
// bullets and then a random pause; the pair is drawn afresh once per cycle.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AIRifle.h"

#include "SkarnAerialWeapon.generated.h"

UCLASS(Blueprintable)
class ASkarnAerialWeapon : public AAIRifle
{
	GENERATED_BODY()

public:
	ASkarnAerialWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Bullets of a burst: from the minimum up to, not including, the maximum.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skarn")
	int32 MinBulletsPerAttack = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skarn")
	int32 MaxBulletsPerAttack = 10;

	// The pause after a burst, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skarn")
	float MinCoolDown = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skarn")
	float MaxCoolDown = 5.f;

	float GetBurstTime() const override;
	float GetIdleTime() const override;

private:
	// 0 = none drawn yet for this cycle.
	mutable float StoredBurstTime = 0.f;
	mutable float StoredCoolDown = 0.f;
};
