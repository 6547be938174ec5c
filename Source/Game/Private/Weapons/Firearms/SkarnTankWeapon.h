#pragma once

// ASkarnTankWeapon: the tracked machine's twin gun. Its two barrels fire in turn (the muzzle
// socket base name followed by 1 or 2), each with its own muzzle effect; it aims perfectly.

#include "CoreMinimal.h"
#include "Weapons/Firearms/AIRifle.h"

#include "SkarnTankWeapon.generated.h"

class UParticleSystemComponent;

UCLASS(Blueprintable)
class ASkarnTankWeapon : public AAIRifle
{
	GENERATED_BODY()

public:
	ASkarnTankWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The machine's left gun (else its right one).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Skarn")
	bool bLeftGun = false;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Skarn")
	TObjectPtr<UParticleSystemComponent> MuzzlePSC2;

	// Set by the machine: the barrels' sockets are this name followed by 1 and 2.
	FName MuzzleSocketBase;
	int32 MuzzleIndex = 2;

	void SwitchMuzzle();

	void Shoot() override;
	void FakeShoot() override;
	FVector GetAimDirection() const override;
	void SpawnMuzzleParticles(const FVector& EndPoint, TObjectPtr<UParticleSystemComponent>& Slot) override;
	void StopMuzzleEffects() override;
};
